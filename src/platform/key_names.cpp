// Key names of the script language and scan codes for typed characters.
#include "platform/key_names.h"

#include <array>
#include <cctype>

namespace platform {

namespace {

// Turns key names and typed characters into 16-bit key codes. KeyCodeByName searches the name
// table first and then tries the word as a hex number. KeyCodeForChar puts the scan code found by
// ScanCodeForChar above the character itself. The row tables share one key order, so a position in
// a row, added to that row's first scan code, gives the key whichever layout or case matched.
struct NamedKey {
    std::string_view name;
    uint16_t code;
};

constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"esc", key::kEsc},       {"enter", key::kEnter}, {"backspace", key::kBackspace},
    {"tab", key::kTab},       {"space", key::kSpace}, {"home", key::kHome},
    {"end", key::kEnd},       {"left", key::kLeft},   {"right", key::kRight},
    {"up", key::kUp},         {"down", key::kDown},   {"delete", key::kDelete},
    {"insert", key::kInsert}, {"pgup", key::kPgUp},   {"pgdn", key::kPgDn},
    {"f1", 0x3B00},           {"f2", 0x3C00},         {"f3", 0x3D00},
    {"f4", 0x3E00},           {"f5", 0x3F00},         {"f6", 0x4000},
    {"f7", 0x4100},           {"f8", 0x4200},         {"f9", 0x4300},
    {"f10", 0x4400},          {"f11", key::kF11},     {"f12", key::kF12},
}};

// Scan codes of the main block's rows, as laid out on a US keyboard.
constexpr std::string_view kRowKeys[4] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`",
                                          "zxcvbnm,./"};
// Each string must be as long as its partner in kRowKeys, because one index bounded by kRowKeys
// reads both.
constexpr std::string_view kRowShifted[4] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~",
                                             "ZXCVBNM<>?"};
constexpr uint8_t kRowFirstScan[4] = {0x02, 0x10, 0x1E, 0x2C};

// The Russian layout on the same keys, in code page 866, lower case (0xA0..0xAF, 0xE0..0xEF).
constexpr uint8_t kRussianRows[4][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0xA9, 0xE6, 0xE3, 0xAA, 0xA5, 0xAD, 0xA3, 0xE8, 0xE9, 0xA7, 0xE5, 0xEA},  // йцукенгшщзхъ
    {0xE4, 0xEB, 0xA2, 0xA0, 0xAF, 0xE0, 0xAE, 0xAB, 0xA4, 0xA6, 0xED, 0xF1},  // фывапролджэё
    {0xEF, 0xE7, 0xE1, 0xAC, 0xA8, 0xE2, 0xEC, 0xA1, 0xEE, 0},                 // ячсмитьбю
};

// Code page 866 splits its lower case letters into two ranges, hence two offsets: 0x80 becomes
// 0xA0, but 0x90 becomes 0xE0.
uint8_t ToLowerCp866(uint8_t c) {
    if (c >= 0x80 && c <= 0x8F) return static_cast<uint8_t>(c + 0x20);  // А..П
    if (c >= 0x90 && c <= 0x9F) return static_cast<uint8_t>(c + 0x50);  // Р..Я
    if (c == 0xF0) return 0xF1;                                         // Ё
    return c;
}

uint8_t ScanCodeForChar(uint8_t c) {
    switch (c) {
        case 0x1B:
            return 0x01;
        case 0x08:
            return 0x0E;
        case 0x09:
            return 0x0F;
        case 0x0D:
            return 0x1C;
        case ' ':
            return 0x39;
        case '\\':
        case '|':
            return 0x2B;
        default:
            break;
    }
    for (int row = 0; row < 4; ++row) {
        for (size_t i = 0; i < kRowKeys[row].size(); ++i) {
            if (static_cast<uint8_t>(kRowKeys[row][i]) == c ||
                static_cast<uint8_t>(kRowShifted[row][i]) == c) {
                // For 's', row 2 and index 1 give 0x1E + 1 = 0x1F. The backquote ends that row
                // because its scan code is 0x1E + 11 = 0x29.
                return static_cast<uint8_t>(kRowFirstScan[row] + i);
            }
        }
    }
    const uint8_t lower = ToLowerCp866(c);
    for (int row = 1; row < 4; ++row) {
        for (int i = 0; i < 12; ++i) {
            // Zero marks a position without a letter. Without this check character 0 would match
            // the filler in the last row and get 0x2C + 9 = 0x35 instead of 0.
            if (kRussianRows[row][i] != 0 && kRussianRows[row][i] == lower) {
                return static_cast<uint8_t>(kRowFirstScan[row] + i);
            }
        }
    }
    return 0;
}

}  // namespace

std::optional<uint16_t> KeyCodeByName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == name) return k.code;
    }
    // Three to six characters mean one to four hex digits, so the value cannot exceed 0xFFFF and
    // the cast at the end loses nothing.
    if (name.size() < 3 || name.size() > 6 || name[0] != '0' ||
        (name[1] != 'x' && name[1] != 'X')) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (char c : name.substr(2)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<uint16_t>(value);
}

uint16_t KeyCodeForChar(uint8_t cp866) {
    // 'A' gives 0x1E41: scan code 0x1E, character 0x41.
    return static_cast<uint16_t>((ScanCodeForChar(cp866) << 8) | cp866);
}

}  // namespace platform
