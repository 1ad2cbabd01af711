// The end-of-game results: verdict, moves, grade, the guarded reward and the fireworks.
#pragma once

#include <cstdint>

// Grade 0, 1 or 2 of a correct game's score (moves less four per wrong move).
int16_t GradeForScore(int score);

// Shown when "End" is pressed on a fully marked field; returns after the player's click.
void ShowResults();
