// cerebrix-window-probe: shows every colour index in the window backend, for the window test.
//
// cerebrix-window-probe WIDTH HEIGHT COLORS OUT.xwd [POINTER_X POINTER_Y]
// fills the mode with a 16 x 16 grid of cells (cell = row * 16 + column), dumps the window
// with xwd, and with a pointer position moves the system pointer there (window pixels) and
// prints where the motion counts put the program's cursor: "cursor X Y".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace {

constexpr int kGrid = 16;

void PresentFor(int ms) {
    for (int t = 0; t < ms; t += 20) platform::DelayMs(20);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 7) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT COLORS OUT.xwd [POINTER_X POINTER_Y]\n",
                     argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    if (!platform::OpenMode(width, height, std::atoi(argv[3]))) return 1;
    uint8_t* fb = platform::Framebuffer();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            fb[y * platform::Stride() + x] =
                static_cast<uint8_t>((y * kGrid / height) * kGrid + x * kGrid / width);
        }
    }
    PresentFor(400);
    const std::string dump = "xwd -silent -name Cerebrix -out '" + std::string(argv[4]) + "'";
    if (std::system(dump.c_str()) != 0) return 3;

    if (argc == 7) {
        platform::MouseSetLimits(0, width, 0, height);
        const std::string move = "xdotool search --name '^Cerebrix$' mousemove --window %1 " +
                                 std::string(argv[5]) + " " + argv[6];
        if (std::system(move.c_str()) != 0) return 4;
        int x = 0, y = 0;
        for (int i = 0; i < 20; ++i) {
            PresentFor(20);
            int dx = 0, dy = 0;
            platform::MouseMotion(dx, dy);
            x += dx;
            y += dy;
        }
        std::printf("cursor %d %d\n", x, y);
    }
    platform::CloseMode();
    return 0;
}
