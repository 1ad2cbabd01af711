// Cosine and sine tables of 0 to 90 degrees, scaled by 1024.
#pragma once

#include <array>
#include <cstdint>

void BuildTrigTables(std::array<int16_t, 91>& cosTable, std::array<int16_t, 91>& sinTable);
