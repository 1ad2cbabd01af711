// The Color Options page: pick a slot, then a swatch; Apply stores and saves the colours.
#include "dialogs/color_options_dialog.h"

#include <array>

#include "files/config_file.h"
#include "files/game_settings.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "ui/drawing.h"
#include "ui/pass_loop.h"

namespace {

// Lets the player recolour the slots kept in gameSettings. MakeGeometry turns the screen size into
// three sets of rectangles, and ColorOptionsDialog uses the same rectangles to draw the page and
// to find what is under the mouse. A click on a slot selects it, and a click on a swatch then
// paints that slot. The picks go into a local copy of the colours, which reaches gameSettings and
// the configuration file only on Apply.
constexpr int kSwatchCount = 235;
constexpr int kSwatchesPerColumn = 16;
constexpr int kCancelButton = 0;
constexpr int kApplyButton = 1;
constexpr int16_t kTitleColor = 91;
constexpr int16_t kButtonColor = 7;
constexpr int16_t kButtonLight = 29, kButtonDark = 8;
constexpr int16_t kSwatchLight = 8, kSwatchDark = 12;
constexpr int16_t kSlotLight = 8, kSlotDark = 7;
constexpr int16_t kSelectedLight = 10, kSelectedDark = 2;
constexpr int16_t kPassMs = 20;

struct Geometry {
    int16_t width, height;
    int16_t rowPitch;     // of the swatch columns, a 32nd of the height
    int16_t columnPitch;  // a 16th of the width
    int16_t slotsTop;     // the slot list, below the framed swatches
    int16_t centreX;
    std::array<Rect, kSwatchCount> swatches;
    std::array<Rect, kColorSlotCount> slots;
    std::array<Rect, 2> buttons;
};

// Everything follows from the screen size in whole-number division. With a width of 639 and a
// height of 479, rowPitch is 14, columnPitch is 39 and slotsTop is 16 * 14 + 35 = 259.
Geometry MakeGeometry() {
    Geometry p{};
    p.width = getmaxx();
    p.height = getmaxy();
    p.rowPitch = p.height / 32;
    p.columnPitch = p.width / 16;
    p.slotsTop = kSwatchesPerColumn * p.rowPitch + 35;
    p.centreX = p.width / 2;
    // Swatches run down each column before moving right. Swatch 234, the last, is in column 14,
    // row 10: at 639 by 479 its left is 14 * 39 + 20 = 566 and its top 10 * 14 + 25 = 165.
    for (int k = 0; k < kSwatchCount; ++k) {
        const int column = k / kSwatchesPerColumn, row = k % kSwatchesPerColumn;
        const int left = column * p.columnPitch + 20, top = row * p.rowPitch + 25;
        p.swatches[k] = {int16_t(left), int16_t(top), int16_t(left + 30),
                         int16_t(top + p.rowPitch - 3)};
    }
    for (int k = 0; k < kColorSlotCount; ++k) {
        p.slots[k] = {37, int16_t(p.slotsTop + 20 * k), 57, int16_t(p.slotsTop + 20 * k + 17)};
    }
    p.buttons[kCancelButton] = {int16_t(p.centreX + 10), int16_t(p.height - 30),
                                int16_t(p.centreX + 70), int16_t(p.height - 10)};
    p.buttons[kApplyButton] = {int16_t(p.centreX - 90), int16_t(p.height - 30),
                               int16_t(p.centreX - 10), int16_t(p.height - 10)};
    return p;
}

void FillSlotOval(const Rect& r, int16_t color) {
    setfillstyle(kSolidFill, color);
    FillOval(r, color);
}

}  // namespace

