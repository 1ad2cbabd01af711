// The window's X11 connection: a wait on its socket, and error handlers that mark it lost.
#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>

namespace platform::sdl {

namespace {

// Keeps one X11 connection's state in file-wide variables shared by the error handlers and the
// calls below. WatchDisplay fills in the display and window and installs the handlers; until then
// the waits and flushes do nothing. A broken connection, an unexcused X error or the watched
// window's destruction sets the lost flag, which nothing here clears, and the calls that would use
// the display test it first.
bool lost = false;
::Window watched = 0;
Display* display = nullptr;
unsigned long flushedBefore = 0;  // the next request's number at the last flush
int excusedMajor = -1;
void (*onExcused)() = nullptr;

// Called with the connection broken; returning lets Xlib go on with a dead connection.
int OnIoError(Display*) {
    if (!lost) std::fprintf(stderr, "cerebrix: the display connection is gone\n");
    lost = true;
    return 0;
}

// Xlib calls this after OnIoError returns; its default exits the process, so returning from here
// keeps the program running.
void OnIoErrorExit(Display*, void*) {
    lost = true;
}

int OnXError(Display* display, XErrorEvent* error) {
    if (onExcused != nullptr && error->request_code == excusedMajor) {
        onExcused();
        return 0;
    }
    if (!lost) {
        char text[128] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        std::fprintf(stderr, "cerebrix: the display reported an error: %s\n", text);
    }
    lost = true;
    return 0;
}

}  // namespace

void WatchDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watched = info.info.x11.window;
    display = info.info.x11.display;
    XSetIOErrorHandler(OnIoError);
    XSetIOErrorExitHandler(info.info.x11.display, OnIoErrorExit, nullptr);
    XSetErrorHandler(OnXError);
    // SDL leaves these events off by default, and IsWindowDestroyed depends on them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

// Only the window is forgotten: the display stays set, so flushing and waiting still work.
void UnwatchWindow() {
    watched = 0;
}

void FlushDisplay() {
    // If the last flush left the next request at 42 and it is still 42, nothing was queued; three
    // requests later it is 45 and the flush goes ahead.
    if (display == nullptr || lost || NextRequest(display) == flushedBefore) return;
    XFlush(display);
    flushedBefore = NextRequest(display);
}

bool WaitForDisplay(int ms, bool& waited) {
    waited = false;
    if (display == nullptr || lost) return false;
    waited = true;
    // Whatever Xlib has read already would not wake the socket.
    FlushDisplay();
    if (XEventsQueued(display, QueuedAlready) > 0) return true;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    // Only a timeout gives 0. A poll cut short by a signal gives -1 and counts as true, so the
    // caller wakes up.
    return poll(&fd, 1, ms) != 0;
}

bool WindowManagerRunning() {
    if (display == nullptr || lost) return true;
    // True asks only for an existing atom, so 0 means no client has ever named it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count == 1;
    if (data != nullptr) XFree(data);
    return found;
}

void ExcuseRequests(int majorOpcode, void (*onError)()) {
    excusedMajor = majorOpcode;
    onExcused = onError;
}

bool DisplayLost() {
    return lost;
}

void NameWindowClass(const char* appId) {
    setenv("SDL_VIDEO_X11_WMCLASS", appId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId, 0);
}

std::span<const char* const> DriversWithoutWayland() {
    // Static, because the returned span points into this array.
    static constexpr const char* kDrivers[] = {"x11", "kmsdrm"};
    return kDrivers;
}

bool IsWindowDestroyed(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != DestroyNotify || x.xdestroywindow.window != watched) return false;
    if (!lost) std::fprintf(stderr, "cerebrix: the window was destroyed by another program\n");
    lost = true;
    return true;
}

}  // namespace platform::sdl
