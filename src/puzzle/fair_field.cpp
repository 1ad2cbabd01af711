// Fair fields: the generator's fields in turn until line logic decides every cell of one.
#include "puzzle/fair_field.h"

#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_field.h"

uint8_t fairFields = 0;

FairSearch CreateFairField(std::chrono::milliseconds searchTime) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + searchTime;
    CreateField(true);
    FairSearch search{1, SolvableByLineLogic(CluesOfField())};
    while (!search.found && Clock::now() < deadline) {
        DrawNextSolution();
        ++search.fieldsDrawn;
        search.found = SolvableByLineLogic(CluesOfField());
    }
    return search;
}
