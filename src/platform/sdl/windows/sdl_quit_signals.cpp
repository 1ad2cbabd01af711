// Quit requests from a console as a flag the event loop reads. Windows has no signals for a
// closed terminal or a kill: a console's Ctrl+C, Ctrl+Break and close stand for them.
#include "platform/sdl/sdl_quit_signals.h"

#include <SDL.h>
#include <windows.h>

#include <atomic>
#include <cstdio>

namespace platform::sdl {

namespace {

std::atomic<bool> quitSignal = false;
// How long a closing console waits for the program to save and leave; the system ends the
// process itself a few seconds after the close.
constexpr DWORD kCloseGraceMs = 4500;

BOOL WINAPI OnConsoleEvent(DWORD event) {
    quitSignal = true;
    // Wakes a wait at once, as a signal does on other systems.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // Returning lets the system end the process at once; the main thread leaves first.
        ::Sleep(kCloseGraceMs);
    }
    return TRUE;
}

// The window program has no console of its own (a player starts it from Explorer); started
// from one, it writes its messages there and hears that console's Ctrl+C.
bool UseParentConsole() {
    if (::GetConsoleWindow() == nullptr && ::AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
        FILE* ignored = nullptr;
        const auto unset = [](DWORD which) {
            const HANDLE handle = ::GetStdHandle(which);
            return handle == nullptr || handle == INVALID_HANDLE_VALUE;
        };
        if (unset(STD_OUTPUT_HANDLE)) ::freopen_s(&ignored, "CONOUT$", "w", stdout);
        if (unset(STD_ERROR_HANDLE)) ::freopen_s(&ignored, "CONOUT$", "w", stderr);
    }
    return true;
}

// Before main, so that --help and --version reach the console too.
const bool consoleAttached = UseParentConsole();

}  // namespace

void CatchQuitSignals() {
    static_cast<void>(consoleAttached);
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

bool QuitSignalled() {
    return quitSignal;
}

}  // namespace platform::sdl
