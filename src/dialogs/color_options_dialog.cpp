// The Color Options page: pick a slot, then a swatch; Apply stores and saves the colours.
#include "dialogs/color_options_dialog.h"

#include <array>

#include "files/config_file.h"
#include "files/game_settings.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "platform/platform.h"
#include "ui/drawing.h"

namespace {

constexpr int kSwatchCount = 235;
constexpr int kSwatchesPerColumn = 16;
constexpr int kCancelButton = 0;
constexpr int kApplyButton = 1;
constexpr int16_t kTitleColor = 91;
constexpr int16_t kButtonColor = 7;
constexpr int kDialogFrameSet = 12;
constexpr int16_t kPassMs = 20;

struct Geometry {
    int16_t w, h, dy, dx, lt, cx;
    std::array<Rect, kSwatchCount> swatches;
    std::array<Rect, kColorSlotCount> slots;
    std::array<Rect, 2> buttons;
};

Geometry MakeGeometry() {
    Geometry p{};
    p.w = getmaxx();
    p.h = getmaxy();
    p.dy = p.h / 32;
    p.dx = p.w / 16;
    p.lt = 16 * p.dy + 35;
    p.cx = p.w / 2;
    for (int k = 0; k < kSwatchCount; ++k) {
        const int c = k / kSwatchesPerColumn, r = k % kSwatchesPerColumn;
        p.swatches[k] = {int16_t(c * p.dx + 20), int16_t(r * p.dy + 25), int16_t(c * p.dx + 50),
                         int16_t(r * p.dy + 25 + p.dy - 3)};
    }
    for (int k = 0; k < kColorSlotCount; ++k) {
        p.slots[k] = {37, int16_t(p.lt + 20 * k), 57, int16_t(p.lt + 20 * k + 17)};
    }
    p.buttons[kCancelButton] = {int16_t(p.cx + 10), int16_t(p.h - 30), int16_t(p.cx + 70),
                                int16_t(p.h - 10)};
    p.buttons[kApplyButton] = {int16_t(p.cx - 90), int16_t(p.h - 30), int16_t(p.cx - 10),
                               int16_t(p.h - 10)};
    return p;
}

void FillSlotOval(const Rect& r, int16_t color) {
    setfillstyle(kSolidFill, color);
    FillOval(r, color);
}

}  // namespace

void ColorOptionsDialog() {
    const Geometry geo = MakeGeometry();
    std::array<int16_t, kColorSlotCount> colors{};
    for (int k = 0; k < kColorSlotCount; ++k) colors[k] = ColorSlot(gameSettings, k);
    int selected = -1;

    mouse.HideCursor();
    cleardevice();
    DrawBitmapFrameSet(0, 0, geo.w, geo.lt - 5, kDialogFrameSet);
    settextstyle(kFontStandard, kHorizontal, 2);
    settextjustify(kJustifyRight, kJustifyTop);
    setcolor(kTitleColor);
    outtextxy(geo.w - 10, 5, textTable.mainMenuItems[kMenuColorOptions]);

    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyBottom);
    for (int k = 0; k < kSwatchCount; ++k) {
        FillSlotOval(geo.swatches[k], int16_t(k));
        DrawRoundFrame(&geo.swatches[k], 8, 12, 2, kRingsOutlined);
    }
    for (int k = 0; k < kColorSlotCount; ++k) {
        const Rect& r = geo.slots[k];
        FillSlotOval(r, colors[k]);
        DrawFrame(&r, 8, 7, 2, kRingsOutlined);
        // The label is drawn in the colour the frame leaves: its inner ring's lower-right, 7.
        outtextxy(r.right + 4, r.bottom, textTable.colorLabels[k]);
    }
    const char* buttonLabels[2] = {textTable.cancel, textTable.apply};
    for (int b = 0; b < 2; ++b) {
        setfillstyle(kSolidFill, kButtonColor);
        FillOval(geo.buttons[b], kButtonColor);
        DrawRoundFrame(&geo.buttons[b], 29, 8, 3, kRingsOutlined);
    }
    setcolor(0);
    for (int b = 0; b < 2; ++b) DrawCenteredText(geo.buttons[b], buttonLabels[b]);
    mouse.SetCursor(cursorIds[kCursorCheckBox]);

    bool done = false;
    while (!done) {
        mouse.ShowCursor();
        platform::DelayMs(kPassMs);
        mouse.HideCursor();
        mouse.Update();
        const int slot = mouse.FindArea(kColorSlotCount, geo.slots.data());
        const int swatch = mouse.FindArea(kSwatchCount, geo.swatches.data());
        const int button = mouse.FindArea(2, geo.buttons.data());
        if (slot >= 0 && mouse.LeftReleased()) {
            if (selected >= 0) DrawFrame(&geo.slots[selected], 8, 7, 2, kRingsOutlined);
            selected = slot;
            DrawFrame(&geo.slots[selected], 10, 2, 2, kRingsOutlined);
        }
        if (swatch >= 0 && selected >= 0 && mouse.LeftReleased()) {
            colors[selected] = int16_t(swatch);
            FillSlotOval(geo.slots[selected], int16_t(swatch));
        }
        if (button >= 0) {
            if (mouse.LeftPressed()) DrawRoundFrame(&geo.buttons[button], 8, 29, 3, kRingsOutlined);
            if (mouse.LeftReleased()) {
                done = true;
                if (button == kApplyButton) {
                    for (int k = 0; k < kColorSlotCount; ++k)
                        ColorSlot(gameSettings, k) = colors[k];
                    SaveConfig(gameSettings.configFileName);
                }
            }
        }
    }
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
