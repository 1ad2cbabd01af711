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

constexpr int kDialogFrameSet = 12;
constexpr int kStarPicture = 11;
constexpr int16_t kOvalOutline = 1;
constexpr int16_t kPassMs = 50;
constexpr int16_t kClosingMs = 200;

struct Geometry {
    int16_t w, h, cx, x1, x2, y, p;
    SizeEditorPlace place;
    std::array<Rect, kSizeEditorAreaCount> areas;
};

Geometry MakeGeometry() {
    Geometry g{};
    g.w = getmaxx();
    g.h = getmaxy();
    g.cx = g.w / 2;
    g.x1 = g.w / 4 - 20;
    g.x2 = 3 * (g.w / 4) + 20;
    g.y = (g.h / 2) / 2;
    g.p = g.h / 2 + 100;
    g.place = {g.x1, g.x2, g.y, g.cx, g.p};
    g.areas = SizeEditorAreas(g.place, g.h);
    return g;
}

void DrawArea(const Geometry& geo, int area, bool pressed) {
    const Rect& r = geo.areas[area];
    if (IsSizeButton(area)) {
        DrawRoundFrame(&r, pressed ? 8 : 29, pressed ? 29 : 8, 2, kRingsOutlined);
    } else {
        DrawFrame(&r, pressed ? 108 : 37, pressed ? 37 : 108, 2, kRingsOutlined);
    }
}

void DrawPage(const Geometry& geo) {
    const int16_t x1 = geo.x1, x2 = geo.x2, y = geo.y, p = geo.p, cx = geo.cx;
    cleardevice();
    setcolor(30);
    rectangle(x1 - 41, y - 25, x1 + 41, y + 50);
    rectangle(x2 - 30, y - 35, x2 + 70, y + 35);
    setcolor(26);
    rectangle(x1 - 42, y - 26, x1 + 42, y + 51);
    rectangle(x2 - 31, y - 36, x2 + 71, y + 36);

    setfillstyle(kSolidFill, 153);
    bar(cx - 90, p - 43, cx + 90, p - 23);
    mBitmap* star = &Picture(kStarPicture);
    DrawBitmapFrame(cx - 92, p - 45, cx + 92, p + 28, star, star, star, star, star, star, star,
                    star);
    DrawBitmapFrameSet(50, 20, geo.w - 30, geo.h / 2, kDialogFrameSet);

    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyBottom);
    setcolor(32);
    outtextxy(56, 19, textTable.fieldSizesTitle);
    setcolor(78);
    outtextxy(55, 18, textTable.fieldSizesTitle);

    settextjustify(kJustifyCentre, kJustifyCentre);
    setcolor(9);
    outtextxy(x1, y - 15, textTable.columnsWord);
    outtextxy(x2, y - 15, textTable.rowsWord);
    setcolor(29);
    outtextxy(cx, y - 30, textTable.numberOf);
    setcolor(195);
    outtextxy(cx, y + 25, textTable.plusFiveHint);
    outtextxy(cx, y + 35, textTable.minusFiveHint);
    setcolor(78);
    outtextxy(cx, p - 30, textTable.percentBlack);

    for (int area = kSizeColumnsPlus; area <= kSizePercentMinus; ++area) {
        const Rect& r = geo.areas[area];
        setfillstyle(kSolidFill, 7);
        FillOval(r, 8);
        setcolor(0);
        DrawCenteredText(r, area % 2 == 1 ? "+" : "-");
        DrawArea(geo, area, false);
    }
    const std::pair<int, const char*> buttons[] = {{kSizeCancel, textTable.cancel},
                                                   {kSizeApply, textTable.apply}};
    for (const auto& [area, label] : buttons) {
        const Rect& r = geo.areas[area];
        setfillstyle(kSolidFill, 5);
        bar(r.left, r.top, r.right, r.bottom);
        DrawArea(geo, area, false);
        setcolor(70);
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
