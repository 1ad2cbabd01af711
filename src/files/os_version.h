// The operating-system version test at entry and the numbers kept for the whole run.
#pragma once

#include <cstdint>

struct DosVersion {
    uint8_t major = 0, minor = 0, oem = 0;
};

// Recorded by PassesOsVersionTest.
extern DosVersion dosVersion;

// False when the system is older than version 3 (the program must end at once);
// otherwise records its version numbers.
bool PassesOsVersionTest();
