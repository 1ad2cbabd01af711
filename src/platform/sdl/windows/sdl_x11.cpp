// The window's display on Windows: the desktop cannot go away under the program as an X
// server can, so nothing is watched and the event loop waits on SDL alone.
#include "platform/sdl/sdl_x11.h"

namespace platform::sdl {

void WatchDisplay(SDL_Window*) {}

void UnwatchWindow() {}

void ExcuseRequests(int, void (*)()) {}

bool DisplayLost() {
    return false;
}

void FlushDisplay() {}

bool WaitForDisplay(int, bool& waited) {
    waited = false;
    return false;
}

// The desktop's own window manager always runs and carries out a full-screen request.
bool WindowManagerRunning() {
    return true;
}

void NameWindowClass(const char*) {}

std::span<const char* const> DriversWithoutWayland() {
    static constexpr const char* kDrivers[] = {"windows"};
    return kDrivers;
}

bool IsWindowDestroyed(const SDL_Event&) {
    return false;
}

}  // namespace platform::sdl
