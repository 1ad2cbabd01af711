// Key mapping of the browser backend.
#include "platform/browser_keys.h"

#include <array>

#include "platform/cp866.h"
#include "platform/key_names.h"

namespace platform {

namespace {

struct NamedKey {
    std::string_view name;
    uint16_t code;
};

constexpr std::array kNamedKeys{
    NamedKey{"Escape", key::kEsc},     NamedKey{"Esc", key::kEsc},
    NamedKey{"Enter", key::kEnter},    NamedKey{"Backspace", key::kBackspace},
    NamedKey{"Home", key::kHome},      NamedKey{"End", key::kEnd},
    NamedKey{"ArrowLeft", key::kLeft}, NamedKey{"ArrowRight", key::kRight},
    NamedKey{"ArrowUp", key::kUp},     NamedKey{"ArrowDown", key::kDown},
    NamedKey{"Delete", key::kDelete},  NamedKey{"Insert", key::kInsert},
    NamedKey{"PageUp", key::kPgUp},    NamedKey{"PageDown", key::kPgDn},
};

// Shifted, Ctrl and Alt forms of the function keys have codes of their own on the BIOS.
uint16_t FunctionKey(int n, BrowserModifiers mods) {
    int scan = 0;
    if (n <= 10)
        scan = (mods.alt ? 0x68 : mods.ctrl ? 0x5E : mods.shift ? 0x54 : 0x3B) + n - 1;
    else
        scan = (mods.alt ? 0x8B : mods.ctrl ? 0x89 : mods.shift ? 0x87 : 0x85) + n - 11;
    return static_cast<uint16_t>(scan << 8);
}

// "F1".."F12" as its number; 0 for anything else.
int FunctionKeyNumber(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int n = 0;
    for (char c : key.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? n : 0;
}

}  // namespace

uint16_t BiosCodeForBrowserKey(std::string_view key, std::string_view code, BrowserModifiers mods) {
    if (mods.meta) return 0;
    if (key == "Tab") return mods.shift ? 0x0F00 : key::kTab;
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == key) return k.code;
    }
    if (const int n = FunctionKeyNumber(key)) {
        // The page's own reload, full screen and developer tools; the game uses no F keys.
        if (n == 5 || ((n == 11 || n == 12) && !mods.shift && !mods.ctrl && !mods.alt)) return 0;
        return FunctionKey(n, mods);
    }
    // Ctrl with a letter gives its control character, whatever the layout.
    if (mods.ctrl && code == "KeyR") return 0;  // reload, as F5
    if (mods.ctrl && !mods.alt && code.size() == 4 && code.substr(0, 3) == "Key" &&
        code[3] >= 'A' && code[3] <= 'Z') {
        const auto letter = static_cast<uint8_t>(code[3] - 'A' + 'a');
        const uint16_t scan = KeyCodeForChar(letter) & 0xFF00;
        return static_cast<uint16_t>(scan | (letter - 'a' + 1));
    }
    // Ctrl+Alt together is AltGr on many layouts: that types a character.
    if (mods.ctrl != mods.alt) return 0;
    // A printable key's value is the one character it types; names are longer words.
    const std::string cp866 = Utf8ToCp866(key);
    if (cp866.size() != 1 || (key.size() > 1 && static_cast<uint8_t>(key[0]) < 0x80)) return 0;
    return KeyCodeForChar(static_cast<uint8_t>(cp866[0]));
}

}  // namespace platform
