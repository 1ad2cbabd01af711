// No X server on Windows: the window's picture always goes through SDL's own update.
#include "platform/sdl/x11_shared_present.h"

namespace platform::sdl {

bool StartSharedPresent(SDL_Window*) {
    return false;
}

bool SharedPresentWorks() {
    return false;
}

Uint32 SharedPresentFormat() {
    return 0;
}

bool SharedFrameFor(int, int, SharedFrame&, bool& fresh) {
    fresh = false;
    return false;
}

bool SendSharedFrame(const SDL_Rect*, int) {
    return false;
}

void StopSharedPresent() {}

}  // namespace platform::sdl
