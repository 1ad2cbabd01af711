// The game screen: background, frame, clues, grid, buttons, and the pieces redrawn in play.
#include "game/game_screen.h"

#include <string>

#include "files/date_time.h"
#include "files/game_settings.h"
#include "files/random.h"
#include "files/text_table.h"
#include "game/field_layout.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/rect.h"
#include "platform/platform.h"
#include "ui/drawing.h"

namespace {

// The graphics layer ignores the pattern; the background comes out solid.
constexpr int16_t kBackgroundPattern = 8;

constexpr int kStarCount = 800;
constexpr int16_t kStarFirstColor = 24;  // the grey ramp, then coloured stars
constexpr int kGreyStarColors = 8;
constexpr int kAllStarColors = 16;

constexpr int16_t kFrameTileWidth = 15;   // top edge tile of the long frame set
constexpr int16_t kFrameTileHeight = 15;  // left edge tile
constexpr int16_t kSpeckleLow = 28, kSpeckleHigh = 30;

constexpr int16_t kColorMapCreation = 53;
constexpr int16_t kColorGrid = 8;
constexpr int16_t kColorClueShadow = 30;
constexpr int16_t kColorClue = 228;
constexpr int16_t kColorCorner = 110;
constexpr int16_t kColorCornerLight = 30, kColorCornerDark = 26;
constexpr int16_t kColorCornerSideA = 28, kColorCornerSideB = 27;
constexpr int16_t kColorLabels = 4;
constexpr int16_t kColorButtonFace = 26;
constexpr int16_t kColorButtonLight = 28, kColorButtonDark = 24;
constexpr int16_t kColorButtonCaption = 8;
constexpr int16_t kColorEndReady = 15;
constexpr int16_t kColorBoxes = 4;
constexpr int16_t kColorBoxNumbers = 65;
constexpr int16_t kColorLineRight = 34;
constexpr int16_t kColorLineWrong = 41;

constexpr int16_t kColorMarkNone = 7;
constexpr int16_t kColorMarkBlack = 0;
constexpr int16_t kColorMarkWhite = 15;
constexpr int16_t kColorCellLight = 29, kColorCellDark = 26;

void SetArea(HotArea index, int left, int top, int right, int bottom) {
    fieldLayout.hotAreas.Set(index, static_cast<int16_t>(left), static_cast<int16_t>(top),
                             static_cast<int16_t>(right), static_cast<int16_t>(bottom));
}

// Each star takes three numbers: the third gives x, the second y, the first the colour. They go
// into named variables because C++ leaves the order in which arguments are evaluated open, and
// calling Random inside putpixel could swap them between compilers. The products are computed as
// int, so they do not overflow 16 bits before the division.
void DrawStars(int16_t width, int16_t height) {
    for (int i = 0; i < kStarCount; ++i) {
        const int16_t r1 = Random();
        const int16_t r2 = Random();
        const int16_t r3 = Random();
        putpixel(static_cast<int16_t>(width * r3 / kRandomRange),
                 static_cast<int16_t>(height * r2 / kRandomRange), StarColor(r1));
    }
}

// Growing by the remainder (not up to the next tile) is kept as the old program had it: for
// some sizes the edge tiles still stop short of a corner and leave a strip of background.
void AdjustFrame() {
    // With frameLeft 9 and frameRight 619 the width is (619 - 9 - 5) = 605, which is 40 tiles of
    // 15 and 5 over, so frameRight becomes 624. The remainder is at most 14, a bound the speckled
    // strips in DrawGameScreen depend on.
    FieldLayout& l = fieldLayout;
    int16_t r = static_cast<int16_t>((l.frameRight - l.frameLeft - 5) % kFrameTileWidth);
    if (r > 0) l.frameRight += r;
    r = static_cast<int16_t>((l.frameBottom - l.frameTop) % kFrameTileHeight);
    if (r > 0) l.frameBottom += r;
}

void DrawGridAndCoordinates() {
    const FieldLayout& l = fieldLayout;
    settextstyle(kFontDigits, kHorizontal, 1);
    settextjustify(kJustifyCentre, kJustifyTop);
    // The loops run to the count inclusive: n cells have n + 1 bounding lines, numbered 0 to n.
    // The lines start at the clue area's edge rather than the grid's, so they also divide the
    // clues of neighbouring lines.
    for (int i = 0; i <= puzzleField.columnCount; ++i) {
        const int x = kCellSize * i + l.fieldLeft;
        setcolor(kColorGrid);
        Line(x, l.areaTop, x, l.fieldBottom);
        setcolor(gameSettings.colorNumbers);
        Text(x, l.fieldBottom + 4, std::to_string(i));
    }
    settextjustify(kJustifyLeft, 1);
    for (int j = 0; j <= puzzleField.rowCount; ++j) {
        const int y = kCellSize * j + l.fieldTop;
        setcolor(kColorGrid);
        Line(l.areaLeft, y, l.fieldRight, y);
        setcolor(gameSettings.colorNumbers);
        Text(l.fieldRight + 4, y, std::to_string(j));
    }
}

// One clue number with its shadow, drawn at the shadow's place.
void DrawClueNumber(int x, int y, int run) {
    // The shadow goes first, so that the number itself, one pixel up and to the left, lies on top
    // of it.
    const std::string s = std::to_string(run);
    setcolor(kColorClueShadow);
    Text(x, y, s);
    setcolor(kColorClue);
    Text(x - 1, y - 1, s);
}

// The last run of a line stands nearest the grid, and is drawn first.
void DrawClues() {
    const FieldLayout& l = fieldLayout;
    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyBottom);
    for (int i = 0; i < puzzleField.columnCount; ++i) {
        // `k` counts places outwards from the grid. For the runs 3, 1, 2 the 2 stands at fieldTop
        // - 1, the 1 at fieldTop - 11 and the 3 at fieldTop - 21. ComputeLayout reserves (rows +
        // 1) / 2 such places, the most runs a column can hold, so no clue leaves the area.
        const ClueLine clue = ComputeClueLine(LineKind::Column, i);
        const int x = kCellSize * i + l.fieldLeft;
        int k = 0;
        for (auto run = clue.rbegin(); run != clue.rend(); ++run, ++k)
            DrawClueNumber(x + 3, l.fieldTop - 1 - kColumnClueHeight * k, *run);
    }
    // Row clues are anchored at their right edge, so one- and two-digit numbers line up on the
    // side towards the grid; each further run moves 22 pixels left.
    settextjustify(kJustifyRight, kJustifyTop);
    for (int j = 0; j < puzzleField.rowCount; ++j) {
        const ClueLine clue = ComputeClueLine(LineKind::Row, j);
        const int y = kCellSize * j + l.fieldTop;
        int k = 0;
        for (auto run = clue.rbegin(); run != clue.rend(); ++run, ++k)
            DrawClueNumber(l.fieldLeft - 1 - kRowClueWidth * k, y + 3, *run);
    }
}

