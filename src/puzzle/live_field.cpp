// The live field made new: blank or random for a new game, or as a file was read.
#include "files/game_settings.h"
#include "files/random.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"

namespace {

// The black-cell rule: black with a chance of `percent` in a hundred.
uint8_t RandomSolutionCell() {
    const int chance = RandomBelow(100);
    return chance < gameSettings.percent ? 1 : 0;
}

}  // namespace

void CreateField(int columns, int rows, bool generate) {
    DiscardField();
    puzzleField = BlankField(columns, rows);
    if (generate) FillField(true);
}

void FillField(bool randomize) {
    SeedRandomFromClock();
    for (int column = 0; column < puzzleField.columnCount; ++column) {
        for (int row = 0; row < puzzleField.rowCount; ++row) {
            if (editorMode) {
                puzzleField.marks[column][row] = MarkWhite;
                puzzleField.solution[column][row] = 0;
            } else {
                puzzleField.marks[column][row] = MarkNone;
            }
            if (randomize) puzzleField.solution[column][row] = RandomSolutionCell();
        }
    }
}

void DrawNextSolution() {
    for (auto& column : puzzleField.solution) {
        for (uint8_t& cell : column) cell = RandomSolutionCell();
    }
}

void UseReadField(PuzzleFileRead&& read) {
    DiscardField();
    puzzleField = std::move(read.field);
    if (read.map && read.result == LoadOk) FillField(false);
}
