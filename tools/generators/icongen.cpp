// Writes the game's icon as RGBA PNGs in the layout of an icon theme, one file for each size.
//
// usage: icongen FOLDER NAME SIZE...   writes FOLDER/SIZExSIZE/apps/NAME.png
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "graphics/app_icon.h"

namespace {

// Returns false if the file can't be opened or libpng reports an error; `rgba` must hold size *
// size * 4 bytes, rows from the top with no padding.
bool WritePng(const std::filesystem::path& file, int size, const std::vector<uint8_t>& rgba) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // With no error handler given, libpng jumps back here on any later failure, so this one branch
    // frees both structs. A null `info` is tested first because setjmp needs a live `png`.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The cast makes the offset size_t arithmetic; at size 16, row 2 starts at byte 2 * 16 * 4 =
    // 128.
    for (int y = 0; y < size; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * size * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icongen FOLDER NAME SIZE...\n");
        return 2;
    }
    // Sizes are handled in order and the first failure ends the run, leaving the files already
    // written in place.
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::vector<uint8_t> rgba = AppIconRgba(size);
        if (rgba.empty()) {
            std::fprintf(stderr, "icongen: no icon at size %s\n", argv[i]);
            return 1;
        }
        // Built from the parsed number, so an argument of "048" still lands in 48x48.
        const std::string side = std::to_string(size);
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::error_code ec;
        // The `ec` form doesn't throw on failure, and a folder that already exists is no error.
        std::filesystem::create_directories(folder, ec);
        const std::filesystem::path file = folder / (std::string(argv[2]) + ".png");
        if (ec || !WritePng(file, size, rgba)) {
            std::fprintf(stderr, "icongen: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