// Stop and Save have fixed places at the top left of the screen, while the other areas hang from
// the grid corner, so the field's four edges must be set before this runs. The two boxes and End
// reach at most 81 pixels left of the grid and 51 above it, within the 150 x 80 corner that
// ComputeLayout guarantees. Labels, buttons, the day picture and the clock all take their places
// from these rectangles.
void SetHotAreas() {
    const FieldLayout& l = fieldLayout;
    SetArea(AreaField, l.fieldLeft, l.fieldTop, l.fieldRight, l.fieldBottom);
    SetArea(AreaStop, 15, 5, 60, 25);
    SetArea(AreaEnd, l.fieldLeft - 50, l.fieldTop - 25, l.fieldLeft - 5, l.fieldTop - 5);
    SetArea(AreaColumnBox, l.fieldLeft - 38, l.fieldTop - 51, l.fieldLeft - 1, l.fieldTop - 26);
    SetArea(AreaRowBox, l.fieldLeft - 81, l.fieldTop - 30, l.fieldLeft - 52, l.fieldTop - 1);
    SetArea(AreaSave, 15, 40, 95, 60);
}

// The sunken box in the corner above the row clues and left of the column clues.
void DrawCornerBox() {
    // Must follow DrawGridAndCoordinates: the outer edges at fieldLeft and fieldTop run over the
    // parts of the first grid lines that pass through the clue area.
    const FieldLayout& l = fieldLayout;
    setfillstyle(kSolidFill, kColorCorner);
    Bar(l.areaLeft, l.areaTop, l.fieldLeft - 1, l.fieldTop - 1);
    setcolor(kColorCornerLight);
    Line(l.areaLeft, l.fieldTop - 1, l.fieldLeft - 1, l.fieldTop - 1);
    Line(l.areaLeft - 1, l.areaTop - 1, l.fieldLeft, l.areaTop - 1);
    setcolor(kColorCornerDark);
    Line(l.areaLeft - 1, l.fieldTop, l.fieldLeft - 1, l.fieldTop);
    Line(l.areaLeft, l.areaTop, l.fieldLeft - 1, l.areaTop);
    setcolor(kColorCornerSideA);
    Line(l.fieldLeft - 1, l.areaTop, l.fieldLeft - 1, l.fieldTop - 1);
    Line(l.areaLeft - 1, l.areaTop, l.areaLeft - 1, l.fieldTop);
    setcolor(kColorCornerSideB);
    Line(l.fieldLeft, l.areaTop, l.fieldLeft, l.fieldTop - 1);
    Line(l.areaLeft, l.areaTop + 1, l.areaLeft, l.fieldTop - 1);
}

