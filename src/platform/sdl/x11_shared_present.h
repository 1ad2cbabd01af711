// Pictures sent to an X11 window from shared memory, without a round trip per picture.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// A buffer the X server reads the window's picture from, a window's size.
struct SharedFrame {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels a row
    int width = 0, height = 0;
    Uint32 format = 0;  // SDL's name for the window's pixel layout
};

// SDL's own update waits for the server after every picture (it must not be rewritten while
// the server reads it). Here a small picture is copied into the request and needs no wait; a
// large one is read from the shared memory, its last rectangle asking the server to say when
// it has read it, and the buffer is not written until it has.
//
// Starts when the window is on a local X11 display with the shared-memory extension and a
// 32-bit visual; false otherwise, and the caller keeps to SDL's window surface.
bool StartSharedPresent(SDL_Window* window);
// SDL's name for the window's pixel layout (known once started).
Uint32 SharedPresentFormat();
// False once it has stopped or the server refused one of its requests: SDL's surface from then.
bool SharedPresentWorks();
// The buffer for a window of width x height, made anew (contents unknown) when the size
// changed: `fresh` tells. Waits first until the server has read the picture last sent.
bool SharedFrameFor(int width, int height, SharedFrame& frame, bool& fresh);
// Sends the rectangles of the frame and flushes; false when it could not (stopped).
bool SendSharedFrame(const SDL_Rect* rects, int count);
void StopSharedPresent();

}  // namespace platform::sdl
