// The Game Options page: check boxes for the options, the default size editor, Apply/Cancel.
#include "dialogs/options_dialog.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "dialogs/size_editing.h"
#include "files/config_file.h"
#include "files/game_settings.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "platform/platform.h"
#include "ui/drawing.h"

namespace {

// The size editor's areas, then "Change...".
constexpr int kChange = kSizeEditorAreaCount;
constexpr int kAreaCount = kChange + 1;

constexpr int16_t kPanelColor = 247;
constexpr int16_t kLabelColor = 80;
constexpr int16_t kTitleShadowColor = 78;
constexpr int16_t kTitleColor = 34;
constexpr int16_t kButtonColor = 7;
constexpr int16_t kSizeTextColor = 38;
constexpr int16_t kOvalOutline = 108;
constexpr int kDialogFrameSet = 12;
constexpr int kHeaderPicture = 38;
constexpr int kCornerPicture = 39;
constexpr int16_t kPassMs = 25;
constexpr int16_t kClosingMs = 200;

struct Geometry {
    int16_t w, h, q, cx, g, f;
    SizeEditorPlace place;
    std::array<Rect, kAreaCount> areas;
    std::array<Rect, kOptionCount> boxes;
};

Geometry MakeGeometry() {
    Geometry p{};
    p.w = getmaxx();
    p.h = getmaxy();
    p.q = p.w / 4;
    p.cx = p.w / 2;
    p.g = (p.h / 2) / 4 + 10;
    p.f = p.g + 15;
    p.place = {p.q, int16_t(3 * p.q), p.g, p.cx, p.f};
    const auto sizeAreas = SizeEditorAreas(p.place, p.h);
    std::copy(sizeAreas.begin(), sizeAreas.end(), p.areas.begin());
    p.areas[kChange] = {int16_t(p.w - 110), 10, int16_t(p.w - 10), 30};
    for (int i = 0; i < kOptionCount; ++i) {
        p.boxes[i] = {int16_t(p.q - 10), int16_t(p.f + 25 * i + 50), int16_t(p.q + 10),
                      int16_t(p.f + 25 * i + 70)};
    }
    return p;
}

bool IsPushButton(int area) {
    return area == kSizeCancel || area == kSizeApply || area == kChange;
}
struct Page {
    Geometry geo = MakeGeometry();
    std::array<uint8_t, kOptionCount> options{};
    WorkingSize size{gameSettings.defaultColumns, gameSettings.defaultRows,
                     gameSettings.defaultPercent};
    bool editorShown = false;
    int16_t checkUnder = -1;
    int16_t areaUnder = -1;

    Page() {
        for (int i = 0; i < kOptionCount; ++i) options[i] = Option(gameSettings, i);
    }

    void DrawPushButton(int area, const char* label) {
        const Rect& r = geo.areas[area];
        setfillstyle(kSolidFill, kButtonColor);
        bar(r.left, r.top, r.right, r.bottom);
        DrawFrame(&r, 29, 8, 2, kRingsOutlined);
        settextstyle(kFontStandard, kHorizontal, 1);
        DrawCenteredText(r, label);
    }

    void DrawOpening() {
        const int16_t q = geo.q, cx = geo.cx, f = geo.f, w = geo.w;
        cleardevice();
        setfillstyle(kSolidFill, kPanelColor);
        bar(q - 30, f + 43, cx + 150, f + 345);
        DrawBitmapFrameSet(q - 30, f + 43, cx + 150, f + 345, kDialogFrameSet);
        Picture(kHeaderPicture).Draw(q - 25, f + 38);
        Picture(kCornerPicture).Draw(5, 35);

        settextstyle(kFontStandard, kHorizontal, 1);
        settextjustify(kJustifyLeft, kJustifyBottom);
        setcolor(kLabelColor);
        for (int i = 0; i < kOptionCount; ++i) {
            outtextxy(q + 20, f + 25 * i + 70, textTable.optionLabels[i]);
        }

        settextjustify(kJustifyLeft, kJustifyTop);
        settextstyle(kFontStandard, kHorizontal, 2);
        setcolor(kTitleShadowColor);
        outtextxy(5, 5, textTable.optionsTitle);
        setcolor(kTitleColor);
        outtextxy(3, 7, textTable.optionsTitle);

        DrawPushButton(kSizeCancel, textTable.cancel);
        DrawPushButton(kSizeApply, textTable.apply);
        DrawPushButton(kChange, textTable.change);

        settextjustify(kJustifyRight, kJustifyBottom);
        setcolor(kSizeTextColor);
        outtextxy(w - 113, 30, textTable.defaultFieldSizes);
        char line[160];
        std::snprintf(line, sizeof line, "%s: %d ;  %s: %d", textTable.columnsWord, size.columns,
                      textTable.rowsWord, size.rows);
        outtextxy(w - 113, 50, line);
        std::snprintf(line, sizeof line, "%s: %d%%", textTable.percentBlack, size.percent);
        outtextxy(w - 113, 65, line);

        DrawCheckList(geo.boxes.data(), options.data(), kOptionCount, false, 0);
    }

