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
#include "ui/pass_loop.h"

namespace {

// The size editor's areas, then "Change...".
constexpr int kChange = kSizeEditorAreaCount;
// The size editor's areas keep their own numbers from 0 and "Change..." takes the next one, so one
// array and one mouse lookup cover both groups.
constexpr int kAreaCount = kChange + 1;

constexpr int16_t kColorPanel = 247;
constexpr int16_t kColorLabels = 80;
constexpr int16_t kColorTitleShadow = 78;
constexpr int16_t kColorTitle = 34;
constexpr int16_t kColorButtonFace = 7;
constexpr int16_t kColorButtonLight = 29, kColorButtonDark = 8;
constexpr int16_t kColorSizeText = 38;
constexpr int16_t kColorOvalOutline = 108;
constexpr int16_t kColorEditorErase = 0;
constexpr int16_t kColorEditorFrame = 39;
constexpr int16_t kColorPercentBox = 41;
constexpr int16_t kColorPercentTitle = 16;
constexpr StepButtonColors kStepColors{5, 37, 108};
constexpr int16_t kPassMs = 25;
constexpr int16_t kClosingMs = 200;

// The page title, its shadow two pixels up and right of it.
constexpr int16_t kTitleShadowX = 5, kTitleShadowY = 5;
// The title is drawn after its shadow, so it lies on top where the two overlap.
constexpr int16_t kTitleX = 3, kTitleY = 7;
constexpr int16_t kOptionsPictureX = 5, kOptionsPictureY = 35;
// Check box i spans kCheckPitch * i + 50 to + 70 below percentY; its label starts right of it.
constexpr int16_t kCheckPitch = 25;
constexpr int16_t kCheckTop = 50, kCheckBottom = 70;
constexpr int16_t kCheckHalfWidth = 10;
constexpr int16_t kLabelRightOfQuarter = 20;
// The default size, justified right this far from the screen's right edge, on three lines.
constexpr int16_t kSizeTextFromRight = 113;
constexpr int16_t kSizeTitleY = 30, kSizeLineY = 50, kPercentLineY = 65;
// Where the size text stood, erased when the editor opens.
constexpr int16_t kSizeTextTop = 32, kSizeTextBottom = 65;
constexpr int16_t kEditorFrameTop = 31;

// The size editor, from its anchors: the frame around it reaches this far left of the columns
// field, right of the rows field and below both; the columns field's ring; the percent frame.
constexpr int16_t kEditorFrameLeft = 45, kEditorFrameRight = 75, kEditorFrameBelow = 50;
// Offsets from the field's centre: left, top, right, bottom. This ring is 76 wide and 69 high.
constexpr Offsets kColumnsFieldRing{-38, -22, 38, 47};
constexpr Offsets kPercentFrame{-92, -45, 92, 26};

// The page's places on the open screen.
struct Geometry {
    int16_t width, height;
    int16_t quarterX;  // the columns field and the check list; the rows field at three quarters
    int16_t centreX;   // the percent oval
    int16_t numbersY;  // the columns and rows fields
    int16_t percentY;  // the percent oval; the panel and the check list hang below it
    SizeEditorPlace place;
    std::array<Rect, kAreaCount> areas;
    std::array<Rect, kOptionCount> boxes;
};

// With a width of 639 and a height of 479, quarterX is 159, the rows field stands at 477, numbersY
// is 239 / 4 + 10 = 69 and percentY is 84. The percent oval thus sits only 15 pixels lower than
// the number fields, between them.
Geometry MakeGeometry() {
    Geometry p{};
    p.width = getmaxx();
    p.height = getmaxy();
    p.quarterX = p.width / 4;
    p.centreX = p.width / 2;
    p.numbersY = (p.height / 2) / 4 + 10;
    p.percentY = p.numbersY + 15;
    p.place = {p.quarterX, int16_t(3 * p.quarterX), p.numbersY, p.centreX, p.percentY};
    const auto sizeAreas = SizeEditorAreas(p.place, p.height);
    // Copied to the front so that kSizeCancel, kSizeApply and the step buttons index this larger
    // array just as they index the editor's own.
    std::copy(sizeAreas.begin(), sizeAreas.end(), p.areas.begin());
    // Tied to the right edge of the screen: at a width of 639 it spans 529 to 629.
    p.areas[kChange] = {int16_t(p.width - 110), 10, int16_t(p.width - 10), 30};
    for (int i = 0; i < kOptionCount; ++i) {
        // With percentY at 84, box 2 has its base at 84 + 50 = 134 and so spans 184 to 204. Boxes
        // are 20 high on a pitch of 25, which leaves 5 pixels between them.
        const int16_t top = p.percentY + kCheckPitch * i;
        p.boxes[i] = {int16_t(p.quarterX - kCheckHalfWidth), int16_t(top + kCheckTop),
                      int16_t(p.quarterX + kCheckHalfWidth), int16_t(top + kCheckBottom)};
    }
    return p;
}

// The panel under the check list, with its strip picture on its top edge.
Rect PanelRect(const Geometry& geo) {
    // The panel starts 7 pixels above the first check box. Its bottom is a fixed distance from
    // percentY and does not follow kOptionCount: with eleven options the last box ends at percentY
    // + 320, 25 pixels above it, so more options need a taller panel.
    return {int16_t(geo.quarterX - 30), int16_t(geo.percentY + 43), int16_t(geo.centreX + 150),
            int16_t(geo.percentY + 345)};
}

// These three carry a text label and a plain frame; the step buttons are drawn by other routines.
bool IsPushButton(int area) {
    return area == kSizeCancel || area == kSizeApply || area == kChange;
}

// Takes int so that callers can pass sums without casting each one. It leaves its colour as the
// current one, so text drawn afterwards must set its own.
void Outline(int16_t color, int left, int top, int right, int bottom) {
    setcolor(color);
    rectangle(int16_t(left), int16_t(top), int16_t(right), int16_t(bottom));
}

// Holds the page's state between clicks. WaitForClick records what lies under the mouse in
// checkUnder and areaUnder and flips options; Act then reads areaUnder and changes size, opens the
// editor or ends the page. Both work on copies of the settings, and only Store writes them back.
struct Page {
    Geometry geo = MakeGeometry();
    std::array<uint8_t, kOptionCount> options{};
    WorkingSize size{gameSettings.defaultColumns, gameSettings.defaultRows,
                     gameSettings.defaultPercent};
    // Goes from false to true once and is never reset, so the editor stays open until the page
    // ends.
    bool editorShown = false;
    // -1 in either of these means that the mouse is over no box or no area.
    int16_t checkUnder = -1;
    int16_t areaUnder = -1;
    PassLoop loop{PassOrder::ShowWaitUpdateHide, kPassMs, PassSteps::InputOnly};