void DrawLabels() {
    const Rect column = HotAreaRect(AreaColumnBox);
    const Rect row = HotAreaRect(AreaRowBox);
    setcolor(kColorLabels);
    // Right-justified at box.left + 2, each label stands to the left of its box and ends just at
    // the box's edge.
    settextjustify(kJustifyRight, kJustifyTop);
    Text(column.left + 2, column.top + 8, textTable.columnLabel);
    Text(row.left + 2, row.top + 8, textTable.rowLabel);
}

void DrawButtons() {
    // The two arrays are matched by position, and the loop's 3 is their common length; a new
    // button needs all three changed.
    const HotArea buttons[] = {AreaStop, AreaEnd, AreaSave};
    const char* captions[] = {textTable.stop, textTable.end, textTable.save};
    for (int b = 0; b < 3; ++b) {
        const Rect r = HotAreaRect(buttons[b]);
        setfillstyle(kSolidFill, kColorButtonFace);
        Bar(r.left, r.top, r.right, r.bottom);
        DrawButtonRaised(buttons[b]);
        setcolor(kColorButtonCaption);
        DrawCenteredText(r, captions[b]);
    }
}

// The one-pixel bevel around the cell's square.
Rect CellBevel(int column, int row) {
    // The pitch is 18, and the bevel takes pixels 1 to 17, leaving the grid lines at 0 and 18
    // untouched. With fieldLeft 200, column 2 starts at 236, its bevel spans 237 to 253, and the
    // next grid line is at 254.
    const int x = kCellSize * column + fieldLayout.fieldLeft;
    const int y = kCellSize * row + fieldLayout.fieldTop;
    return Rect{static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1),
                static_cast<int16_t>(x + 17), static_cast<int16_t>(y + 17)};
}

// The lines of the highlight at the cell pixel (x, y) in the given colours.
void DrawHighlightLines(int x, int y, int16_t edgeColor, int16_t shadowColor) {
    // Drawing and erasing share this code and differ only in the colours passed. longHighlight is
    // read both times, so if it were switched off while a highlight is shown, the long lines would
    // stay on the screen.
    const FieldLayout& l = fieldLayout;
    setcolor(edgeColor);
    Line(x + 1, l.fieldTop - 1, x + 17, l.fieldTop - 1);
    Line(l.fieldLeft - 1, y + 1, l.fieldLeft - 1, y + 17);
    if (gameSettings.longHighlight) {
        Line(x + 1, l.areaTop + 1, x + 1, l.fieldTop - 1);
        Line(x + 17, l.areaTop + 1, x + 17, l.fieldTop - 1);
        Line(l.areaLeft + 1, y + 1, l.fieldLeft - 1, y + 1);
        Line(l.areaLeft + 1, y + 17, l.fieldLeft - 1, y + 17);
    }
    setcolor(shadowColor);
    Line(x + 1, l.fieldBottom + 1, x + 17, l.fieldBottom + 1);
    Line(l.fieldRight + 1, y + 1, l.fieldRight + 1, y + 17);
}

}  // namespace

