// Fair fields: random fields drawn again until line logic alone solves one.
#pragma once

#include <chrono>
#include <cstdint>

// Set by the "-fair" switch; 0 draws every field as the original did.
extern uint8_t fairFields;

// How long a new game may look for a fair field before it takes the last one drawn.
inline constexpr std::chrono::milliseconds kFairSearchTime{1000};

// A new random field as CreateField (generate) makes it, then further fields drawn on from the
// same sequence while line logic cannot solve the last, until `searchTime` has passed.
// Returns the number of fields drawn.
int CreateFairField(std::chrono::milliseconds searchTime = kFairSearchTime);
