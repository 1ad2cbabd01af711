// The program's environment switches, read once for the whole run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace platform {

struct Environment {
    // CEREBRIX_ADAPTER: `vesa`, `vga` or `ega`; unset or empty means vesa. Anything else gives
    // nothing, and the programs refuse to start.
    std::optional<Adapter> adapter = Adapter::Vesa;
    // CEREBRIX_NO_MOUSE=1: the machine has no mouse driver.
    bool noMouse = false;
    // XDG_DATA_HOME and HOME, for the data folder of --home; empty when unset.
    std::string dataHome;
    std::string home;
    // SDL_VIDEODRIVER is set: the player chose SDL's video driver, even one without a display.
    bool videoDriverChosen = false;
    // A Wayland compositor could be reached: WAYLAND_DISPLAY is an absolute socket path, or
    // XDG_RUNTIME_DIR (where the socket lives) is set.
    bool waylandReachable = false;
    // The locale's language is Russian: the first of LC_ALL, LC_MESSAGES and LANG that is set
    // and not empty starts with "ru" (ru, ru_RU.UTF-8, ru-RU as a browser names it).
    bool russianLocale = false;
};

// A variable's value, nullptr when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The switches as `lookup` gives them.
Environment ParseEnvironment(const EnvironmentLookup& lookup);

// The switches of this process, read on first use: static objects ask before main runs.
const Environment& ProcessEnvironment();

}  // namespace platform