// For r from 0 up to, but not including, kRandomRange the quotient runs from 0 to colors - 1,
// which gives colours 24 to 31 for grey stars and 24 to 39 for the full set.
int16_t StarColor(int16_t r) {
    const int colors = gameSettings.bwStars ? kGreyStarColors : kAllStarColors;
    return static_cast<int16_t>(kStarFirstColor + colors * r / kRandomRange);
}

// Draws from the back forwards, each step covering part of the one before: background, stars,
// frame, empty field, grid, clues, corner, buttons, cells. The geometry comes first because
// everything after it reads fieldLayout.
void DrawGameScreen() {
    ComputeLayout();
    FieldLayout& l = fieldLayout;
    const int16_t width = getmaxx();
    const int16_t height = getmaxy();
    const PuzzleField& f = puzzleField;

    // ComputeLayout gives only the top-left corners; the far edges follow from the field's size.
    // With fieldLeft 234 and 20 columns, fieldRight is 594 and frameRight 619 before AdjustFrame
    // widens it.
    l.fieldRight = static_cast<int16_t>(kCellSize * f.columnCount + l.fieldLeft);
    l.fieldBottom = static_cast<int16_t>(kCellSize * f.rowCount + l.fieldTop);
    l.frameLeft = static_cast<int16_t>(l.areaLeft - 5);
    l.frameTop = static_cast<int16_t>(l.areaTop - 5);
    l.frameRight = static_cast<int16_t>(l.fieldRight + 25);
    l.frameBottom = static_cast<int16_t>(l.fieldBottom + 17);
    AdjustFrame();
    // The old program kept this from the previous visit and erased a stale highlight.
    l.highlightShown = false;

    cleardevice();
    setfillstyle(kBackgroundPattern, gameSettings.colorGameBackground);
    bar(0, 0, width, height);
    DrawStars(width, height);

    // Two strips along the bottom and the right, behind the coordinate numbers. They begin inside
    // the field, 18 pixels above its bottom and 25 left of its right edge, less what AdjustFrame
    // added. As that is at most 14, no gap opens between strip and field, and the field's own bar
    // then covers the overlap.
    FillSpeckled(static_cast<int16_t>(l.frameLeft + 5), static_cast<int16_t>(l.frameBottom - 35),
                 static_cast<int16_t>(l.frameRight - 5), static_cast<int16_t>(l.frameBottom - 5),
                 kSpeckleLow, kSpeckleHigh);
    FillSpeckled(static_cast<int16_t>(l.frameRight - 50), static_cast<int16_t>(l.frameTop + 5),
                 static_cast<int16_t>(l.frameRight - 5), static_cast<int16_t>(l.frameBottom - 5),
                 kSpeckleLow, kSpeckleHigh);
    DrawBitmapFrameSet(l.frameLeft, l.frameTop, l.frameRight, l.frameBottom, kFrameLong);

    if (editorMode) {
        setcolor(kColorMapCreation);
        settextstyle(kFontLarge, kHorizontal, 1);
        settextjustify(kJustifyLeft, kJustifyTop);
        outtextxy(100, 2, textTable.mapCreation);
    }

    setfillstyle(kSolidFill, gameSettings.colorEmptyField);
    bar(l.areaLeft, l.areaTop, l.fieldRight, l.fieldBottom);
    setcolor(gameSettings.colorNumbers);
    // These two lines lie where DrawHighlightLines puts its `shadowColor` lines, which is why
    // UpdateHighlight erases those with colorNumbers and not with the empty field's colour.
    Line(l.fieldRight + 1, l.fieldTop, l.fieldRight + 1, l.fieldBottom + 1);
    Line(l.fieldLeft, l.fieldBottom + 1, l.fieldRight + 1, l.fieldBottom + 1);

    DrawGridAndCoordinates();
    DrawClues();
    // Has to come before DrawLabels, DrawButtons and DrawDayPicture, which look up their
    // rectangles here.
    SetHotAreas();
    DrawBitmapFrameSet(0, 0, width, height, kFrameSmall);
    DrawCornerBox();
    DrawLabels();
    DrawButtons();
    DrawDayPicture();
    const Rect save = HotAreaRect(AreaSave);
    Picture(kPictureUnderSave).Draw(save.left, static_cast<int16_t>(save.bottom + 10));

    for (int i = 0; i < f.columnCount; ++i)
        for (int j = 0; j < f.rowCount; ++j) DrawCell(i, j);
    // The state rectangles lie on the grid lines, so they are drawn after the grid. Neighbouring
    // lines share an edge, and the one drawn later gives it its colour. `cleared` is false because
    // the fresh grid already has the colour of an incomplete line.
    if (gameSettings.lineHints) {
        for (int i = 0; i < f.columnCount; ++i) DrawLineState(LineKind::Column, i, false);
        for (int j = 0; j < f.rowCount; ++j) DrawLineState(LineKind::Row, j, false);
    }
}

