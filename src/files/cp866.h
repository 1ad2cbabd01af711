// Compile-time conversion of UTF-8 Cyrillic text to the code page 866 bytes the fonts draw.
#pragma once

#include <cstddef>

namespace cp866 {

// Code page 866 places the Cyrillic letters in these runs.
constexpr unsigned char kCapitalA = 0x80;  // А..Я, then а..п
constexpr unsigned char kSmallEr = 0xE0;   // р..я
constexpr unsigned char kCapitalYo = 0xF0;
constexpr unsigned char kSmallYo = 0xF1;

consteval unsigned char FromCodePoint(unsigned codePoint) {
    if (codePoint >= 0x0410 && codePoint <= 0x043F) return kCapitalA + (codePoint - 0x0410);
    if (codePoint >= 0x0440 && codePoint <= 0x044F) return kSmallEr + (codePoint - 0x0440);
    if (codePoint == 0x0401) return kCapitalYo;
    if (codePoint == 0x0451) return kSmallYo;
    throw "character without a code page 866 position";
}

// The converted text; a UTF-8 text is never shorter than its conversion.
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
            text[out++] = static_cast<char>(FromCodePoint(codePoint));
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
