// Key mapping of the browser backend: a page's key events as BIOS key codes.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

struct BrowserModifiers {
    bool shift = false, ctrl = false, alt = false, meta = false;
};

// The BIOS code of a key press as the page reports it: `key` is the event's key value
// ("Escape", "ArrowLeft", "F6", or the typed character in UTF-8), `code` the physical key
// ("KeyA"). 0 when the program has no code for it (modifier keys, characters outside code
// page 866, shortcuts of the browser), which the page then leaves to the browser. Reloading
// (F5, Ctrl+R), full screen (F11) and the developer tools (F12) stay the browser's.
uint16_t BiosCodeForBrowserKey(std::string_view key, std::string_view code, BrowserModifiers mods);

}  // namespace platform
