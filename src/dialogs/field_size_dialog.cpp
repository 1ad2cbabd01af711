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
#include "ui/pass_loop.h"

namespace {

// Edits the columns, rows and black percentage used for the current size. MakeGeometry places the
// fields and hot areas, DrawPage paints everything except the numbers, and FieldSizeDialog then
// repeats a cycle of drawing the numbers, waiting for a click and acting on it. The edits stay in
// a WorkingSize until Apply finds them valid. Nothing here writes the configuration file.
constexpr int16_t kOvalOutline = 1;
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

// From the columns field's centre, its ring; from the percent oval's, its frame of stars.
constexpr Offsets kColumnsFieldRing{-41, -25, 41, 50};
constexpr Offsets kPercentFrame{-92, -45, 92, 28};
// The hints stand below the fields' middle, "Number of" above it.
constexpr int16_t kNumberOfAbove = 30;
// Both hints hang below the same middle line, 10 pixels apart.
constexpr int16_t kPlusHintBelow = 25, kMinusHintBelow = 35;

struct Geometry {
    int16_t width, height, centreX;
    int16_t columnsX, rowsX;  // the two number fields, at a quarter and three quarters
    int16_t numbersY;         // their height
    int16_t percentY;         // the percent oval, in the lower half
    SizeEditorPlace place;
    std::array<Rect, kSizeEditorAreaCount> areas;
};

// With a width of 639 and a height of 479, columnsX is 159 - 20 = 139, rowsX is 3 * 159 + 20 =
// 497, numbersY is 239 / 2 = 119 and percentY is 239 + 100 = 339.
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
    // The kSize... constants index this array, so the number of the area under the mouse also
    // tells which button it is.
    g.areas = SizeEditorAreas(g.place, g.height);
    return g;
}

// The step buttons have their own frame routine and colours, while Cancel and Apply use the plain
// frame with its light and dark edges swapped when pressed.
void DrawArea(const Geometry& geo, int area, bool pressed) {
    const Rect& r = geo.areas[area];
    if (IsSizeButton(area)) {
        DrawStepFrame(r, kStepColors, pressed);
    } else {
        DrawFrame(&r, pressed ? kColorButtonDark : kColorButtonLight,
                  pressed ? kColorButtonLight : kColorButtonDark, 2, kRingsOutlined);
    }
}

// The numbers are left out because they change with each step; the dialog's loop draws them over
// this page.
void DrawPage(const Geometry& geo) {
    const int16_t columnsX = geo.columnsX, rowsX = geo.rowsX, numbersY = geo.numbersY;
    const int16_t percentY = geo.percentY, centreX = geo.centreX;
    cleardevice();
    DrawFieldRingsAndPercentBar(geo.place, kColumnsFieldRing, kColorPercentBox);
    const Rect frame = Around(centreX, percentY, kPercentFrame);
    mBitmap* star = &Picture(kPictureSmallStar);
    // One star picture serves all eight parts of the frame.
    DrawBitmapFrame(frame.left, frame.top, frame.right, frame.bottom, star, star, star, star, star,
                    star, star, star);
    DrawBitmapFrameSet(50, 20, geo.width - 30, geo.height / 2, kFrameDialogPanel);

    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyBottom);
    // The shadow goes first so that the title, one pixel left and up, covers it.
    setcolor(kColorTitleShadow);
    outtextxy(56, 19, textTable.fieldSizesTitle);
    setcolor(kColorTitle);
    outtextxy(55, 18, textTable.fieldSizesTitle);

    // From here the coordinates are the middles of the texts, which lets the field titles share
    // the x of their fields.
    settextjustify(kJustifyCentre, kJustifyCentre);
    setcolor(kColorFieldTitles);
    outtextxy(columnsX, numbersY - kFieldTitleAbove, textTable.columnsWord);
    outtextxy(rowsX, numbersY - kFieldTitleAbove, textTable.rowsWord);
    setcolor(kColorNumberOf);
    outtextxy(centreX, numbersY - kNumberOfAbove, textTable.numberOf);
    setcolor(kColorHints);
    outtextxy(centreX, numbersY + kPlusHintBelow, textTable.plusFiveHint);
    outtextxy(centreX, numbersY + kMinusHintBelow, textTable.minusFiveHint);
    setcolor(kColorPercentTitle);
    outtextxy(centreX, percentY - kPercentTitleAbove, textTable.percentBlack);

    DrawStepButtons(geo.areas.data(), kStepColors);
    const std::pair<int, const char*> buttons[] = {{kSizeCancel, textTable.cancel},
                                                   {kSizeApply, textTable.apply}};
    for (const auto& [area, label] : buttons) {
        const Rect& r = geo.areas[area];
        // The face is filled before the frame and label, since it would otherwise paint over them.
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
    // A copy, so leaving by Cancel keeps the size as it was.
    WorkingSize size{gameSettings.columns, gameSettings.rows, gameSettings.percent};
    DrawPage(geo);

    PassLoop loop(PassOrder::ShowWaitUpdateHide, kPassMs, PassSteps::InputOnly);
    bool done = false;
    while (!done) {
        // Drawn at the start of every round, which is how the result of the last step becomes
        // visible.
        DrawSizeNumbers(geo.place, size, kOvalOutline);
        mouse.SetCursor(cursorIds[kCursorDialog]);
        // Declared outside the pass so that it still holds the last pass's finding once the button
        // is released: where the release happens decides what is done.
        int16_t area = -1;
        do {
            loop.Run([&](bool) {
                area = mouse.FindArea(kSizeEditorAreaCount, geo.areas.data());
                if (mouse.LeftPressed() && area >= 0) DrawArea(geo, area, true);
            });
        } while (!mouse.LeftReleased());
        // A release outside all the areas does nothing, and -1 must not reach DrawArea as an
        // index.
        if (area < 0) continue;
        DrawArea(geo, area, false);

        if (IsSizeButton(area)) {
            size.Step(area, SizeStep());
        } else if (area == kSizeApply) {
            // The three numbers are checked together, and only at Apply, so a size may be invalid
            // while it is being edited.
            if (SizeIsValid(size.columns, size.rows, size.percent)) {
                gameSettings.columns = size.columns;
                gameSettings.rows = size.rows;
                gameSettings.percent = size.percent;
                done = true;
            } else {
                // True closes the page with the settings unchanged; false returns to the loop with
                // the player's numbers still in place.
                done = LeaveAfterInvalidSize();
            }
        } else {
            done = true;  // Cancel
        }
    }
    // The closing page stays up for this moment before the arrow cursor returns.
    platform::DelayMs(kClosingMs);
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
