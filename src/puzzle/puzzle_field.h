// The live puzzle: solution and marks column by column, clues, and the game flags.
#pragma once

#include <cstdint>
#include <vector>

enum CellMark : int16_t { MarkNone = 0, MarkWhite = 1, MarkBlack = 2 };

struct PuzzleField {
    int16_t columnCount = 0;
    int16_t rowCount = 0;
    // solution[column][row]: 1 black, 0 white.
    std::vector<std::vector<uint8_t>> solution;
    // marks[column][row].
    std::vector<std::vector<CellMark>> marks;
    uint8_t exists = 0;
    int16_t moveCount = 0;
    int16_t wrongCount = 0;
};

extern PuzzleField puzzleField;

// The game flags (0 or 1): what the screens of a visit read. What a visit plays is its
// request (PlayRequest), not a flag.
extern uint8_t editorMode;
extern uint8_t hintsOn;
extern uint8_t rewardKept;  // 1 at program start

// Run lengths of the black cells of one line, first cell first.
using ClueLine = std::vector<int16_t>;

enum class LineKind { Row, Column };
enum class LineStatus { Incomplete, CompleteRight, CompleteWrong };

// A field of columns x rows, all white and unmarked, its counters 0. Without memory for it,
// std::bad_alloc: whoever owns the screen ends the program.
PuzzleField BlankField(int columns, int rows);
// A new live field of columns x rows; with generate, a random solution and no marks. Without
// memory for it, std::bad_alloc, the old field discarded.
void CreateField(int columns, int rows, bool generate);
void DiscardField();
// Resets every mark (all white in the editor) and with randomize draws a new solution.
void FillField(bool randomize);
// Draws another random solution from the generator as it stands, without seeding it again.
void DrawNextSolution();
bool MarkIsRight(int column, int row);
bool AllCellsMarked();
bool AllMarksCorrect();
LineStatus LineState(LineKind kind, int index);
ClueLine ComputeClueLine(LineKind kind, int index);
