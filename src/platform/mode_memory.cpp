// The display calls every backend answers the same way, from the open mode's memory.
#include "platform/mode_memory.h"

#include <algorithm>

#include "platform/palette.h"
#include "platform/platform.h"

namespace platform {

// Holds the one open mode and answers the display calls from it. Open sizes both buffers, Close
// puts a fresh, closed object in place, and the free functions go through CurrentMode. Pointers
// from Framebuffer and RowsWritten must be fetched again after either call.
void ModeMemory::Open(int width, int height, int colors) {
    open_ = true;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    colors_ = colors;
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    rowsWritten_.assign(static_cast<size_t>(height_), 1);
}

void ModeMemory::Close() {
    *this = ModeMemory{};
}

ModeMemory& CurrentMode() {
    static ModeMemory mode;
    return mode;
}

bool ModeOpen() {
    return CurrentMode().IsOpen();
}
uint8_t* Framebuffer() {
    return CurrentMode().Pixels();
}
uint8_t* RowsWritten() {
    return CurrentMode().RowsWritten();
}
int Width() {
    return CurrentMode().Width();
}
int Height() {
    return CurrentMode().Height();
}
int Stride() {
    return CurrentMode().Width();
}
int Colors() {
    return CurrentMode().Colors();
}

Rgb ShownColor(uint8_t index) {
    const ModeMemory& mode = CurrentMode();
    // While closed, Colors() is 0, so the 256-colour palette stands in.
    return PaletteColor(mode.IsOpen() ? mode.Colors() : 256, index);
}

}  // namespace platform
