// A frame's floor: XPutImage and a flush on a clock, with nothing drawn between.
#include "bench_window_floor.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace bench {

// Opens a window, then loops forever on a steady clock, waiting in poll until the next frame is
// due. Each pass empties the event queue, alters one pixel in each square of a client-side image
// and sends just those squares. Failure to open the display or create the image ends the process.
[[noreturn]] void RunFloorClient(const std::string& display) {
    constexpr int kWidth = 1280, kHeight = 960;
    Display* d = XOpenDisplay(display.c_str());
    if (d == nullptr) std::exit(1);
    const int screen = DefaultScreen(d);
    const ::Window window =
        XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, kWidth, kHeight, 0, 0, 0);
    XSelectInput(d, window, ExposureMask | StructureNotifyMask);
    XMapWindow(d, window);
    const GC gc = XCreateGC(d, window, 0, nullptr);
    std::vector<char> pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    // The image borrows the vector's storage, so the vector must outlive it; a bytes-per-line of 0
    // lets Xlib work out the stride.
    XImage* image = XCreateImage(d, DefaultVisual(d, screen), DefaultDepth(d, screen), ZPixmap, 0,
                                 pixels.data(), kWidth, kHeight, 32, 0);
    if (image == nullptr) std::exit(1);
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(1000000 / kFloorFramesPerSecond);
    auto due = Clock::now();
    for (unsigned n = 0;; ++n) {
        // Stepping from the previous deadline keeps lateness from adding up; a frame already
        // overdue gets a wait of 0.
        due += frame;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::max<long long>(left, 0)));
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
        }
        for (int i = 0; i < kFloorSquares; ++i) {
            const int x = (100 + 300 * i + static_cast<int>(n % 64) * 2) % (kWidth - 16);
            const int y = 60 + 280 * i;
            pixels[(static_cast<size_t>(y) * kWidth + x) * 4] = static_cast<char>(n);
            XPutImage(d, window, gc, image, x, y, x, y, kFloorSquareSide, kFloorSquareSide);
        }
        // XPutImage may only queue its request, so the flush keeps squares from waiting in Xlib's
        // buffer.
        XFlush(d);
    }
}

}  // namespace bench
