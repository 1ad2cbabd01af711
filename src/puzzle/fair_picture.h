// Fair pictures: a random picture changed where line logic stalls until line logic alone
// decides every cell, its black count kept near the generator's aim.
#pragma once

#include <chrono>
#include <random>

#include "puzzle/nonogram_solver.h"

// The black counts a fair picture of `cells` cells may have at `percent` black: within 1 % of
// the cells of what the generator aims for (the nearest whole counts where no count is).
struct BlackCountRange {
    int low = 0;
    int high = 0;
};
BlackCountRange FairBlackCount(int cells, int percent);

struct FairRepair {
    bool fair = false;  // line logic decides every cell and the black count is in range
    int rounds = 0;     // times line logic was run
};

// Changes cells of `picture` where line logic stalls, moving its black count into `range`,
// until line logic decides every cell (so the picture is unique) or `deadline` passes.
FairRepair MakePictureFair(Picture& picture, BlackCountRange range, std::mt19937& random,
                           std::chrono::steady_clock::time_point deadline);
