// Importing text puzzles: read, solved, then set up as a map.
#include "puzzle/puzzle_import.h"

#include "files/game_settings.h"
#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_text_files.h"

namespace {

void StartAsMap(const Picture& picture) {
    gameSettings.columns = static_cast<int16_t>(picture.columns);
    gameSettings.rows = static_cast<int16_t>(picture.rows);
    CreateField(picture.columns, picture.rows, false);
    for (int column = 0; column < picture.columns; ++column) {
        for (int row = 0; row < picture.rows; ++row) {
            puzzleField.solution[column][row] = picture.Black(column, row) ? 1 : 0;
        }
    }
    FillField(false);
}

}  // namespace

ImportReport StartTextPuzzle(const TextPuzzle& puzzle) {
    const SolveReport report = SolveNonogram(puzzle.clues, kImportSolveTime);
    if (report.outcome == SolveOutcome::NoSolution) return {ImportResult::NoSolution, false};
    // The file's own picture is the one to play when it gives one; the solver's otherwise.
    if (report.outcome == SolveOutcome::GaveUp && !puzzle.goal) {
        return {ImportResult::NotSolvedInTime, false};
    }
    StartAsMap(puzzle.goal ? *puzzle.goal : report.solution);
    return {ImportResult::Loaded, report.outcome == SolveOutcome::Several};
}
