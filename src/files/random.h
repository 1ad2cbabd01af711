// The program's one random generator: values 0..32767, callers scale r * N / 32768.
#pragma once

#include <cstdint>

inline constexpr int32_t kRandomRange = 32768;

int16_t Random();
void SeedRandom(unsigned seed);
// Seeds from the time of day in seconds, so two seedings in one second repeat the sequence.
void SeedRandomFromClock();

// A value 0..n-1 scaled the program's way: Random() * n / 32768.
inline int RandomBelow(int n) {
    return Random() * n / kRandomRange;
}
