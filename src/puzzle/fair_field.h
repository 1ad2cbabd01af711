// Fair fields: random fields changed until line logic alone solves them.
#pragma once

#include <chrono>
#include <cstdint>

// Set by the "-fair" switch; 0 draws every field as the original did.
extern uint8_t fairFields;

// How long a new game may look for a fair field before it takes the last one drawn: short
// enough not to be noticed, long enough for the sizes where fair fields are not rare.
inline constexpr std::chrono::milliseconds kFairSearchTime{250};

struct FairSearch {
    int rounds = 0;      // times line logic was run on the field
    bool found = false;  // false: the time passed and the field drawn is the one played
};

// A new random field of columns x rows as CreateField (generate) makes it, then changed where
// line logic stalls (its black count kept within 1 % of the cells of the aim) until line logic
// decides every cell or `searchTime` has passed.
FairSearch CreateFairField(int columns, int rows,
                           std::chrono::milliseconds searchTime = kFairSearchTime);
