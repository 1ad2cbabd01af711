// FieldLayout: the pixel geometry of the game screen for the live field.
#pragma once

#include <cstdint>

#include "input/border.h"
#include "input/rect.h"

// Pitch of the cell grid; a cell's square is 15 x 15 inside a one-pixel bevel.
inline constexpr int16_t kCellSize = 18;
// Clue space per possible run of a line: a row clue is 22 pixels wide, a column clue 10 high.
inline constexpr int kRowClueWidth = 22;
inline constexpr int kColumnClueHeight = 10;
// Fixed margins right of and below the grid (numbers, frame).
inline constexpr int kRightMargin = 30;
inline constexpr int kBottomMargin = 12;

// Indices of the game screen's hot areas.
enum HotArea : int16_t {
    AreaNone = -1,
    AreaField = 0,
    AreaStop = 1,
    AreaEnd = 2,
    AreaColumnBox = 3,
    AreaRowBox = 4,
    AreaSave = 5,
};
inline constexpr int16_t kHotAreaCount = 6;

struct FieldLayout {
    int16_t areaLeft = 0, areaTop = 0;  // top-left of the clue area
    int16_t fieldLeft = 0, fieldTop = 0;
    int16_t fieldRight = 0, fieldBottom = 0;
    int16_t frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
    oBorder hotAreas{kHotAreaCount};
    // The cell under the mouse (may lie outside the grid), its top-left pixel, and the pixel
    // of the cell the previous pass saw.
    int16_t cursorColumn = 0, cursorRow = 0;
    int16_t cursorX = 0, cursorY = 0;
    int16_t previousX = 0, previousY = 0;
    // The row/column highlight is on the screen at (previousX, previousY).
    bool highlightShown = false;
};

extern FieldLayout fieldLayout;

// Clue area and grid corner for the live field on the open screen.
void ComputeLayout();
// The rectangle of one of the hot areas.
Rect HotAreaRect(int16_t index);
// Whether a columns x rows field can be laid out on a width x height screen.
bool FieldFitsScreen(int columns, int rows, int width, int height);
