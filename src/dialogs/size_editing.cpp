// The layout, numbers, step, check and question shared by the two pages that edit a field size.
#include "dialogs/size_editing.h"

#include <cstdio>

#include "files/text_table.h"
#include "game/field_layout.h"
#include "graphics/graph.h"
#include "input/resource_startup.h"
#include "ui/drawing.h"
#include "ui/notices.h"

namespace {
// Draws and edits the three numbers of a field size. An area number ties the parts together: it
// picks a rectangle from SizeEditorAreas, a label in DrawStepButtons and the change made by
// WorkingSize::Step. Step lets the numbers run out of range, so SizeIsValid must pass before a
// size is used. Nothing is kept here between calls, but drawing changes the current colour, fill
// and text settings.
constexpr int16_t kNumberColor = 101;
constexpr int16_t kStepOutlineColor = 8;
constexpr int16_t kStepLabelColor = 0;
constexpr int16_t kRingColor = 30, kOuterRingColor = 26;

// Colour, font and justification are the caller's; DrawSizeNumbers centres the text on (x, y). The
// longest value, "-32768", fits the buffer easily.
void DrawNumber(int16_t x, int16_t y, int16_t value) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    outtextxy(x, y, number);
}
}  // namespace

void WorkingSize::Step(int area, int16_t amount) {
    switch (area) {
        case kSizeColumnsPlus:
            columns += amount;
            break;
        case kSizeColumnsMinus:
            columns -= amount;
            break;
        case kSizeRowsPlus:
            rows += amount;
            break;
        case kSizeRowsMinus:
            rows -= amount;
            break;
        case kSizePercentPlus:
            percent += amount;
            break;
        case kSizePercentMinus:
            percent -= amount;
            break;
        // "Cancel" and "Apply" share the numbering but change nothing.
        default:
            break;
    }
}

std::array<Rect, kSizeEditorAreaCount> SizeEditorAreas(const SizeEditorPlace& place, int16_t h) {
    const int16_t c = place.columnsX, r = place.rowsX, y = place.numbersY;
    const int16_t px = place.percentX, py = place.percentY;
    // The order must stay that of SizeEditorArea. With h = 480 "Cancel" spans 455 to 475 and
    // "Apply" 430 to 450, just above it. The casts are needed because braces refuse to narrow int
    // to int16_t.
    return {{{10, int16_t(h - 25), 100, int16_t(h - 5)},
             {int16_t(c + 5), int16_t(y + 20), int16_t(c + 25), int16_t(y + 45)},
             {int16_t(c - 25), int16_t(y + 20), int16_t(c - 5), int16_t(y + 45)},
             {int16_t(r + 30), int16_t(y - 30), int16_t(r + 50), int16_t(y - 10)},
             {int16_t(r + 30), int16_t(y + 10), int16_t(r + 50), int16_t(y + 30)},
             {int16_t(px + 50), int16_t(py - 10), int16_t(px + 70), int16_t(py + 10)},
             {int16_t(px - 70), int16_t(py - 10), int16_t(px - 50), int16_t(py + 10)},
             {10, int16_t(h - 50), 100, int16_t(h - 30)}}};
}

void DrawFieldRingsAndPercentBar(const SizeEditorPlace& place, const Offsets& columnsRing,
                                 int16_t barColor) {
    const Rect rings[] = {Around(place.columnsX, place.numbersY, columnsRing),
                          Around(place.rowsX, place.numbersY, kRowsFieldRing)};
    setcolor(kRingColor);
    for (const Rect& r : rings) rectangle(r.left, r.top, r.right, r.bottom);
    setcolor(kOuterRingColor);
    for (const Rect& r : rings) rectangle(r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
    // This bar ends 23 above the oval's centre, and the oval reaches only 20 up, so the two don't
    // touch.
    const Rect titleBar = Around(place.percentX, place.percentY, kPercentTitleBar);
    setfillstyle(kSolidFill, barColor);
    bar(titleBar.left, titleBar.top, titleBar.right, titleBar.bottom);
}

void DrawStepButtons(const Rect* areas, const StepButtonColors& colors) {
    for (int area = kSizeColumnsPlus; area <= kSizePercentMinus; ++area) {
        const Rect& r = areas[area];
        setfillstyle(kSolidFill, colors.face);
        FillOval(r, kStepOutlineColor);
        setcolor(kStepLabelColor);
        // Plus areas have the odd numbers 1, 3 and 5, minus areas the even ones.
        DrawCenteredText(r, area % 2 == 1 ? "+" : "-");
        DrawStepFrame(r, colors, false);
    }
}

void DrawStepFrame(const Rect& r, const StepButtonColors& colors, bool pressed) {
    DrawRoundFrame(&r, pressed ? colors.dark : colors.light, pressed ? colors.light : colors.dark,
                   2, kRingsOutlined);
}

void DrawSizeNumbers(const SizeEditorPlace& place, const WorkingSize& size, int16_t ovalColor) {
    const int16_t y = place.numbersY;
    // Text is drawn over what is there, so the old digits are painted out first. The bars stop 10
    // below the centre and 20 to its right, short of the +/- buttons.
    setfillstyle(kSolidFill, 0);
    bar(place.columnsX - 20, y - 10, place.columnsX + 20, y + 10);
    bar(place.rowsX - 20, y - 10, place.rowsX + 20, y + 10);
    setcolor(ovalColor);
    fillellipse(place.percentX, place.percentY, 40, 20);
    settextstyle(kFontDigits, kHorizontal, 1);
    settextjustify(kJustifyCentre, kJustifyCentre);
    setcolor(kNumberColor);
    DrawNumber(place.columnsX, y, size.columns);
    DrawNumber(place.rowsX, y, size.rows);
    DrawNumber(place.percentX, place.percentY, size.percent);
    settextstyle(kFontStandard, kHorizontal, 1);
}

int16_t SizeStep() {
    return AltOrRightHeld(true) ? 5 : 1;
}

bool SizeIsValid(int16_t columns, int16_t rows, int16_t percent) {
    // Needs an open graphics mode, as the limits come from the current screen. Percentages 1 to 99
    // pass.
    return FieldFitsScreen(columns, rows, getmaxx(), getmaxy()) && percent > 0 && percent < 100;
}

bool LeaveAfterInvalidSize() {
    // The question is whether to go on, so an answer other than "No" keeps the player editing.
    return Confirm(textTable.invalidParameters, textTable.continueSetting, 3, kIconWarning) ==
           ConfirmAnswer::No;
}
