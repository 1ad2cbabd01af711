// The live puzzle: creation, the generator, judging marks, clues and the screen-fit rule.
#include "game/puzzle_field.h"

#include <cstdlib>
#include <new>

#include "files/game_settings.h"
#include "game/field_layout.h"
#include "graphics/graph.h"
#include "platform/random.h"

// Holds the one live puzzle and the flags around it, and answers questions about it. CreateField
// sizes two grids indexed column first, marks for the player's answers and solution for the truth;
// FillField then resets or randomizes them. The judging functions compare the two grids cell by
// cell, while the clues are computed from the solution alone. Cell access is not range-checked, so
// a field must exist and indices must lie within its counts.
PuzzleField puzzleField;

uint8_t editorMode = 0;
uint8_t loadedFromFile = 0;
uint8_t newGameRequested = 0;
uint8_t hintsOn = 0;
uint8_t rewardKept = 1;

namespace {

constexpr int kNoMemoryExitStatus = 255;

int LineLength(LineKind kind) {
    return kind == LineKind::Row ? puzzleField.columnCount : puzzleField.rowCount;
}

// Column and row of cell `position` along line `index`.
void CellOfLine(LineKind kind, int index, int position, int& column, int& row) {
    if (kind == LineKind::Row) {
        column = position;
        row = index;
    } else {
        column = index;
        row = position;
    }
}

// The black-cell rule: black with a chance of `percent` in a hundred.
uint8_t RandomSolutionCell() {
    const int chance = RandomBelow(100);
    // The comparison is strict: with percent at 30, draws 0 to 29 give black and 30 gives white.
    return chance < gameSettings.percent ? 1 : 0;
}

}  // namespace

void CreateField(bool generate) {
    // Must come first, because it also zeroes the move and wrong counts of the field being
    // replaced.
    DiscardField();
    puzzleField.columnCount = gameSettings.columns;
    puzzleField.rowCount = gameSettings.rows;
    try {
        puzzleField.marks.assign(puzzleField.columnCount,
                                 std::vector<CellMark>(puzzleField.rowCount, MarkNone));
        puzzleField.solution.assign(puzzleField.columnCount,
                                    std::vector<uint8_t>(puzzleField.rowCount, 0));
    } catch (const std::bad_alloc&) {
        closegraph();
        std::exit(kNoMemoryExitStatus);
    }
    if (generate) FillField(true);
    // Set only once both grids are complete, since DiscardField does nothing while this is 0.
    puzzleField.exists = 1;
}

void DiscardField() {
    if (!puzzleField.exists) return;
    puzzleField.marks.clear();
    puzzleField.solution.clear();
    puzzleField.exists = 0;
    puzzleField.moveCount = 0;
    puzzleField.wrongCount = 0;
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
            // Runs after the reset, so a random value replaces the editor's white; without
            // randomize, a solution outside the editor is left as it was.
            if (randomize) puzzleField.solution[column][row] = RandomSolutionCell();
        }
    }
}

// Unlike FillField, it neither reseeds the generator nor touches the marks, so repeated calls
// continue one random sequence.
void DrawNextSolution() {
    for (auto& column : puzzleField.solution) {
        for (uint8_t& cell : column) cell = RandomSolutionCell();
    }
}

// An unmarked cell is not right, whatever its solution, so AllMarksCorrect also fails on an
// unfinished field.
bool MarkIsRight(int column, int row) {
    const CellMark mark = puzzleField.marks[column][row];
    const bool black = puzzleField.solution[column][row] != 0;
    return (mark == MarkBlack && black) || (mark == MarkWhite && !black);
}

bool AllCellsMarked() {
    for (const auto& column : puzzleField.marks) {
        for (CellMark mark : column) {
            if (mark == MarkNone) return false;
        }
    }
    return true;
}

bool AllMarksCorrect() {
    for (int column = 0; column < puzzleField.columnCount; ++column) {
        for (int row = 0; row < puzzleField.rowCount; ++row) {
            if (!MarkIsRight(column, row)) return false;
        }
    }
    return true;
}

LineStatus LineState(LineKind kind, int index) {
    bool right = true;
    for (int position = 0; position < LineLength(kind); ++position) {
        int column = 0, row = 0;
        CellOfLine(kind, index, position, column, row);
        if (puzzleField.marks[column][row] == MarkNone) return LineStatus::Incomplete;
        // The scan goes on after a wrong mark, because a later unmarked cell must still make the
        // line Incomplete.
        if (!MarkIsRight(column, row)) right = false;
    }
    return right ? LineStatus::CompleteRight : LineStatus::CompleteWrong;
}

ClueLine ComputeClueLine(LineKind kind, int index) {
    ClueLine clue;
    int16_t run = 0;
    for (int position = 0; position < LineLength(kind); ++position) {
        int column = 0, row = 0;
        CellOfLine(kind, index, position, column, row);
        if (puzzleField.solution[column][row]) {
            ++run;
        } else if (run > 0) {
            clue.push_back(run);
            run = 0;
        }
    }
    // Closes a run that reaches the line's end: black, black, white, black gives 2, 1. An
    // all-white line gives an empty clue.
    if (run > 0) clue.push_back(run);
    return clue;
}

bool FieldFitsScreen(int columns, int rows, int width, int height) {
    if (columns < 1 || rows < 1) return false;
    // (n + 1) / 2 is the most runs a line of n cells can hold.
    const int needWidth = kCellSize * columns + kRowClueWidth * ((columns + 1) / 2) + kRightMargin;
    const int needHeight = kCellSize * rows + kColumnClueHeight * ((rows + 1) / 2) + kBottomMargin;
    return needWidth < width && needHeight < height;
}
