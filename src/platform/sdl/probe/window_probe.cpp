// cerebrix-window-probe: shows every colour index in the window backend, for the window test.
//
// cerebrix-window-probe WIDTH HEIGHT COLORS OUT.xwd [--resize W H] [--pointer X Y]
// fills the mode with a 16 x 16 grid of cells (cell = row * 16 + column), resizes the window
// if asked, dumps it with xwd, and with --pointer moves the system pointer to that window
// pixel and prints where the motion counts put the program's cursor: "cursor X Y".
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
    std::string resize, pointer;
    bool usage = argc < 5 || (argc - 5) % 3 != 0;
    for (int i = 5; i + 2 < argc; i += 3) {
        const std::string option = argv[i];
        const std::string value = std::string(argv[i + 1]) + " " + argv[i + 2];
        if (option == "--resize")
            resize = value;
        else if (option == "--pointer")
            pointer = value;
        else
            usage = true;
    }
    if (usage) {
        std::fprintf(stderr,
                     "usage: %s WIDTH HEIGHT COLORS OUT.xwd [--resize W H] [--pointer X Y]\n",
                     argv[0]);
        return 2;
    }
    platform::SetQuitHandler([] {
        std::printf("window closed\n");
        std::exit(5);
    });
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
    if (!resize.empty()) {
        const std::string command =
            "xdotool search --name '^Cerebrix$' windowsize --sync %1 " + resize;
        if (std::system(command.c_str()) != 0) return 4;
        PresentFor(400);
    }
    const std::string dump = "xwd -silent -name Cerebrix -out '" + std::string(argv[4]) + "'";
    if (std::system(dump.c_str()) != 0) return 3;

    if (!pointer.empty()) {
        platform::MouseSetLimits(0, width, 0, height);
        const std::string move =
            "xdotool search --name '^Cerebrix$' mousemove --window %1 " + pointer;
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
