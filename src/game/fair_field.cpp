// Fair fields: the generator's fields in turn until line logic decides every cell of one.
#include "game/fair_field.h"

#include "game/nonogram_solver.h"
#include "game/puzzle_field.h"

uint8_t fairFields = 0;

int CreateFairField(std::chrono::milliseconds searchTime) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + searchTime;
    CreateField(true);
    int drawn = 1;
    while (!SolvableByLineLogic(CluesOfField()) && Clock::now() < deadline) {
        DrawNextSolution();
        ++drawn;
    }
    return drawn;
}
