// The live puzzle: blank fields, judging marks and clues.
#include "puzzle/puzzle_field.h"

// Holds the one live field and answers questions about it. Marks are judged cell by cell against
// the solution, and line states and clues are worked out anew at each call, so nothing here needs
// updating when a cell changes. Both grids are indexed column first; LineLength and CellOfLine
// hide this, letting one loop serve rows and columns. The queries don't look at the exists flag,
// so callers asking about a cell or line must have a field in place.
PuzzleField puzzleField;

uint8_t editorMode = 0;
uint8_t hintsOn = 0;
uint8_t rewardKept = 1;

namespace {

int LineLength(LineKind kind) {
    // A row has one cell per column: in a 10 x 5 field a row is 10 long and a column 5.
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

}  // namespace

PuzzleField BlankField(int columns, int rows) {
    PuzzleField field;
    field.columnCount = static_cast<int16_t>(columns);
    field.rowCount = static_cast<int16_t>(rows);
    field.marks.assign(columns, std::vector<CellMark>(rows, MarkNone));
    field.solution.assign(columns, std::vector<uint8_t>(rows, 0));
    field.exists = 1;
    return field;
}

void DiscardField() {
    if (!puzzleField.exists) return;
    puzzleField.marks.clear();
    puzzleField.solution.clear();
    puzzleField.exists = 0;
    puzzleField.moveCount = 0;
    puzzleField.wrongCount = 0;
}

bool MarkIsRight(int column, int row) {
    const CellMark mark = puzzleField.marks[column][row];
    const bool black = puzzleField.solution[column][row] != 0;
    return (mark == MarkBlack && black) || (mark == MarkWhite && !black);
}

// With no columns, as after DiscardField, this is true.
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
        // An unmarked cell outranks a wrong mark, so the scan goes on after a wrong one and
        // CompleteWrong is reported for full lines only.
        if (puzzleField.marks[column][row] == MarkNone) return LineStatus::Incomplete;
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
    // A run touching the line's end has no white cell to close it: cells 1 1 0 1 push 2 in the
    // loop and 1 here.
    if (run > 0) clue.push_back(run);
    return clue;
}
