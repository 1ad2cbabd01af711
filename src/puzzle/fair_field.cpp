// Fair fields: the generator's field, then changed where line logic stalls.
#include "puzzle/fair_field.h"

#include <random>

#include "files/game_settings.h"
#include "files/random.h"
#include "puzzle/fair_picture.h"
#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_field.h"

// Works on a row-by-row copy of the drawn solution, so the shared puzzleField changes only once
// the repair succeeds.
uint8_t fairFields = 0;

FairSearch CreateFairField(int columns, int rows, std::chrono::milliseconds searchTime) {
    // Taken before the draw, so drawing time counts against searchTime too.
    const auto deadline = std::chrono::steady_clock::now() + searchTime;
    CreateField(columns, rows, true);
    Picture picture{columns, rows, std::vector<uint8_t>(static_cast<size_t>(columns) * rows)};
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // The solution is indexed column first, the picture row by row: with 10 columns,
            // column 3 of row 2 is cell 23.
            picture.cells[static_cast<size_t>(row) * columns + column] =
                puzzleField.solution[column][row];
        }
    }
    // Seeded from the program's generator after the draw, so a fixed clock repeats the field.
    std::mt19937 random(static_cast<unsigned>(Random()) << 15 | static_cast<unsigned>(Random()));
    // For 150 cells at 60 percent the range is 89 to 91 black. Line logic runs at least once, even
    // past the deadline.
    const FairRepair repair = MakePictureFair(
        picture, FairBlackCount(columns * rows, gameSettings.percent), random, deadline);
    // On a timeout the half-changed picture is dropped, and puzzleField keeps the draw.
    if (repair.fair) {
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                puzzleField.solution[column][row] =
                    picture.cells[static_cast<size_t>(row) * columns + column];
            }
        }
    }
    return {repair.rounds, repair.fair};
}
