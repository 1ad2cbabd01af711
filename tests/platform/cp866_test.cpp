// Host text to code page 866 and the key codes typed characters get.
#include "platform/cp866.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/key_names.h"

namespace {

TEST(Cp866, ConvertsRussianLettersSignsAndAscii) {
    struct Case {
        std::string utf8, cp866;
    };
    const Case cases[] = {
        {"Hello, 1!", "Hello, 1!"},
        {"АЯапрястёЁ", "\x80\x9F\xA0\xAF\xE0\xEF\xE1\xE2\xF1\xF0"},
        {"№°·", "\xFC\xF8\xFA"},
        {"╔═╗░█", "\xC9\xCD\xBB\xB0\xDB"},
        // No code: dropped.
        {"a€b😀c", "abc"},
        {"ÄéÅ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Utf8ToCp866(c.utf8), c.cp866) << c.utf8;
}

TEST(Cp866, DropsMalformedUtf8) {
    EXPECT_EQ(platform::Utf8ToCp866("a\x80z"), "az");          // stray continuation byte
    EXPECT_EQ(platform::Utf8ToCp866("a\xD0"), "a");            // cut short at the end
    EXPECT_EQ(platform::Utf8ToCp866("a\xD0z"), "az");          // cut short inside
    EXPECT_EQ(platform::Utf8ToCp866("\xC0\xAF\xC1\x81"), "");  // overlong '/' and 'A'
    EXPECT_EQ(platform::Utf8ToCp866("\xFF\xFEok"), "ok");
}

TEST(Cp866, LiteralsConvertAsTypedTextDoes) {
    static_assert(platform::UnicodeToCp866(U'№') == 0xFC);
    EXPECT_EQ(
        std::string("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя, 1!"_cp866),
        platform::Utf8ToCp866(
            "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя, 1!"));
}

TEST(Cp866, EveryByteHasOneUnicodeCharacter) {
    // The high half maps back one to one: 128 distinct characters, none of them ASCII.
    int found = 0;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        const int code = platform::UnicodeToCp866(c);
        if (code >= 0) {
            EXPECT_GE(code, 0x80);
            ++found;
        }
    }
    EXPECT_EQ(found, 128);
}

TEST(KeyNames, NamesAndHexCodes) {
    struct Case {
        const char* name;
        int code;  // -1: not a key
    };
    const Case cases[] = {
        {"esc", 0x011B},    {"enter", 0x1C0D}, {"backspace", 0x0E08}, {"tab", 0x0F09},
        {"space", 0x3920},  {"home", 0x4700},  {"end", 0x4F00},       {"left", 0x4B00},
        {"right", 0x4D00},  {"up", 0x4800},    {"down", 0x5000},      {"delete", 0x5300},
        {"insert", 0x5200}, {"pgup", 0x4900},  {"pgdn", 0x5100},      {"f1", 0x3B00},
        {"f10", 0x4400},    {"f11", 0x8500},   {"f12", 0x8600},       {"0x011B", 0x011B},
        {"0xffff", 0xFFFF}, {"0x7", 7},        {"f13", -1},           {"0x", -1},
        {"0x10000", -1},    {"0xg1", -1},      {"ESC", -1},           {"", -1},
    };
    for (const Case& c : cases) {
        const auto code = platform::KeyCodeByName(c.name);
        if (c.code < 0) {
            EXPECT_FALSE(code) << c.name;
        } else {
            ASSERT_TRUE(code) << c.name;
            EXPECT_EQ(*code, c.code) << c.name;
        }
    }
}

TEST(KeyNames, TypedCharactersCarryTheScanCodeOfTheirKey) {
    struct Case {
        uint8_t ch;
        uint16_t code;
    };
    const Case cases[] = {
        {'a', 0x1E61},  {'A', 0x1E41},  {'q', 0x1071},  {'z', 0x2C7A}, {'1', 0x0231},
        {'!', 0x0221},  {'0', 0x0B30},  {'=', 0x0D3D},  {'/', 0x352F}, {' ', 0x3920},
        {'`', 0x2960},  {'\\', 0x2B5C}, {0xA9, 0x10A9},  // й on Q
        {0x89, 0x1089},                                  // Й on Q
        {0xEF, 0x2CEF},                                  // я on Z
        {0xF1, 0x29F1},                                  // ё on the grave accent
        {0xEE, 0x34EE},                                  // ю on the full stop
        {0xC9, 0x00C9},                                  // a box corner: no key
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::KeyCodeForChar(c.ch), c.code) << std::hex << int{c.ch};
    }
}

}  // namespace