    Page() {
        for (int i = 0; i < kOptionCount; ++i) options[i] = Option(gameSettings, i);
    }

    // The face is filled first, then framed, then labelled, since each step paints over the one
    // before. No colour is set for the label, which takes whatever the frame drawing leaves.
    void DrawPushButton(int area, const char* label) {
        const Rect& r = geo.areas[area];
        setfillstyle(kSolidFill, kColorButtonFace);
        bar(r.left, r.top, r.right, r.bottom);
        DrawFrame(&r, kColorButtonLight, kColorButtonDark, 2, kRingsOutlined);
        settextstyle(kFontStandard, kHorizontal, 1);
        DrawCenteredText(r, label);
    }

    // Paints from back to front: the panel, its frame, the strip across the frame's top edge, then
    // the texts and buttons. The size shown here is plain text; the fields for editing it appear
    // only after "Change...".
    void DrawOpening() {
        cleardevice();
        const Rect panel = PanelRect(geo);
        setfillstyle(kSolidFill, kColorPanel);
        bar(panel.left, panel.top, panel.right, panel.bottom);
        DrawBitmapFrameSet(panel.left, panel.top, panel.right, panel.bottom, kFrameDialogPanel);
        Picture(kPictureOptionsStrip).Draw(panel.left + 5, panel.top - 5);
        Picture(kPictureOptions).Draw(kOptionsPictureX, kOptionsPictureY);

        settextstyle(kFontStandard, kHorizontal, 1);
        // Labels are placed by their lower edge, so each one lines up with the bottom of its box.
        settextjustify(kJustifyLeft, kJustifyBottom);
        setcolor(kColorLabels);
        for (int i = 0; i < kOptionCount; ++i) {
            outtextxy(geo.quarterX + kLabelRightOfQuarter, geo.boxes[i].bottom,
                      textTable.optionLabels[i]);
        }

        settextjustify(kJustifyLeft, kJustifyTop);
        settextstyle(kFontStandard, kHorizontal, 2);
        setcolor(kColorTitleShadow);
        outtextxy(kTitleShadowX, kTitleShadowY, textTable.optionsTitle);
        setcolor(kColorTitle);
        outtextxy(kTitleX, kTitleY, textTable.optionsTitle);

        // These calls also put the text size back to 1 after the larger title. The size lines
        // below set no style of their own and rely on that, so they must come after the buttons.
        DrawPushButton(kSizeCancel, textTable.cancel);
        DrawPushButton(kSizeApply, textTable.apply);
        DrawPushButton(kChange, textTable.change);

        settextjustify(kJustifyRight, kJustifyBottom);
        setcolor(kColorSizeText);
        const int16_t textRight = geo.width - kSizeTextFromRight;
        outtextxy(textRight, kSizeTitleY, textTable.defaultFieldSizes);
        char line[160];
        // For 20 columns and 15 rows this gives the two words with their numbers, as in "Columns:
        // 20 ;  Rows: 15". A text too long for the buffer is cut to 159 characters.
        std::snprintf(line, sizeof line, "%s: %d ;  %s: %d", textTable.columnsWord, size.columns,
                      textTable.rowsWord, size.rows);
        outtextxy(textRight, kSizeLineY, line);
        std::snprintf(line, sizeof line, "%s: %d%%", textTable.percentBlack, size.percent);
        outtextxy(textRight, kPercentLineY, line);

        // The whole list is asked for here by its count; the calls in WaitForClick pass a count of
        // 0 and the index of one box.
        DrawCheckList(geo.boxes.data(), options.data(), kOptionCount, false, 0);
    }

