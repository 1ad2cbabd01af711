// Entry of both executables: long options, system test, quit request, window icon, start-up.
#include "shell/program.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/error_log.h"
#include "files/game_settings.h"
#include "files/os_version.h"
#include "game/autosave.h"
#include "game/play_loop.h"
#include "graphics/app_icon.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "shell/data_folder.h"
#include "shell/long_options.h"
#include "shell/startup.h"

namespace {

constexpr int kExitRefusedSystem = 1;
constexpr int kExitNormal = 0;
constexpr int kExitGameLost = 1;
constexpr int kExitNoDataFolder = 1;
constexpr int kExitBadEnvironment = 2;
constexpr int kWindowIconSize = 64;

// A closed window leaves the way a player would: an unfinished game is kept in the autosave
// exactly as when its screen is left (or, when that failed before, tried again), then the
// display is closed.
[[noreturn]] void LeaveOnQuitRequest() {
    bool kept = true;
    if (PlayLoopRunning()) {
        kept = LeavePlayLoop();
    } else if (AutosaveOwed()) {
        kept = KeepUnfinishedGame();
    }
    if (graphState.graphicsActive) {
        mouse.HideCursor();
        graphdefaults();
        closegraph();
    }
    // No window is left to tell it in; the old program ended with status 0 and the game lost.
    if (!kept) {
        const std::string line = "The unfinished game could not be written to the autosave " +
                                 gameSettings.autosaveFileName + " and is lost.";
        LogFailure(line);
        std::fprintf(stderr, "cerebrix: %s\n", line.c_str());
        std::exit(kExitGameLost);
    }
    std::exit(kExitNormal);
}

}  // namespace

int CerebrixMain(int argc, char** argv, std::string_view environmentFault,
                 FirstStartLanguage firstStart, const ShippedMaps& shipped) {
    LongOptions options = TakeLongOptions(argc, argv);
    if (options.help) {
        PrintHelp(stdout);
        return kExitNormal;
    }
    if (options.version) {
        PrintVersion(stdout);
        return kExitNormal;
    }
    if (!environmentFault.empty()) {
        std::fprintf(stderr, "cerebrix: %.*s\n", static_cast<int>(environmentFault.size()),
                     environmentFault.data());
        return kExitBadEnvironment;
    }
    if (options.home) {
        std::string error;
        if (!EnterDataFolder(error)) {
            std::fprintf(stderr, "cerebrix: %s\n", error.c_str());
            return kExitNoDataFolder;
        }
        firstStart = FirstStartLanguage::FromLocale;
    }
    if (!PassesOsVersionTest()) return kExitRefusedSystem;
    // Without --home the program keeps to the current folder as the original did.
    if (options.home || shipped.withoutHome) OfferStarterMaps(shipped.folder, ".");
    platform::SetQuitHandler(LeaveOnQuitRequest);
    const std::vector<uint8_t> icon = AppIconRgba(kWindowIconSize);
    platform::SetWindowIcon(icon.data(), kWindowIconSize);
    return StartUp(static_cast<int>(options.rest.size()) - 1, options.rest.data(), firstStart);
}
