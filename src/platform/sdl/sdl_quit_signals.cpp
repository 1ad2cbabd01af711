// Quit signals as a flag the event loop reads.
#include "platform/sdl/sdl_quit_signals.h"

#include <signal.h>

#include <initializer_list>

namespace platform::sdl {

namespace {

volatile sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) {
    quitSignal = 1;
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
    return quitSignal != 0;
}

}  // namespace platform::sdl
