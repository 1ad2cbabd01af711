// One-byte key reads: an extended key is handed out as 0, then its scan code.
#include "ui/keyboard.h"

#include <optional>

#include "platform/platform.h"

namespace {
// The scan code still owed after an extended key's 0.
std::optional<uint8_t> pendingScan;
}  // namespace

bool KeyHit() {
    return pendingScan.has_value() || platform::KeyWaiting();
}

uint8_t GetKey() {
    if (pendingScan) {
        const uint8_t scan = *pendingScan;
        pendingScan.reset();
        return scan;
    }
    const uint16_t code = platform::ReadKey();
    const uint8_t character = code & 0xFF;
    if (character == kKeyExtended) pendingScan = static_cast<uint8_t>(code >> 8);
    return character;
}

uint16_t GetKeyCode() {
    if (pendingScan) {
        // The rest of an extended key already half read.
        const uint16_t code = static_cast<uint16_t>(*pendingScan << 8);
        pendingScan.reset();
        return code;
    }
    return platform::ReadKey();
}
