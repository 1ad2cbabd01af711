// Program names (code page 866) to host names (UTF-8), with the old form still found.
#include "files/host_file_name.h"

#include <array>
#include <cstddef>

#include "platform/cp866.h"

namespace {

// The UTF-8 text of each byte 0x80..0xFF, from the one code page 866 table.
const std::array<std::string, 128>& HighHalf() {
    static const std::array<std::string, 128> table = [] {
        std::array<std::string, 128> utf8;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const char32_t c = platform::kCp866HighHalf[i];
            std::string& text = utf8[i];
            if (c < 0x800) {
                text += static_cast<char>(0xC0 | (c >> 6));
            } else {
                text += static_cast<char>(0xE0 | (c >> 12));
                text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            }
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
        return utf8;
    }();
    return table;
}

}  // namespace

// The old program handed its code page 866 bytes to the file system, so a name typed with
// Russian letters was one no file manager of today can show.
std::string HostFileName(const std::string& name) {
    std::string host;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            host += c;
        } else {
            host += HighHalf()[byte - 0x80];
        }
    }
    return host;
}

FilePtr OpenNamedFile(const std::string& name) {
    const std::string host = HostFileName(name);
    FilePtr file = OpenRegularFile(host);
    if (!file && host != name) file = OpenRegularFile(name);
    return file;
}
