// The shipped maps offered to the player's folder: each once, never over a file of its name.
#include "shell/starter_maps.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "files/regular_file.h"
#include "files/replacing_file.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

namespace {

// A list that is missing or cannot be read gives an empty set, so every shipped map then counts as
// not yet offered; OfferStarterMaps still keeps off files that exist.
std::set<std::string> ReadOffered(const fs::path& list) {
    std::set<std::string> names;
    std::string bytes;
    if (!ReadRegularFile(platform::PathText(list), bytes)) return names;
    for (size_t start = 0; start < bytes.size();) {
        // Without a final newline find gives npos, which min turns into the size, so the last name
        // is still read and the loop ends.
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        if (end > start) names.insert(bytes.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

bool WriteOffered(const fs::path& list, const std::set<std::string>& names) {
    ReplacingFile file(platform::PathText(list));
    for (const std::string& name : names) {
        file.PutBytes(name.data(), name.size());
        file.PutByte('\n');
    }
    return file.Commit();
}

// The shipped maps by name, in order; none when the folder cannot be read.
std::set<std::string> ShippedNames(const fs::path& from) {
    std::set<std::string> names;
    std::error_code ec;
    // The error_code forms keep a folder error from throwing; the loop just stops with the names
    // found so far.
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = platform::PathText(it->path().filename());
        // The list holds one name per line, so a name with a newline in it would be read back as
        // two others and never be recognised as offered.
        if (it->path().extension() == ".map" && name.find('\n') == std::string::npos &&
            it->is_regular_file(ec))
            names.insert(name);
    }
    return names;
}

// Creates `to` with the bytes of `from`; `to` must not exist, and a failed copy leaves none.
bool CopyAsNew(const fs::path& from, const fs::path& to) {
    std::string bytes;
    if (!ReadRegularFile(platform::PathText(from), bytes)) return false;
    FilePtr out = CreateNewFile(platform::PathText(to));
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
    // Buffered bytes may reach the disk only at the close, so its result counts as much as
    // fwrite's. The close also runs after a short write, before the remove below.
    const bool closed = std::fclose(out.release()) == 0;
    if (written && closed) return true;
    std::error_code ignored;
    fs::remove(to, ignored);
    return false;
}

}  // namespace

int OfferStarterMaps(const fs::path& from, const fs::path& to) {
    if (from.empty()) return 0;
    const std::set<std::string> shipped = ShippedNames(from);
    if (shipped.empty()) return 0;
    const fs::path list = to / kOfferedMapsList;
    std::set<std::string> offered = ReadOffered(list);
    const size_t offeredBefore = offered.size();
    int copied = 0;
    for (const std::string& name : shipped) {
        if (offered.count(name) != 0) continue;
        std::error_code ec;
        // symlink_status does not follow links, so even a link to nothing counts as a taken name.
        const bool taken = fs::exists(fs::symlink_status(to / name, ec));
        if (!taken && !CopyAsNew(from / name, to / name)) continue;
        if (!taken) ++copied;
        // A taken name is listed too, though nothing was copied: if the player later deletes that
        // file, the shipped map does not appear in its place.
        offered.insert(name);
    }
    if (offered.size() != offeredBefore) WriteOffered(list, offered);
    return copied;
}
