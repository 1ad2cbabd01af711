// The game screen's geometry: the clue area and the grid corner, centred on the screen.
#include "game/field_layout.h"

#include "graphics/graph.h"
#include "puzzle/puzzle_field.h"

FieldLayout fieldLayout;

namespace {
// The corner left of the column clues and above the row clues holds "End" and the two boxes.
constexpr int kCornerWidth = 150;
constexpr int kCornerHeight = 80;
}  // namespace

void ComputeLayout() {
    const int columns = puzzleField.columnCount;
    const int rows = puzzleField.rowCount;
    const int rowClues = kRowClueWidth * ((columns + 1) / 2);
    const int columnClues = kColumnClueHeight * ((rows + 1) / 2);
    FieldLayout& l = fieldLayout;
    l.areaLeft =
        static_cast<int16_t>((getmaxx() - kCellSize * columns - kRightMargin - rowClues) / 2);
    l.areaTop =
        static_cast<int16_t>((getmaxy() - kCellSize * rows - kBottomMargin - columnClues) / 2);
    l.fieldLeft = static_cast<int16_t>(l.areaLeft + rowClues);
    l.fieldTop = static_cast<int16_t>(l.areaTop + columnClues);
    if (l.fieldLeft - l.areaLeft < kCornerWidth) l.areaLeft = l.fieldLeft - kCornerWidth;
    if (l.fieldTop - l.areaTop < kCornerHeight) l.areaTop = l.fieldTop - kCornerHeight;
}

Rect HotAreaRect(int16_t index) {
    Rect r;
    fieldLayout.hotAreas.Get(index, &r.left, &r.top, &r.right, &r.bottom);
    return r;
}

bool FieldFitsScreen(int columns, int rows, int width, int height) {
    if (columns < 1 || rows < 1) return false;
    // (n + 1) / 2 is the most runs a line of n cells can hold.
    const int needWidth = kCellSize * columns + kRowClueWidth * ((columns + 1) / 2) + kRightMargin;
    const int needHeight = kCellSize * rows + kColumnClueHeight * ((rows + 1) / 2) + kBottomMargin;
    return needWidth < width && needHeight < height;
}
