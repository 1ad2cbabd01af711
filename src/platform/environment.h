// The program's environment switches, read once for the whole run.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace platform {

struct Environment {
    // CEREBRIX_ADAPTER: `vesa`, `vga` or `ega`; unset or empty means vesa. Anything else gives
    // nothing, and the programs refuse to start.
    std::optional<Adapter> adapter = Adapter::Vesa;
    // CEREBRIX_NO_MOUSE=1: the machine has no mouse driver.
    bool noMouse = false;
};

// The switches from their values (nullptr for unset).
Environment ParseEnvironment(const char* adapter, const char* noMouse);

// The switches of this process, read on first use: static objects ask before main runs.
const Environment& ProcessEnvironment();

}  // namespace platform
