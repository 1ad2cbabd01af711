// Cosine and sine tables of 0 to 90 degrees, scaled by 1024.
#pragma once

#include <array>
#include <cstdint>

void BuildTrigTables(std::array<int16_t, 91>& cosTable, std::array<int16_t, 91>& sinTable);

// An angle brought into 0 to 360 degrees (360 stays 360).
inline int16_t ReducedAngle(int16_t a) {
    while (a > 360) a = static_cast<int16_t>(a - 360);
    while (a < 0) a = static_cast<int16_t>(a + 360);
    return a;
}

// A radius times a table entry.
inline int16_t ProjectRadius(int16_t r, int16_t entry) {
    return static_cast<int16_t>((static_cast<int32_t>(r) * entry) >> 10);
}
