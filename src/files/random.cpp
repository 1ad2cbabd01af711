// The program's random generator: a linear congruential sequence of 15-bit values.
#include "files/random.h"

#include "platform/platform.h"

namespace {
uint32_t state = 1;
}

int16_t Random() {
    state = state * 1103515245u + 12345u;
    return static_cast<int16_t>((state >> 16) & 0x7FFF);
}

void SeedRandom(unsigned seed) {
    state = seed;
}

void SeedRandomFromClock() {
    SeedRandom(static_cast<unsigned>(platform::SecondsNow()));
}
