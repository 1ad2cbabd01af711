// What the Game Options size editor and the Size page share: layout, steps, check, question.
#pragma once

#include <array>
#include <cstdint>

#include "input/rect.h"

// Hot areas in their order on both pages.
enum SizeEditorArea {
    kSizeCancel = 0,
    kSizeColumnsPlus,
    kSizeColumnsMinus,
    kSizeRowsPlus,
    kSizeRowsMinus,
    kSizePercentPlus,
    kSizePercentMinus,
    kSizeApply,
    kSizeEditorAreaCount
};

// Where a page puts its three number fields: the columns field at (columnsX, numbersY), the
// rows field at (rowsX, numbersY), the percent oval at (percentX, percentY).
struct SizeEditorPlace {
    int16_t columnsX, rowsX, numbersY, percentX, percentY;
};

struct WorkingSize {
    int16_t columns = 0, rows = 0, percent = 0;

    // One of the six +/- buttons; values are not limited while editing.
    void Step(int area, int16_t amount);
};

inline bool IsSizeButton(int area) {
    return area >= kSizeColumnsPlus && area <= kSizePercentMinus;
}

// A rectangle by the distances of its edges from an anchor point.
struct Offsets {
    int16_t left, top, right, bottom;
};

inline Rect Around(int x, int y, const Offsets& o) {
    return {int16_t(x + o.left), int16_t(y + o.top), int16_t(x + o.right), int16_t(y + o.bottom)};
}

// From the rows field's centre, its ring on both pages.
inline constexpr Offsets kRowsFieldRing{-30, -35, 70, 35};
// From the percent oval's centre: the bar behind the percent title, and the title's height.
inline constexpr Offsets kPercentTitleBar{-90, -43, 90, -23};
inline constexpr int16_t kPercentTitleAbove = 30;
// The titles "columns" and "rows" stand this far above their fields.
inline constexpr int16_t kFieldTitleAbove = 15;

// The colours a page gives its six +/- buttons.
struct StepButtonColors {
    int16_t face, light, dark;
};

// "Cancel", the six +/- buttons and "Apply" on a screen of height h.
std::array<Rect, kSizeEditorAreaCount> SizeEditorAreas(const SizeEditorPlace& place, int16_t h);
// Each number field in a light ring, with a dark one a pixel outside it (the columns ring by
// the page's own offsets, the rows ring by kRowsFieldRing), and the bar behind the percent
// title in the page's colour.
void DrawFieldRingsAndPercentBar(const SizeEditorPlace& place, const Offsets& columnsRing,
                                 int16_t barColor);
// Each +/- button of the page's areas (in SizeEditorArea order): an oval of the face colour,
// its "+" or "-", and its frame.
void DrawStepButtons(const Rect* areas, const StepButtonColors& colors);
// A +/- button's frame, raised or pressed (its two edge colours swap).
void DrawStepFrame(const Rect& r, const StepButtonColors& colors, bool pressed);
// Clears the two number fields and the oval (outlined in ovalColor) and writes the values.
void DrawSizeNumbers(const SizeEditorPlace& place, const WorkingSize& size, int16_t ovalColor);
// 5 while Alt or the right button is held, else 1.
int16_t SizeStep();
// The field fits the open screen and the percentage lies strictly between 0 and 100.
bool SizeIsValid(int16_t columns, int16_t rows, int16_t percent);
// "Invalid parameters": true when the player leaves the page ("No"), false to go on editing.
bool LeaveAfterInvalidSize();
