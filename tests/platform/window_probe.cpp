// cerebrix-window-probe: shows every colour index in the window backend, for the window test.
//
// cerebrix-window-probe WIDTH HEIGHT COLORS OUT.xwd [--resize W H] [--input XDOTOOL-ARGS]
//                       [--pointer X Y] [--repaint POLLED.xwd WAITED.xwd] [--fullscreen]
//                       [--long-wait DURING.xwd] [--size-hints]
// fills the mode with a 16 x 16 grid of cells (cell = row * 16 + column); resizes the window;
// sends the input (xdotool, pointer over the window) and prints the BIOS codes that arrive:
// "keys 0x011B ..."; dumps the window with xwd; with --pointer moves the system pointer to
// that window pixel and prints where the motion counts put the program's cursor: "cursor X Y";
// with --repaint paints the second quarter of the rows white, polls keyboard and mouse without
// waiting and dumps the window, then waits and dumps it again; --fullscreen presses Alt+Enter
// before anything else (once for each time it is given); --long-wait paints the second quarter of
// the rows black and waits two seconds in one wait while the window is dumped half a second into
// it; --size-hints prints the window's WM_NORMAL_HINTS (xprop) after any resize.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/platform.h"

namespace {

constexpr int kGrid = 16;
const std::string kFindWindow = "xdotool search --name '^Cerebrix$' ";

void PresentFor(int ms) {
    for (int t = 0; t < ms; t += 20) platform::DelayMs(20);
}

bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string resize, input, pointer, polledDump, waitedDump, duringDump;
    int fullScreen = 0;  // Alt+Enter presses
    bool sizeHints = false;
    bool usage = argc < 5;
    for (int i = 5; i < argc && !usage; ++i) {
        const std::string option = argv[i];
        if (option == "--input" && i + 1 < argc) {
            input = argv[++i];
        } else if ((option == "--resize" || option == "--pointer") && i + 2 < argc) {
            (option == "--resize" ? resize : pointer) =
                std::string(argv[i + 1]) + " " + argv[i + 2];
            i += 2;
        } else if (option == "--fullscreen") {
            ++fullScreen;
        } else if (option == "--size-hints") {
            sizeHints = true;
        } else if (option == "--long-wait" && i + 1 < argc) {
            duringDump = argv[++i];
        } else if (option == "--repaint" && i + 2 < argc) {
            polledDump = argv[i + 1];
            waitedDump = argv[i + 2];
            i += 2;
        } else {
            usage = true;
        }
    }
    if (usage) {
        std::fprintf(stderr,
                     "usage: %s WIDTH HEIGHT COLORS OUT.xwd [--resize W H] [--input ARGS] "
                     "[--pointer X Y] [--repaint POLLED.xwd WAITED.xwd] [--fullscreen] "
                     "[--long-wait DURING.xwd] [--size-hints]\n",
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
    std::fill_n(platform::RowsWritten(), height, uint8_t{1});
    PresentFor(400);
    for (int press = 0; press < fullScreen; ++press) {
        if (!Run(kFindWindow + "mousemove --window %1 10 10")) return 4;
        PresentFor(100);
        if (!Run("xdotool key alt+Return")) return 4;
        PresentFor(600);
    }
    if (!resize.empty()) {
        if (!Run(kFindWindow + "windowsize --sync %1 " + resize)) return 4;
        PresentFor(400);
    }
    if (sizeHints) {
        std::fflush(stdout);
        if (!Run("xprop -name Cerebrix WM_NORMAL_HINTS")) return 4;
    }
    if (!input.empty()) {
        // Keys go to the window under the pointer: there is no window manager to give focus.
        if (!Run(kFindWindow + "mousemove --window %1 10 10")) return 4;
        PresentFor(100);
        if (!Run("xdotool " + input)) return 4;
        PresentFor(400);
        std::printf("keys");
        while (platform::KeyWaiting()) std::printf(" 0x%04X", platform::ReadKey());
        std::printf("\n");
    }
    if (!Run("xwd -silent -name Cerebrix -out '" + std::string(argv[4]) + "'")) return 3;

    if (!pointer.empty()) {
        platform::MouseSetLimits(0, width, 0, height);
        if (!Run(kFindWindow + "mousemove --window %1 " + pointer)) return 4;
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
    if (!polledDump.empty()) {
        for (int y = height / 4; y < height / 2; ++y)
            for (int x = 0; x < width; ++x) fb[y * platform::Stride() + x] = 15;
        std::fill_n(platform::RowsWritten() + height / 4, height / 2 - height / 4, uint8_t{1});
        // Long past a display refresh: only a wait may show the new frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int dx = 0, dy = 0;
        platform::KeyWaiting();
        platform::AltHeld();
        platform::MouseButtons();
        platform::MouseMotion(dx, dy);
        if (!Run("xwd -silent -name Cerebrix -out '" + polledDump + "'")) return 3;
        PresentFor(100);
        if (!Run("xwd -silent -name Cerebrix -out '" + waitedDump + "'")) return 3;
    }
    if (!duringDump.empty()) {
        platform::DelayMs(1);  // the frame before was shown a moment ago
        for (int y = height / 4; y < height / 2; ++y)
            for (int x = 0; x < width; ++x) fb[y * platform::Stride() + x] = 0;
        std::fill_n(platform::RowsWritten() + height / 4, height / 2 - height / 4, uint8_t{1});
        if (!Run("(sleep 0.5; xwd -silent -name Cerebrix -out '" + duringDump + "') &")) return 3;
        platform::DelayMs(2000);
    }
    platform::CloseMode();
    return 0;
}
