// The Size page: three number fields with +/- buttons; Apply stores the current size only.
#include "dialogs/field_size_dialog.h"

#include <array>
#include <cstdio>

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

enum Area {
    kCancel = 0,
    kColumnsPlus,
    kColumnsMinus,
    kRowsPlus,
    kRowsMinus,
    kPercentPlus,
    kPercentMinus,
    kApply,
    kAreaCount
};

constexpr int kDialogFrameSet = 12;
constexpr int kStarPicture = 11;
constexpr int16_t kPassMs = 50;
constexpr int16_t kClosingMs = 200;

struct Geometry {
    int16_t w, h, cx, x1, x2, y, p;
    std::array<Rect, kAreaCount> areas;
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
    const int16_t x1 = g.x1, x2 = g.x2, y = g.y, p = g.p, cx = g.cx, h = g.h;
    g.areas = {{{10, int16_t(h - 25), 100, int16_t(h - 5)},
                {int16_t(x1 + 5), int16_t(y + 20), int16_t(x1 + 25), int16_t(y + 45)},
                {int16_t(x1 - 25), int16_t(y + 20), int16_t(x1 - 5), int16_t(y + 45)},
                {int16_t(x2 + 30), int16_t(y - 30), int16_t(x2 + 50), int16_t(y - 10)},
                {int16_t(x2 + 30), int16_t(y + 10), int16_t(x2 + 50), int16_t(y + 30)},
                {int16_t(cx + 50), int16_t(p - 10), int16_t(cx + 70), int16_t(p + 10)},
                {int16_t(cx - 70), int16_t(p - 10), int16_t(cx - 50), int16_t(p + 10)},
                {10, int16_t(h - 50), 100, int16_t(h - 30)}}};
    return g;
}

bool IsPushButton(int area) {
    return area == kCancel || area == kApply;
}

void DrawArea(const Geometry& geo, int area, bool pressed) {
    const Rect& r = geo.areas[area];
    if (IsPushButton(area)) {
        DrawFrame(&r, pressed ? 108 : 37, pressed ? 37 : 108, 2, kRingsOutlined);
    } else {
        DrawRoundFrame(&r, pressed ? 8 : 29, pressed ? 29 : 8, 2, kRingsOutlined);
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

    setfillstyle(1, 153);
    bar(cx - 90, p - 43, cx + 90, p - 23);
    mBitmap* star = &Picture(kStarPicture);
    DrawBitmapFrame(cx - 92, p - 45, cx + 92, p + 28, star, star, star, star, star, star, star,
                    star);
    DrawBitmapFrameSet(50, 20, geo.w - 30, geo.h / 2, kDialogFrameSet);

    settextstyle(0, 0, 1);
    settextjustify(0, 0);
    setcolor(32);
    outtextxy(56, 19, textTable.fieldSizesTitle);
    setcolor(78);
    outtextxy(55, 18, textTable.fieldSizesTitle);

    settextjustify(1, 1);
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

    for (int area = kColumnsPlus; area <= kPercentMinus; ++area) {
        const Rect& r = geo.areas[area];
        setfillstyle(1, 7);
        FillOval(r, 8);
        setcolor(0);
        DrawCenteredText(r, area % 2 == 1 ? "+" : "-");
        DrawArea(geo, area, false);
    }
    const char* labels[] = {textTable.cancel, textTable.apply};
    const int buttons[] = {kCancel, kApply};
    for (int b = 0; b < 2; ++b) {
        const Rect& r = geo.areas[buttons[b]];
        setfillstyle(1, 5);
        bar(r.left, r.top, r.right, r.bottom);
        DrawArea(geo, buttons[b], false);
        setcolor(70);
        DrawCenteredText(r, labels[b]);
    }
}

void DrawNumbers(const Geometry& geo, int16_t columns, int16_t rows, int16_t percent) {
    setfillstyle(1, 0);
    bar(geo.x1 - 20, geo.y - 10, geo.x1 + 20, geo.y + 10);
    bar(geo.x2 - 20, geo.y - 10, geo.x2 + 20, geo.y + 10);
    setcolor(1);
    fillellipse(geo.cx, geo.p, 40, 20);
    settextstyle(2, 0, 1);
    setcolor(101);
    settextjustify(1, 1);
    char number[16];
    std::snprintf(number, sizeof number, "%d", columns);
    outtextxy(geo.x1, geo.y, number);
    std::snprintf(number, sizeof number, "%d", rows);
    outtextxy(geo.x2, geo.y, number);
    std::snprintf(number, sizeof number, "%d", percent);
    outtextxy(geo.cx, geo.p, number);
    settextstyle(0, 0, 1);
}

}  // namespace

void FieldSizeDialog() {
    const Geometry geo = MakeGeometry();
    int16_t columns = gameSettings.columns;
    int16_t rows = gameSettings.rows;
    int16_t percent = gameSettings.percent;
    DrawPage(geo);

    bool done = false;
    while (!done) {
        DrawNumbers(geo, columns, rows, percent);
        mouse.SetCursor(cursorIds[kCursorDialog]);
        int16_t area = -1;
        do {
            mouse.ShowCursor();
            platform::DelayMs(kPassMs);
            mouse.Update();
            area = mouse.FindArea(kAreaCount, geo.areas.data());
            mouse.HideCursor();
            if (mouse.LeftPressed() && area >= 0) DrawArea(geo, area, true);
        } while (!mouse.LeftReleased());
        if (area < 0) continue;
        DrawArea(geo, area, false);

        const int16_t step = SizeStep();
        switch (area) {
            case kColumnsPlus:
                columns += step;
                break;
            case kColumnsMinus:
                columns -= step;
                break;
            case kRowsPlus:
                rows += step;
                break;
            case kRowsMinus:
                rows -= step;
                break;
            case kPercentPlus:
                percent += step;
                break;
            case kPercentMinus:
                percent -= step;
                break;
            case kApply:
                if (SizeIsValid(columns, rows, percent)) {
                    gameSettings.columns = columns;
                    gameSettings.rows = rows;
                    gameSettings.percent = percent;
                    done = true;
                } else {
                    done = LeaveAfterInvalidSize();
                }
                break;
            case kCancel:
                done = true;
                break;
            default:
                break;
        }
    }
    platform::DelayMs(kClosingMs);
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