void DrawCell(int column, int row) {
    const int x = kCellSize * column + fieldLayout.fieldLeft;
    const int y = kCellSize * row + fieldLayout.fieldTop;
    const CellMark mark = puzzleField.marks[column][row];
    const int16_t color = mark == MarkNone    ? kColorMarkNone
                          : mark == MarkBlack ? kColorMarkBlack
                                              : kColorMarkWhite;
    // The mark fills pixels 2 to 16 of the cell, the 15 x 15 square inside the bevel. A hint
    // picture starts at pixel 1, on the bevel itself, so the bevel is drawn last.
    setfillstyle(kSolidFill, color);
    Bar(x + 2, y + 2, x + 16, y + 16);
    if (mark != MarkNone && hintsOn) {
        Picture(MarkIsRight(column, row) ? kPictureRightMark : kPictureWrongMark)
            .Draw(static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1));
    }
    const Rect bevel = CellBevel(column, row);
    DrawFrame(&bevel, kColorCellLight, kColorCellDark, 1, kRingsRaised);
}

// The same bevel with its light and dark colours exchanged; the inside of the cell is not
// repainted. DrawCell brings the raised look back.
void DrawCellPressed(int column, int row) {
    const Rect bevel = CellBevel(column, row);
    DrawFrame(&bevel, kColorCellDark, kColorCellLight, 1, kRingsRaised);
}

// Takes the button's colours in the opposite order to DrawButtonRaised, which restores it. Neither
// repaints the face or the caption.
void DrawButtonPressed(HotArea button) {
    const Rect r = HotAreaRect(button);
    DrawFrame(&r, kColorButtonDark, kColorButtonLight, 2, kRingsOutlined);
}

void DrawButtonRaised(HotArea button) {
    const Rect r = HotAreaRect(button);
    DrawFrame(&r, kColorButtonLight, kColorButtonDark, 2, kRingsRaised);
}

// Only the caption is drawn again, over the one from DrawButtons. Both go through DrawCenteredText
// with the same rectangle and text, so the old letters are covered as long as the current font is
// the same.
void DrawEndReady() {
    setcolor(kColorEndReady);
    DrawCenteredText(HotAreaRect(AreaEnd), textTable.end);
}

