// Key events of a page as the BIOS codes the program reads.
#include "platform/browser_keys.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using platform::BiosCodeForBrowserKey;
using platform::BrowserModifiers;

TEST(BrowserKeys, NamedKeysFunctionKeysAndTypedCharacters) {
    const BrowserModifiers none{}, shift{.shift = true}, ctrl{.ctrl = true}, alt{.alt = true};
    struct Case {
        const char *key, *code;
        BrowserModifiers mods;
        uint16_t bios;
    };
    const Case cases[] = {
        {"Escape", "Escape", none, 0x011B},
        {"Enter", "NumpadEnter", none, 0x1C0D},
        {"Backspace", "Backspace", none, 0x0E08},
        {"Tab", "Tab", none, 0x0F09},
        {"Tab", "Tab", shift, 0x0F00},
        {"ArrowLeft", "Numpad4", none, 0x4B00},
        {"PageDown", "PageDown", none, 0x5100},
        {"Delete", "Delete", none, 0x5300},
        {"F1", "F1", none, 0x3B00},
        {"F10", "F10", shift, 0x5D00},
        {"F2", "F2", ctrl, 0x5F00},
        {"F3", "F3", alt, 0x6A00},
        {"F6", "F6", none, 0x4000},
        {"F11", "F11", shift, 0x8700},
        {"F12", "F12", alt, 0x8C00},
        {"a", "KeyA", none, 0x1E61},
        {"A", "KeyA", shift, 0x1E41},
        {" ", "Space", none, 0x3920},
        {"7", "Numpad7", none, 0x0837},
        // Russian letters arrive in code page 866 with the scan code of their key.
        {"ф", "KeyA", none, 0x1EE4},
        {"Я", "KeyZ", shift, 0x2C9F},
        // Ctrl with a letter is its control character on any layout.
        {"c", "KeyC", ctrl, 0x2E03},
        {"с", "KeyC", ctrl, 0x2E03},
        // AltGr reports Ctrl and Alt together and types its character.
        {"@", "KeyQ", {.ctrl = true, .alt = true}, 0x0340},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BiosCodeForBrowserKey(c.key, c.code, c.mods), c.bios) << c.key << " " << c.code;
    }
}

TEST(BrowserKeys, LeavesTheBrowserItsOwnKeys) {
    struct Case {
        const char *key, *code;
        BrowserModifiers mods;
    };
    const Case cases[] = {
        {"Shift", "ShiftLeft", {.shift = true}},
        {"Alt", "AltLeft", {.alt = true}},
        {"F13", "F13", {}},
        {"Unidentified", "", {}},
        {"€", "KeyE", {}},  // no code page 866 character
        {"1", "Digit1", {.ctrl = true}},
        {"x", "KeyX", {.alt = true}},
        {"r", "KeyR", {.meta = true}},
        // Reload, full screen and developer tools.
        {"F5", "F5", {}},
        {"F5", "F5", {.ctrl = true}},
        {"r", "KeyR", {.ctrl = true}},
        {"R", "KeyR", {.shift = true, .ctrl = true}},
        {"F11", "F11", {}},
        {"F12", "F12", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BiosCodeForBrowserKey(c.key, c.code, c.mods), 0) << c.key << " " << c.code;
    }
}

}  // namespace
