// The X window dump format: a header of 32-bit big-endian fields, a colour map, the pixels.
#include "support/xwd_dump.h"

#include <fstream>
#include <iterator>

namespace support {

// Reads the whole file, checks that the layout is one it can decode, and unpacks the pixels row by
// row from the top. The size is set only after the checks, so a rejected dump keeps width 0. The
// header fields are big-endian whatever the byte order of the pixels.
Dump ReadDump(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    Dump dump;
    // 100 bytes are 25 fields, enough for field 19, the highest read.
    if (data.size() < 100) return dump;
    auto field = [&](int i) {
        const uint8_t* p = &data[i * 4];
        return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    };
    const uint32_t header = field(0), width = field(4), height = field(5), order = field(7);
    const uint32_t bits = field(11), stride = field(12), colors = field(19);
    const uint32_t red = field(14), green = field(15), blue = field(16);
    const size_t start = header + colors * 12;
    const uint32_t bytes = bits / 8;
    if ((bytes != 3 && bytes != 4) || red != 0xFF0000 || green != 0xFF00 || blue != 0xFF ||
        data.size() < start + static_cast<size_t>(stride) * height)
        return dump;
    dump.width = static_cast<int>(width);
    dump.height = static_cast<int>(height);
    dump.pixels.reserve(static_cast<size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Rows are stride bytes apart, which may be more than width * bytes.
            const uint8_t* p = &data[start + y * stride + x * bytes];
            // With the high byte first, a 4-byte pixel has its padding in front, so the colour
            // starts at p + 1.
            const uint8_t* low = order == 0 ? p : p + bytes - 3;
            dump.pixels.push_back(order == 0 ? (low[2] << 16 | low[1] << 8 | low[0])
                                             : (low[0] << 16 | low[1] << 8 | low[2]));
        }
    return dump;
}

}  // namespace support
