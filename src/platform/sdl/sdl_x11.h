// The X11 connection under the window: waiting on it, and noticing when it is gone.
#pragma once

#include <SDL.h>

#include <span>

namespace platform::sdl {

// Watches the window's display connection. Without this an X server that goes away, or an X
// error such as a window destroyed under the program, ends the process at once with status 1.
// From now on they only mark the display lost. No-op for displays other than X11.
void WatchDisplay(SDL_Window* window);
// The window is going away by the program's own hand: its end is no loss.
void UnwatchWindow();
// An error in a request of this extension (its major opcode) only calls `onError`: what the
// extension does has another way. -1 and null end that.
void ExcuseRequests(int majorOpcode, void (*onError)());
// True once the display is lost; no display call may be made after that.
bool DisplayLost();
// Sleeps until the display has something to say or `ms` pass; true when it has. False at
// once, having waited nothing, when the window is not on X11 (the caller waits otherwise).
bool WaitForDisplay(int ms, bool& waited);
// Sends the requests queued on the watched display since the last flush; nothing when there
// are none (Xlib's flush also reads the socket, a system call a frame need not make twice).
void FlushDisplay();
// False when the window is on an X display that no window manager runs (a bare or virtual X
// server): nobody would carry out a full-screen request there.
bool WindowManagerRunning();
// A dock pairs a window with its menu entry by the class (X11) or app id (Wayland), which
// SDL otherwise takes from the program's file name; a class the player set stays. Windows
// pairs them by the program's file.
void NameWindowClass(const char* appId);
// SDL's video drivers to try in turn where no Wayland compositor can be reached.
std::span<const char* const> DriversWithoutWayland();
// A system event that tells the watched window was destroyed (it also marks the display lost).
bool IsWindowDestroyed(const SDL_Event& event);

}  // namespace platform::sdl