    // Paints the editor over the open page without clearing the screen. The numbers themselves are
    // left to OptionsDialog, which draws them before the next click.
    void DrawSizeEditor() {
        const int16_t columnsX = geo.place.columnsX, rowsX = geo.place.rowsX;
        const int16_t numbersY = geo.numbersY, centreX = geo.centreX, percentY = geo.percentY;
        const Rect& change = geo.areas[kChange];
        setfillstyle(kSolidFill, kColorEditorErase);
        bar(geo.quarterX, kSizeTextTop, change.left, kSizeTextBottom);
        // The "Change..." button is wiped and leaves an empty outline, in step with DrawArea and
        // Act, which ignore it once the editor is shown.
        bar(change.left, change.top, change.right, change.bottom);
        Outline(kColorEditorFrame, change.left, change.top, change.right, change.bottom);
        Outline(kColorEditorFrame, columnsX - kEditorFrameLeft, kEditorFrameTop,
                rowsX + kEditorFrameRight, numbersY + kEditorFrameBelow);
        DrawFieldRingsAndPercentBar(geo.place, kColumnsFieldRing, kColorPercentBox);
        const Rect frame = Around(centreX, percentY, kPercentFrame);
        Outline(kColorPercentBox, frame.left, frame.top, frame.right, frame.bottom);

        settextstyle(kFontStandard, kHorizontal, 1);
        settextjustify(kJustifyCentre, kJustifyCentre);
        setcolor(kColorSizeText);
        outtextxy(columnsX, numbersY - kFieldTitleAbove, textTable.columnsWord);
        outtextxy(rowsX, numbersY - kFieldTitleAbove, textTable.rowsWord);
        // Set again because the percent title has its own colour.
        setcolor(kColorPercentTitle);
        outtextxy(centreX, percentY - kPercentTitleAbove, textTable.percentBlack);

        DrawStepButtons(geo.areas.data(), kStepColors);
    }