    void DrawSizeEditor() {
        const int16_t q = geo.q, g = geo.g, cx = geo.cx, f = geo.f, w = geo.w;
        const Rect& change = geo.areas[kChange];
        setfillstyle(kSolidFill, 0);
        bar(q, 32, w - 110, 65);
        bar(change.left, change.top, change.right, change.bottom);
        setcolor(39);
        rectangle(change.left, change.top, change.right, change.bottom);
        rectangle(q - 45, 31, 3 * q + 75, g + 50);
        setcolor(30);
        rectangle(q - 38, g - 22, q + 38, g + 47);
        rectangle(3 * q - 30, g - 35, 3 * q + 70, g + 35);
        setcolor(26);
        rectangle(q - 39, g - 23, q + 39, g + 48);
        rectangle(3 * q - 31, g - 36, 3 * q + 71, g + 36);
        setfillstyle(kSolidFill, 41);
        bar(cx - 90, f - 43, cx + 90, f - 23);
        setcolor(41);
        rectangle(cx - 92, f - 45, cx + 92, f + 26);

        settextstyle(kFontStandard, kHorizontal, 1);
        settextjustify(kJustifyCentre, kJustifyCentre);
        setcolor(kSizeTextColor);
        outtextxy(q, g - 15, textTable.columnsWord);
        outtextxy(3 * q, g - 15, textTable.rowsWord);
        setcolor(16);
        outtextxy(cx, f - 30, textTable.percentBlack);

        for (int area = kSizeColumnsPlus; area <= kSizePercentMinus; ++area) {
            const Rect& r = geo.areas[area];
            setfillstyle(kSolidFill, 5);
            FillOval(r, 8);
            setcolor(0);
            DrawCenteredText(r, area % 2 == 1 ? "+" : "-");
            DrawRoundFrame(&r, 37, 108, 2, kRingsOutlined);
        }
    }

    // The pressed and released looks of a hot area.
    void DrawArea(int area, bool pressed) {
        const Rect& r = geo.areas[area];
        if (IsPushButton(area) && !(area == kChange && editorShown)) {
            DrawFrame(&r, pressed ? 8 : 29, pressed ? 29 : 8, 2, kRingsOutlined);
        } else if (IsSizeButton(area) && editorShown) {
            DrawRoundFrame(&r, pressed ? 108 : 37, pressed ? 37 : 108, 2, kRingsOutlined);
        }
    }

    // One press-and-release of the left button.
    void WaitForClick() {
        do {
            mouse.SetCursor(cursorIds[checkUnder >= 0 ? kCursorCheckBox : kCursorDialog]);
            mouse.ShowCursor();
            platform::DelayMs(kPassMs);
            mouse.Update();
            areaUnder = mouse.FindArea(kAreaCount, geo.areas.data());
            checkUnder = mouse.FindArea(kOptionCount, geo.boxes.data());
            mouse.HideCursor();
            if (mouse.LeftPressed()) {
                if (checkUnder >= 0) {
                    options[checkUnder] = options[checkUnder] ? 0 : 1;
                    DrawCheckList(geo.boxes.data(), options.data(), 0, true, checkUnder);
                }
                if (areaUnder >= 0) DrawArea(areaUnder, true);
            }
        } while (!mouse.LeftReleased());
        if (checkUnder >= 0) DrawCheckList(geo.boxes.data(), options.data(), 0, false, checkUnder);
        if (areaUnder >= 0) DrawArea(areaUnder, false);
    }

    void Store() {
        gameSettings.defaultColumns = size.columns;
        gameSettings.defaultRows = size.rows;
        gameSettings.defaultPercent = size.percent;
        for (int i = 0; i < kOptionCount; ++i) Option(gameSettings, i) = options[i];
        gameSettings.russian = gameSettings.useEnglish ? 0 : 1;
        FillTextTable(gameSettings.russian != 0);
        SaveConfig(gameSettings.configFileName);
    }

    // True when the page is done.
    bool Act() {
        if (areaUnder == kSizeCancel) return true;
        if (areaUnder == kSizeApply) {
            if (SizeIsValid(size.columns, size.rows, size.percent)) {
                Store();
                return true;
            }
            return LeaveAfterInvalidSize();
        }
        if (areaUnder == kChange && !editorShown) {
            editorShown = true;
            DrawSizeEditor();
        } else if (IsSizeButton(areaUnder) && editorShown) {
            size.Step(areaUnder, SizeStep());
        }
        return false;
    }
};

}  // namespace

void OptionsDialog() {
    Page page;
    page.DrawOpening();
    bool done = false;
    while (!done) {
        if (page.editorShown) DrawSizeNumbers(page.geo.place, page.size, kOvalOutline);
        page.WaitForClick();
        done = page.Act();
    }
    platform::DelayMs(kClosingMs);
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