// Moves the highlight from the cell at (previousX, previousY) to the one at (cursorX, cursorY). It
// only reads those positions: the caller must have set all of them, and must keep the previous
// ones at the place where the highlight was last drawn, or the wrong lines are erased.
void UpdateHighlight(bool first) {
    FieldLayout& l = fieldLayout;
    // The cursor is hidden while the screen under it changes. There is no early return below, so
    // the ShowCursor at the end always matches this call; a new return would have to keep the
    // pair.
    mouse.HideCursor();
    setfillstyle(kSolidFill, 0);
    const Rect columnBox = HotAreaRect(AreaColumnBox);
    const Rect rowBox = HotAreaRect(AreaRowBox);
    // The ovals are filled only on the first pass, as DrawGameScreen does not draw them. Later
    // passes clear just a patch 19 pixels wide and 10 high in the middle, where the old number
    // stood.
    if (first) {
        FillOval(columnBox, kColorBoxes);
        FillOval(rowBox, kColorBoxes);
    } else {
        for (const Rect& box : {columnBox, rowBox}) {
            const int mx = (box.left + box.right) / 2;
            const int my = (box.top + box.bottom) / 2;
            Bar(mx - 9, my - 5, mx + 9, my + 4);
        }
    }
    const bool inside = l.cursorColumn >= 0 && l.cursorColumn < puzzleField.columnCount &&
                        l.cursorRow >= 0 && l.cursorRow < puzzleField.rowCount;
    // The old highlight is erased before the new one is drawn. Two cells in one column share the
    // line above the grid, so the other order would wipe out part of the new highlight.
    if (l.highlightShown) {
        DrawHighlightLines(l.previousX, l.previousY, gameSettings.colorEmptyField,
                           gameSettings.colorNumbers);
    }
    if (inside) {
        DrawHighlightLines(l.cursorX, l.cursorY, gameSettings.colorHighlight,
                           gameSettings.colorHighlight);
        // Cells are counted from 0 inside the program, while the boxes show them from 1.
        setcolor(kColorBoxNumbers);
        DrawCenteredText(columnBox, std::to_string(l.cursorColumn + 1).c_str());
        DrawCenteredText(rowBox, std::to_string(l.cursorRow + 1).c_str());
    }
    // With the mouse off the grid nothing was drawn, so the next pass has nothing to erase.
    l.highlightShown = inside;
    mouse.ShowCursor();
}

// Recolours the outline of a whole row or column by its state. An incomplete line is left alone
// unless `cleared` is set; then it is drawn in the grid's colour to remove an earlier verdict.
// That also repaints the edges shared with the lines on either side, even where a neighbour had
// coloured them.
void DrawLineState(LineKind kind, int index, bool cleared) {
    const FieldLayout& l = fieldLayout;
    switch (LineState(kind, index)) {
        case LineStatus::CompleteRight:
            setcolor(kColorLineRight);
            break;
        case LineStatus::CompleteWrong:
            setcolor(kColorLineWrong);
            break;
        case LineStatus::Incomplete:
            if (!cleared) return;
            setcolor(kColorGrid);
            break;
    }
    if (kind == LineKind::Row) {
        // The outline lies on the grid lines themselves: with fieldTop 100, row 3 runs from y =
        // 154 to y = 172.
        rectangle(l.fieldLeft, static_cast<int16_t>(kCellSize * index + l.fieldTop), l.fieldRight,
                  static_cast<int16_t>(kCellSize * (index + 1) + l.fieldTop));
    } else {
        rectangle(static_cast<int16_t>(kCellSize * index + l.fieldLeft), l.fieldTop,
                  static_cast<int16_t>(kCellSize * (index + 1) + l.fieldLeft), l.fieldBottom);
    }
}

void DrawDayPicture() {
    const int hour = platform::Now().hour;
    // Both limits are exclusive: if they were 6 and 20, the hours 7 to 19 would be day, and 6 and
    // 20 themselves night.
    const bool day = hour > GameSettings::clockDayFromHour && hour < GameSettings::clockDayToHour;
    const Rect stop = HotAreaRect(AreaStop);
    Picture(day ? kPictureDay : kPictureNight).Draw(static_cast<int16_t>(stop.right + 6), stop.top);
}

void DrawClock() {
    // The formatted time and its terminator must fit in these 16 characters.
    char text[16] = {};
    FormatClockTime(text);
    const Rect stop = HotAreaRect(AreaStop);
    setfillstyle(kSolidFill, gameSettings.colorClockBackground);
    // The bar wipes the previous time before the new one is written. Stop ends at x = 60, so the
    // bar spans 88 to 158 and the text is centred on 123, its middle.
    Bar(stop.right + 28, stop.top, stop.right + 98, stop.top + 20);
    setcolor(gameSettings.colorClockDigits);
    settextstyle(kFontDigits, kHorizontal, 1);
    settextjustify(kJustifyCentre, kJustifyTop);
    Text(stop.right + 63, stop.top + 7, text);
    // Puts the standard font back, since DrawEndReady and UpdateHighlight draw their text without
    // choosing one. The justification stays as set above.
    settextstyle(kFontStandard, kHorizontal, 1);
}
