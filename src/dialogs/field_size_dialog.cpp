// The Size page: three number fields with +/- buttons; Apply stores the current size only.
#include "dialogs/field_size_dialog.h"

#include <array>

#include "dialogs/size_editing.h"
#include "files/game_settings.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "platform/platform.h"
#include "ui/drawing.h"

namespace {

constexpr int16_t kOvalOutline = 1;
constexpr int16_t kColorFieldRing = 30, kColorFieldRingOuter = 26;
constexpr int16_t kColorPercentBox = 153;
constexpr int16_t kColorTitleShadow = 32, kColorTitle = 78;
constexpr int16_t kColorFieldTitles = 9;
constexpr int16_t kColorNumberOf = 29;
constexpr int16_t kColorHints = 195;
constexpr int16_t kColorPercentTitle = 78;
constexpr StepButtonColors kStepColors{7, 29, 8};
constexpr int16_t kColorButtonFace = 5, kColorButtonLabel = 70;
constexpr int16_t kColorButtonLight = 37, kColorButtonDark = 108;
constexpr int16_t kPassMs = 50;
constexpr int16_t kClosingMs = 200;

struct Geometry {
    int16_t width, height, centreX;
    int16_t columnsX, rowsX;  // the two number fields, at a quarter and three quarters
    int16_t numbersY;         // their height
    int16_t percentY;         // the percent oval, in the lower half
    SizeEditorPlace place;
    std::array<Rect, kSizeEditorAreaCount> areas;
};

Geometry MakeGeometry() {
    Geometry g{};
    g.width = getmaxx();
    g.height = getmaxy();
    g.centreX = g.width / 2;
    g.columnsX = g.width / 4 - 20;
    g.rowsX = 3 * (g.width / 4) + 20;
    g.numbersY = (g.height / 2) / 2;
    g.percentY = g.height / 2 + 100;
    g.place = {g.columnsX, g.rowsX, g.numbersY, g.centreX, g.percentY};
    g.areas = SizeEditorAreas(g.place, g.height);
    return g;
}

void DrawArea(const Geometry& geo, int area, bool pressed) {
    const Rect& r = geo.areas[area];
    if (IsSizeButton(area)) {
        DrawStepFrame(r, kStepColors, pressed);
    } else {
        DrawFrame(&r, pressed ? kColorButtonDark : kColorButtonLight,
                  pressed ? kColorButtonLight : kColorButtonDark, 2, kRingsOutlined);
    }
}

void DrawPage(const Geometry& geo) {
    const int16_t columnsX = geo.columnsX, rowsX = geo.rowsX, numbersY = geo.numbersY;
    const int16_t percentY = geo.percentY, centreX = geo.centreX;
    cleardevice();
    // Each number field in a light ring, with a dark one a pixel outside it.
    const Rect rings[] = {
        {int16_t(columnsX - 41), int16_t(numbersY - 25), int16_t(columnsX + 41),
         int16_t(numbersY + 50)},
        {int16_t(rowsX - 30), int16_t(numbersY - 35), int16_t(rowsX + 70), int16_t(numbersY + 35)},
    };
    setcolor(kColorFieldRing);
    for (const Rect& r : rings) rectangle(r.left, r.top, r.right, r.bottom);
    setcolor(kColorFieldRingOuter);
    for (const Rect& r : rings) rectangle(r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);

    setfillstyle(kSolidFill, kColorPercentBox);
    bar(centreX - 90, percentY - 43, centreX + 90, percentY - 23);
    mBitmap* star = &Picture(kPictureSmallStar);
    DrawBitmapFrame(centreX - 92, percentY - 45, centreX + 92, percentY + 28, star, star, star,
                    star, star, star, star, star);
    DrawBitmapFrameSet(50, 20, geo.width - 30, geo.height / 2, kFrameDialogPanel);

    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyBottom);
    setcolor(kColorTitleShadow);
    outtextxy(56, 19, textTable.fieldSizesTitle);
    setcolor(kColorTitle);
    outtextxy(55, 18, textTable.fieldSizesTitle);

    settextjustify(kJustifyCentre, kJustifyCentre);
    setcolor(kColorFieldTitles);
    outtextxy(columnsX, numbersY - 15, textTable.columnsWord);
    outtextxy(rowsX, numbersY - 15, textTable.rowsWord);
    setcolor(kColorNumberOf);
    outtextxy(centreX, numbersY - 30, textTable.numberOf);
    setcolor(kColorHints);
    outtextxy(centreX, numbersY + 25, textTable.plusFiveHint);
    outtextxy(centreX, numbersY + 35, textTable.minusFiveHint);
    setcolor(kColorPercentTitle);
    outtextxy(centreX, percentY - 30, textTable.percentBlack);

    DrawStepButtons(geo.areas.data(), kStepColors);
    const std::pair<int, const char*> buttons[] = {{kSizeCancel, textTable.cancel},
                                                   {kSizeApply, textTable.apply}};
    for (const auto& [area, label] : buttons) {
        const Rect& r = geo.areas[area];
        setfillstyle(kSolidFill, kColorButtonFace);
        bar(r.left, r.top, r.right, r.bottom);
        DrawArea(geo, area, false);
        setcolor(kColorButtonLabel);
        DrawCenteredText(r, label);
    }
}

}  // namespace

void FieldSizeDialog() {
    const Geometry geo = MakeGeometry();
    WorkingSize size{gameSettings.columns, gameSettings.rows, gameSettings.percent};
    DrawPage(geo);

    bool done = false;
    while (!done) {
        DrawSizeNumbers(geo.place, size, kOvalOutline);
        mouse.SetCursor(cursorIds[kCursorDialog]);
        int16_t area = -1;
        do {
            mouse.ShowCursor();
            platform::DelayMs(kPassMs);
            mouse.Update();
            area = mouse.FindArea(kSizeEditorAreaCount, geo.areas.data());
            mouse.HideCursor();
            if (mouse.LeftPressed() && area >= 0) DrawArea(geo, area, true);
        } while (!mouse.LeftReleased());
        if (area < 0) continue;
        DrawArea(geo, area, false);

        if (IsSizeButton(area)) {
            size.Step(area, SizeStep());
        } else if (area == kSizeApply) {
            if (SizeIsValid(size.columns, size.rows, size.percent)) {
                gameSettings.columns = size.columns;
                gameSettings.rows = size.rows;
                gameSettings.percent = size.percent;
                done = true;
            } else {
                done = LeaveAfterInvalidSize();
            }
        } else {
            done = true;  // Cancel
        }
    }
    platform::DelayMs(kClosingMs);
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