    // The pressed and released looks of a hot area: the light and dark edges swap.
    void DrawArea(int area, bool pressed) {
        const Rect& r = geo.areas[area];
        // The mouse lookup covers every area at all times, so this is where those not on display
        // are held back: "Change..." gets a frame only before the editor opens, the step buttons
        // only after.
        if (IsPushButton(area) && !(area == kChange && editorShown)) {
            DrawFrame(&r, pressed ? kColorButtonDark : kColorButtonLight,
                      pressed ? kColorButtonLight : kColorButtonDark, 2, kRingsOutlined);
        } else if (IsSizeButton(area) && editorShown) {
            DrawStepFrame(r, kStepColors, pressed);
        }
    }

    // One press-and-release of the left button.
    void WaitForClick() {
        do {
            // Uses the box found in the previous pass, so the cursor changes shape one pass after
            // the mouse enters or leaves a box.
            mouse.SetCursor(cursorIds[checkUnder >= 0 ? kCursorCheckBox : kCursorDialog]);
            loop.Run([this](bool) {
                areaUnder = mouse.FindArea(kAreaCount, geo.areas.data());
                checkUnder = mouse.FindArea(kOptionCount, geo.boxes.data());
                if (mouse.LeftPressed()) {
                    if (checkUnder >= 0) {
                        // The option flips at the press, in the copy only; the release merely
                        // redraws the box.
                        options[checkUnder] = options[checkUnder] ? 0 : 1;
                        DrawCheckList(geo.boxes.data(), options.data(), 0, true, checkUnder);
                    }
                    if (areaUnder >= 0) DrawArea(areaUnder, true);
                }
            });
        } while (!mouse.LeftReleased());
        // Both indexes come from the last pass, so the place of the release counts. Pressing a
        // button and letting go elsewhere does not trigger it.
        if (checkUnder >= 0) DrawCheckList(geo.boxes.data(), options.data(), 0, false, checkUnder);
        if (areaUnder >= 0) DrawArea(areaUnder, false);
    }

    void Store() {
        gameSettings.defaultColumns = size.columns;
        gameSettings.defaultRows = size.rows;
        gameSettings.defaultPercent = size.percent;
        for (int i = 0; i < kOptionCount; ++i) Option(gameSettings, i) = options[i];
        // The two language flags are kept opposite: a useEnglish of 0 gives a russian of 1, and
        // anything else gives 0. It is worked out after the options are stored, so it follows the
        // value that now stands.
        gameSettings.russian = gameSettings.useEnglish ? 0 : 1;
        // Refills the shared texts at once, so that whatever is drawn next uses the chosen
        // language.
        FillTextTable(gameSettings.russian != 0);
        // Comes last, when every setting has its new value.
        SaveConfig(gameSettings.configFileName);
    }

    // True when the page is done.
    bool Act() {
        // Nothing needs restoring, as all changes so far are in the page's copies.
        if (areaUnder == kSizeCancel) return true;
        if (areaUnder == kSizeApply) {
            // An invalid size holds back the check boxes too, because Store writes everything
            // together or not at all.
            if (SizeIsValid(size.columns, size.rows, size.percent)) {
                Store();
                return true;
            }
            // True ends the page without storing; false keeps it open with the edits intact.
            return LeaveAfterInvalidSize();
        }
        if (areaUnder == kChange && !editorShown) {
            editorShown = true;
            DrawSizeEditor();
        } else if (IsSizeButton(areaUnder) && editorShown) {
            // Changes only the working size. The new number shows when the main loop comes round
            // again.
            size.Step(areaUnder, SizeStep());
        }
        return false;
    }
};

}  // namespace

void OptionsDialog() {
    // Constructing the page reads the screen size and copies the settings, so the graphics mode
    // must already be open.
    Page page;
    page.DrawOpening();
    bool done = false;
    while (!done) {
        // Redrawn before every wait, which covers both the first showing after "Change..." and
        // each later step.
        if (page.editorShown) DrawSizeNumbers(page.geo.place, page.size, kColorOvalOutline);
        page.WaitForClick();
        done = page.Act();
    }
    // Leaves the finished page visible for a moment before the arrow cursor returns.
    platform::DelayMs(kClosingMs);
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
