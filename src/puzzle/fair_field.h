// Fair fields: random fields drawn again until line logic alone solves one.
#pragma once

#include <chrono>
#include <cstdint>

// Set by the "-fair" switch; 0 draws every field as the original did.
extern uint8_t fairFields;

// How long a new game may look for a fair field before it takes the last one drawn: short
// enough not to be noticed, long enough for the sizes where fair fields are not rare.
inline constexpr std::chrono::milliseconds kFairSearchTime{250};

struct FairSearch {
    int fieldsDrawn = 0;
    bool found = false;  // false: the time passed and the last field drawn is the one played
};

// A new random field as CreateField (generate) makes it, then further fields drawn on from the
// same sequence while line logic cannot solve the last, until `searchTime` has passed.
FairSearch CreateFairField(std::chrono::milliseconds searchTime = kFairSearchTime);
