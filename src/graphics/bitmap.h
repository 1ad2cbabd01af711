// mBitmap: a picture of colour indices stored column by column, with one transparent index.
#pragma once

#include <cstdint>
#include <vector>

class mBitmap {
  public:
    // A size of 0 or less in either direction gives a 2 x 2 picture.
    mBitmap(int16_t width, int16_t height);

    // Copies embedded data (uint8 width, uint8 height, then the pixels row by row). The header
    // is not checked: the picture must have been built with the same size.
    void Load(const uint8_t* data);
    void Draw(int16_t x, int16_t y) const;
    // Fills the rectangle with copies anchored at its top-left corner.
    void Tile(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
    int16_t GetWidth() const { return width; }
    int16_t GetHeight() const { return height; }

    int16_t width;
    int16_t height;
    std::vector<std::vector<uint8_t>> columns;  // columns[c][r]
    int16_t transparent;
};
