// Writes the game's icon as a Windows icon file, the picture at each size a 32-bit bitmap.
//
// usage: icogen FILE.ico SIZE...
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "graphics/app_icon.h"

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr int kLargestSize = 256;

void Put16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A bitmap as an icon holds it: the header with twice the height (colour and mask), the
// colour rows bottom up in blue, green, red, alpha, then the one-bit mask rows, bottom up.
std::vector<uint8_t> IconBitmap(int size, const std::vector<uint8_t>& rgba) {
    const auto side = static_cast<uint32_t>(size);
    const uint32_t maskRow = (side + 31) / 32 * 4;
    std::vector<uint8_t> out;
    Put32(out, kBitmapHeaderSize);
    Put32(out, side);
    Put32(out, side * 2);
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits a pixel
    Put32(out, 0);   // uncompressed
    Put32(out, side * side * 4 + maskRow * side);
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskRow, 0);
        for (int x = 0; x < size; ++x) {
            if (rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] == 0)
                row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icogen FILE.ico SIZE...\n");
        return 2;
    }
    std::vector<int> sizes;
    std::vector<std::vector<uint8_t>> bitmaps;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::vector<uint8_t> rgba = AppIconRgba(size);
        if (rgba.empty() || size > kLargestSize) {
            std::fprintf(stderr, "icogen: no icon at size %s\n", argv[i]);
            return 1;
        }
        sizes.push_back(size);
        bitmaps.push_back(IconBitmap(size, rgba));
    }
    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<unsigned>(sizes.size()));
    auto offset = static_cast<uint32_t>(kDirectorySize + kEntrySize * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto side = static_cast<uint8_t>(sizes[i] == kLargestSize ? 0 : sizes[i]);
        out.insert(out.end(), {side, side, 0, 0});
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<uint32_t>(bitmaps[i].size()));
        Put32(out, offset);
        offset += static_cast<uint32_t>(bitmaps[i].size());
    }
    for (const std::vector<uint8_t>& bitmap : bitmaps)
        out.insert(out.end(), bitmap.begin(), bitmap.end());
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(argv[1], "wb"), std::fclose);
    if (!file || std::fwrite(out.data(), 1, out.size(), file.get()) != out.size()) {
        std::fprintf(stderr, "icogen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
