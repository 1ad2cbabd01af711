// Code page 866, the code page of the program's fonts and texts: one table for UTF-8 host text
// at run time and for the program's own Russian literals at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Unicode for the bytes 0x80..0xFF; the low half is ASCII.
inline constexpr std::array<char16_t, 128> kCp866HighHalf = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80 А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98 ..Я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0 а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8 ..п
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0 р..
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8 ..я
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// The code page 866 byte for a Unicode character; -1 when it has none.
constexpr int UnicodeToCp866(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (std::size_t i = 0; i < kCp866HighHalf.size(); ++i) {
        if (kCp866HighHalf[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Converts UTF-8 text; characters without a code and malformed bytes are dropped.
std::string Utf8ToCp866(std::string_view utf8);

}  // namespace platform

namespace cp866 {

// The converted text of a UTF-8 literal of ASCII and two-byte characters; a UTF-8 text is
// never shorter than its conversion. A character without a code does not compile.
template <std::size_t N>
struct Text {
    char text[N]{};
    consteval Text(const char (&utf8)[N]) {
        std::size_t out = 0;
        for (std::size_t i = 0; i + 1 < N;) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            if (lead < 0x80) {
                text[out++] = utf8[i++];
                continue;
            }
            if ((lead & 0xE0) != 0xC0 || i + 2 >= N) throw "only two-byte UTF-8 is expected";
            const unsigned codePoint =
                ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            const int code = platform::UnicodeToCp866(codePoint);
            if (code < 0) throw "character without a code page 866 position";
            text[out++] = static_cast<char>(code);
            i += 2;
        }
    }
};

// Two texts joined, both converted already.
template <std::size_t A, std::size_t B>
struct Joined {
    char text[A + B - 1]{};
    consteval Joined(const char (&first)[A], const char (&second)[B]) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < A && first[i]; ++i) text[out++] = first[i];
        for (std::size_t i = 0; i < B && second[i]; ++i) text[out++] = second[i];
    }
};

}  // namespace cp866

// "Выход"_cp866: the code page 866 bytes of a UTF-8 literal, kept in static storage.
template <cp866::Text T>
constexpr const char* operator""_cp866() {
    return T.text;
}
