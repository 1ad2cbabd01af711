// The cell scrambling tables of the puzzle files: five codes per group and the key sequence.
#pragma once

#include <array>
#include <cstdint>

namespace cell_codes {

inline constexpr int kGroupCount = 3;
inline constexpr int kCodesPerGroup = 5;
inline constexpr int kGroupWhite = 0;
inline constexpr int kGroupBlack = 1;
inline constexpr int kGroupUnmarked = 2;
inline constexpr int kNoGroup = -1;

// No code plus key gives a line feed, a carriage return or an end-of-file mark, and the codes
// are distinct, so a stored byte and its key always name one group.
inline constexpr std::array<std::array<uint8_t, kCodesPerGroup>, kGroupCount> kCodes = {{
    {0x31, 0x47, 0x5C, 0x73, 0x88},
    {0x3A, 0x52, 0x66, 0x7D, 0x94},
    {0x41, 0x59, 0x6E, 0x83, 0x9B},
}};
inline constexpr std::array<uint8_t, 9> kKeys = {0x11, 0x25, 0x3C, 0x4F, 0x07,
                                                 0x60, 0x18, 0x33, 0x2A};

constexpr uint8_t Stored(uint8_t code, int cellIndex) {
    return static_cast<uint8_t>(code + kKeys[cellIndex % kKeys.size()]);
}

// The group of a stored byte of cell `cellIndex`, or kNoGroup.
constexpr int GroupOf(uint8_t stored, int cellIndex) {
    const auto code = static_cast<uint8_t>(stored - kKeys[cellIndex % kKeys.size()]);
    for (int group = 0; group < kGroupCount; ++group) {
        for (uint8_t candidate : kCodes[group]) {
            if (candidate == code) return group;
        }
    }
    return kNoGroup;
}

}  // namespace cell_codes
