// The browser's stand-in for the environment switches: the page's query string.
#pragma once

#include "platform/environment.h"

namespace platform {

// ?adapter=vesa|vga|ega, read on first use like the process's own switches.
const Environment& PageEnvironment();

}  // namespace platform