void ColorOptionsDialog() {
    const Geometry geo = MakeGeometry();
    // The page edits this copy, so Cancel has nothing to undo.
    std::array<int16_t, kColorSlotCount> colors{};
    for (int k = 0; k < kColorSlotCount; ++k) colors[k] = ColorSlot(gameSettings, k);
    // -1 means no slot is selected yet; swatch clicks are ignored until one is.
    int selected = -1;

    mouse.HideCursor();
    cleardevice();
    DrawBitmapFrameSet(0, 0, geo.width, geo.slotsTop - 5, kFrameDialogPanel);
    settextstyle(kFontStandard, kHorizontal, 2);
    settextjustify(kJustifyRight, kJustifyTop);
    setcolor(kTitleColor);
    outtextxy(geo.width - 10, 5, textTable.menuColorOptions);

    // These text settings stay in force for the slot labels, which are placed by their lower left
    // corner beside each slot.
    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyBottom);
    for (int k = 0; k < kSwatchCount; ++k) {
        // The swatch's index is also its colour number, which is why the index found under the
        // mouse can later be stored as a colour without conversion.
        FillSlotOval(geo.swatches[k], int16_t(k));
        DrawRoundFrame(&geo.swatches[k], kSwatchLight, kSwatchDark, 2, kRingsOutlined);
    }
    for (int k = 0; k < kColorSlotCount; ++k) {
        const Rect& r = geo.slots[k];
        FillSlotOval(r, colors[k]);
        DrawFrame(&r, kSlotLight, kSlotDark, 2, kRingsOutlined);
        // The label is drawn in the colour the frame leaves: its inner ring's lower-right.
        outtextxy(r.right + 4, r.bottom, textTable.colorLabels[k]);
    }
    const char* buttonLabels[2] = {textTable.cancel, textTable.apply};
    for (int b = 0; b < 2; ++b) {
        setfillstyle(kSolidFill, kButtonColor);
        FillOval(geo.buttons[b], kButtonColor);
        DrawRoundFrame(&geo.buttons[b], kButtonLight, kButtonDark, 3, kRingsOutlined);
    }
    // The labels wait until both buttons are framed, because drawing a frame changes the current
    // colour.
    setcolor(0);
    for (int b = 0; b < 2; ++b) DrawCenteredText(geo.buttons[b], buttonLabels[b]);
    mouse.SetCursor(cursorIds[kCursorCheckBox]);

    PassLoop loop(PassOrder::ShowWaitHideUpdate, kPassMs, PassSteps::InputOnly);
    bool done = false;
    const auto pass = [&](bool) {
        const int slot = mouse.FindArea(kColorSlotCount, geo.slots.data());
        const int swatch = mouse.FindArea(kSwatchCount, geo.swatches.data());
        const int button = mouse.FindArea(2, geo.buttons.data());
        if (slot >= 0 && mouse.LeftReleased()) {
            // The old slot gets its plain frame back before selected is overwritten, or two slots
            // would look selected. The test also keeps the initial -1 from being used as an index.
            if (selected >= 0)
                DrawFrame(&geo.slots[selected], kSlotLight, kSlotDark, 2, kRingsOutlined);
            selected = slot;
            DrawFrame(&geo.slots[selected], kSelectedLight, kSelectedDark, 2, kRingsOutlined);
        }
        // The slot stays selected after a pick, so the player can try one swatch after another on
        // it.
        if (swatch >= 0 && selected >= 0 && mouse.LeftReleased()) {
            colors[selected] = int16_t(swatch);
            FillSlotOval(geo.slots[selected], int16_t(swatch));
        }
        if (button >= 0) {
            // Swapping the light and dark edges makes the button look pushed in.
            if (mouse.LeftPressed())
                DrawRoundFrame(&geo.buttons[button], kButtonDark, kButtonLight, 3, kRingsOutlined);
            if (mouse.LeftReleased()) {
                done = true;
                // Either button ends the page; only Apply copies all the slots back, changed or
                // not, before saving.
                if (button == kApplyButton) {
                    for (int k = 0; k < kColorSlotCount; ++k)
                        ColorSlot(gameSettings, k) = colors[k];
                    SaveConfig(gameSettings.configFileName);
                }
            }
        }
    };
    while (!done) loop.Run(pass);
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
