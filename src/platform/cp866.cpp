// UTF-8 to code page 866, the code page of the program's fonts and texts.
#include "platform/cp866.h"

#include <cstdint>

namespace platform {

namespace {

// Unicode for the bytes 0xB0..0xFF that are not Cyrillic letters (box drawing, signs).
// The letters of 0xE0..0xEF are filled in by UnicodeToCp866 itself.
constexpr char16_t kHighHalf[80] = {
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0,      0,      0,      0,      0,      0,      0,      0,       // E0
    0,      0,      0,      0,      0,      0,      0,      0,       // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

}  // namespace

int UnicodeToCp866(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x043F) return static_cast<int>(c - 0x0410 + 0x80);  // А..п
    if (c >= 0x0440 && c <= 0x044F) return static_cast<int>(c - 0x0440 + 0xE0);  // р..я
    for (int i = 0; i < 80; ++i) {
        if (kHighHalf[i] != 0 && kHighHalf[i] == c) return 0xB0 + i;
    }
    return -1;
}

std::string Utf8ToCp866(std::string_view utf8) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        int length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        } else {
            ++i;  // a stray continuation byte or an invalid lead
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < utf8.size() &&
               (static_cast<uint8_t>(utf8[i + taken]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<uint8_t>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        i += taken;
        if (taken < length) continue;  // truncated sequence
        // Overlong forms would smuggle ASCII past the checks above.
        constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length]) continue;
        const int code = UnicodeToCp866(c);
        if (code >= 0) out.push_back(static_cast<char>(code));
    }
    return out;
}

}  // namespace platform
