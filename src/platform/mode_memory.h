// The open mode's pixels, kept once for every backend behind the display calls of platform.h.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class ModeMemory {
  public:
    // Every pixel 0 and every row marked written, so the first look shows the whole frame.
    void Open(int width, int height, int colors);
    void Close();

    bool IsOpen() const { return open_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Colors() const { return colors_; }
    // Width() bytes a row; null while closed.
    uint8_t* Pixels() { return open_ ? pixels_.data() : nullptr; }
    const uint8_t* Pixels() const { return open_ ? pixels_.data() : nullptr; }
    uint8_t* RowsWritten() { return open_ ? rowsWritten_.data() : nullptr; }

  private:
    bool open_ = false;
    int width_ = 0, height_ = 0, colors_ = 0;
    std::vector<uint8_t> pixels_;
    std::vector<uint8_t> rowsWritten_;
};

// The mode that ModeOpen, Framebuffer, Width, Height, Stride, Colors, ShownColor and
// RowsWritten answer for; the backend opens and closes it.
ModeMemory& CurrentMode();

}  // namespace platform
