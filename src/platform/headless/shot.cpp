// PNG output through libpng: the colour index of each pixel is the stored value.
#include "platform/headless/shot.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace headless {

namespace {

// Writes an indexed framebuffer to disk as a PNG. WritePalettedPng opens the file, creates
// libpng's two structures, then sends header, palette and rows in the order libpng needs.
// FileCloser closes the file on each return after it was opened.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WritePalettedPng(const std::string& path, const uint8_t* pixels, int width, int height,
                      int stride, const platform::Rgb* palette) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports an error by jumping back here, so this must stand before the calls that can
    // fail and after both structures exist.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color colors[256];
    for (int i = 0; i < 256; ++i) colors[i] = {palette[i].r, palette[i].g, palette[i].b};
    png_set_PLTE(png, info, colors, 256);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, pixels + static_cast<size_t>(y) * stride);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, and FileCloser drops the result of fclose.
    return std::fflush(file.get()) == 0;
}

}  // namespace headless
