// Signals that ask the windowed program to quit: a closed terminal or session, kill, Ctrl+C.
#pragma once

namespace platform::sdl {

// SIGHUP, SIGTERM and SIGINT from now on only set a flag; the program leaves at its next poll
// or wait as when its window is closed.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace platform::sdl
