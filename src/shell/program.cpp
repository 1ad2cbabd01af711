// The program entry shared by both executables: the system test, the quit request, start-up.
#include "shell/program.h"

#include <cstdlib>

#include "files/os_version.h"
#include "game/play_loop.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "shell/startup.h"

namespace {

constexpr int kExitRefusedSystem = 1;
constexpr int kExitNormal = 0;

// A closed window leaves the way a player would: an unfinished game is kept in the autosave
// exactly as when its screen is left, then the display is closed.
[[noreturn]] void LeaveOnQuitRequest() {
    if (PlayLoopRunning()) LeavePlayLoop();
    if (graphState.graphicsActive) {
        mouse.HideCursor();
        graphdefaults();
        closegraph();
    }
    std::exit(kExitNormal);
}

}  // namespace

int CerebrixMain(int argc, char** argv) {
    if (!PassesOsVersionTest()) return kExitRefusedSystem;
    platform::SetQuitHandler(LeaveOnQuitRequest);
    return StartUp(argc, argv);
}
