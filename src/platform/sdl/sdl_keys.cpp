// Key mapping of the window backend.
#include "platform/sdl/sdl_keys.h"

#include "platform/key_names.h"

namespace platform::sdl {

namespace {

// Shifted, Ctrl and Alt forms of the function keys have codes of their own on the BIOS.
uint16_t FunctionKey(int n, Uint16 modifiers) {
    // F1..F10 unshifted 0x3B..0x44, Shift 0x54.., Ctrl 0x5E.., Alt 0x68..; F11/F12 0x85.. 0x8B..
    uint16_t scan = 0;
    if (n <= 10) {
        scan = static_cast<uint16_t>(0x3B + n - 1);
        if (modifiers & KMOD_ALT)
            scan = static_cast<uint16_t>(0x68 + n - 1);
        else if (modifiers & KMOD_CTRL)
            scan = static_cast<uint16_t>(0x5E + n - 1);
        else if (modifiers & KMOD_SHIFT)
            scan = static_cast<uint16_t>(0x54 + n - 1);
    } else {
        scan = static_cast<uint16_t>(0x85 + n - 11);
        if (modifiers & KMOD_ALT)
            scan = static_cast<uint16_t>(0x8B + n - 11);
        else if (modifiers & KMOD_CTRL)
            scan = static_cast<uint16_t>(0x89 + n - 11);
        else if (modifiers & KMOD_SHIFT)
            scan = static_cast<uint16_t>(0x87 + n - 11);
    }
    return static_cast<uint16_t>(scan << 8);
}

}  // namespace

uint16_t BiosCodeForKey(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_ESCAPE:
            return key::kEsc;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return key::kEnter;
        case SDLK_BACKSPACE:
            return key::kBackspace;
        case SDLK_TAB:
            return (modifiers & KMOD_SHIFT) ? 0x0F00 : key::kTab;
        case SDLK_HOME:
            return key::kHome;
        case SDLK_END:
            return key::kEnd;
        case SDLK_LEFT:
            return key::kLeft;
        case SDLK_RIGHT:
            return key::kRight;
        case SDLK_UP:
            return key::kUp;
        case SDLK_DOWN:
            return key::kDown;
        case SDLK_DELETE:
            return key::kDelete;
        case SDLK_INSERT:
            return key::kInsert;
        case SDLK_PAGEUP:
            return key::kPgUp;
        case SDLK_PAGEDOWN:
            return key::kPgDn;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return FunctionKey(key - SDLK_F1 + 1, modifiers);
    // Without Num Lock the keypad is the cursor block; with it, its digits arrive as text.
    if (!(modifiers & KMOD_NUM)) {
        switch (key) {
            case SDLK_KP_7:
                return key::kHome;
            case SDLK_KP_8:
                return key::kUp;
            case SDLK_KP_9:
                return key::kPgUp;
            case SDLK_KP_4:
                return key::kLeft;
            case SDLK_KP_6:
                return key::kRight;
            case SDLK_KP_1:
                return key::kEnd;
            case SDLK_KP_2:
                return key::kDown;
            case SDLK_KP_3:
                return key::kPgDn;
            case SDLK_KP_0:
                return key::kInsert;
            case SDLK_KP_PERIOD:
                return key::kDelete;
            default:
                break;
        }
    }
    // Ctrl with a letter gives its control character; no text input arrives for it.
    if ((modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT) && key >= SDLK_a && key <= SDLK_z) {
        const uint16_t scan = KeyCodeForChar(static_cast<uint8_t>(key)) & 0xFF00;
        return static_cast<uint16_t>(scan | (key - SDLK_a + 1));
    }
    return 0;
}

}  // namespace platform::sdl
