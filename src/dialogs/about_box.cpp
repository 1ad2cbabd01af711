// The About box: a white panel with the version lines and the machine report.
#include "dialogs/about_box.h"

#include <string>

#include "files/game_settings.h"
#include "files/os_version.h"
#include "files/text_table.h"
#include "graphics/display_record.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/border.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "ui/drawing.h"
#include "ui/notices.h"
#include "ui/pass_loop.h"

namespace {

// Shows a modal panel of version and machine details and stays in it until its close box is
// clicked. AboutBox sets two button areas, paints the panel once, then polls the mouse and redraws
// only the buttons. While painting, the panel gathers raw numbers from global records and the
// mouse driver, and a separate step turns them into text without touching any global state. The
// button areas and the panel are computed from the same screen size, so their formulas have to
// stay in step.
constexpr char kBuildDate[] = "Feb  1 2003  ";
constexpr char kBuildTime[] = "16:05:36";
// These two are indexes into the oBorder areas; AboutBox must set both before the panel or the
// button frames are drawn.
constexpr int kCloseBox = 0;
constexpr int kFineButton = 1;
constexpr int16_t kPanelColor = 15;
constexpr int16_t kTitleBarColor = 10;
constexpr int16_t kBoxColor = 9;
constexpr int16_t kBoxTextColor = 101;
constexpr int16_t kTextColor = 29;
constexpr int16_t kTitleShadowColor = 3;
constexpr int16_t kTitleColor = 14;
constexpr int16_t kButtonLight = 54, kButtonDark = 1;
constexpr int16_t kButtonRings = 4;
// The pressed look keeps one more ring lit than kRingsPressed does.
constexpr uint8_t kRingsPressedAbout = 0xFC;
constexpr int16_t kPanelHalfWidth = 180;
constexpr int16_t kPassMs = 10;

// The names end in a space because DeriveAboutTexts appends the version number straight after
// them.
const char* DosName(int oem) {
    if (oem == 255) return "MS DOS ";
    if (oem == 0) return "PC DOS ";
    return "? DOS ";
}

const char* DriverName(int driver) {
    switch (driver) {
        case 2:
            return "MCGA";
        case 3:
            return "EGA";
        case 11:
            return "VGA256";
        case 19:
            return "SVGA";
        default:
            return "?????";
    }
}

const char* MouseTypeName(int type) {
    switch (type) {
        case 1:
            return "bus mouse";
        case 2:
            return "serial mouse";
        case 3:
            return "InPort mouse";
        case 4:
            return "PS/2 mouse";
        case 5:
            return "HP mouse";
        default:
            return "??? but works!";
    }
}

// Raised and pressed differ in swapped light and dark colours and in the ring mask; both repaint
// just the frame, leaving the label or icon inside alone.
void DrawRaised(const oBorder& areas, int16_t index) {
    DrawFrameAt(index, kButtonLight, kButtonDark, kRingsRaised, kButtonRings, areas);
}

void DrawPressed(const oBorder& areas, int16_t index) {
    DrawFrameAt(index, kButtonDark, kButtonLight, kRingsPressedAbout, kButtonRings, areas);
}

// The value is given no coordinates: it goes wherever the graphics layer's current position is, so
// the label has to be written first.
void LabelledLine(int16_t x, int16_t y, const char* label, const std::string& value) {
    outtextxy(x, y, label);
    outtext(value.c_str());
}

void DrawPanel(const oBorder& areas) {
    const int16_t w = getmaxx(), h = getmaxy();
    // The right edge mirrors the left: a width of 640 gives a centre of 320 and edges at 140 and
    // 500.
    const int16_t cx = w / 2, l = cx - kPanelHalfWidth, r = w - l;
    // The rules above the sections: system, display, mouse, files.
    const int16_t systemY = h / 4, displayY = systemY + h / 4 - 20, mouseY = displayY + h / 4 - 20,
                  filesY = mouseY + 55;

    setfillstyle(kSolidFill, kPanelColor);
    bar(l, 0, r, h);
    setfillstyle(kSolidFill, kTitleBarColor);
    bar(l + 2, 8, r - 2, 26);

    setfillstyle(kSolidFill, kBoxColor);
    bar(areas.GetLeft(kCloseBox), areas.GetTop(kCloseBox), areas.GetRight(kCloseBox),
        areas.GetBottom(kCloseBox));
    DrawRaised(areas, kCloseBox);
    // The offset of 4 matches the button's four rings, so the icon starts inside the frame.
    mouse.DrawShape(messageIcons[kIconAbout], areas.GetLeft(kCloseBox) + 4,
                    areas.GetTop(kCloseBox) + 4);

    Rect fine;
    areas.Get(kFineButton, &fine.left, &fine.top, &fine.right, &fine.bottom);
    setfillstyle(kSolidFill, kBoxColor);
    bar(fine.left, fine.top, fine.right, fine.bottom);
    DrawRaised(areas, kFineButton);
    settextstyle(kFontStandard, kHorizontal, 1);
    setcolor(kBoxTextColor);
    DrawCenteredText(fine, textTable.fine);

    settextstyle(kFontStandard, kHorizontal, 2);
    settextjustify(kJustifyCentre, kJustifyCentre);
    // The shadow goes down first, 3 pixels right and 1 down, so that the title covers it where
    // they overlap.
    setcolor(kTitleShadowColor);
    outtextxy(cx + 3, 11, "About...");
    setcolor(kTitleColor);
    outtextxy(cx, 10, "About...");
    Picture(kPictureAboutBanner).Draw(l + 2, 2);

    const AboutTexts texts = DeriveAboutTexts(CollectSystemFacts());

    settextstyle(kFontStandard, kHorizontal, 1);
    // The title left the text centred; without this reset every line below would be centred on its
    // x instead of starting there.
    settextjustify(kJustifyLeft, kJustifyTop);
    setcolor(kTextColor);
    const int16_t x = l + 5;
    outtextxy(x, 40, textTable.versionMadeAt);
    outtextxy(l + 10, 50, kBuildDate);
    outtext(kBuildTime);
    outtextxy(x, 60, textTable.creator);
    line(l, systemY, r, systemY);
    LabelledLine(x, systemY + 10, textTable.operatingSystem, texts.operatingSystem);
    LabelledLine(x, systemY + 25, textTable.dosVersion, texts.dosVersion);
    line(l, displayY, r, displayY);
    LabelledLine(x, displayY + 10, textTable.monitorDriver, texts.driverName);
    LabelledLine(x, displayY + 23, textTable.resolution, getmodename());
    LabelledLine(x, displayY + 37, textTable.numberOfColors, texts.colors);
    Picture(kPictureAboutBadge).Draw(cx + 43, displayY + 5);
    line(l, mouseY, r, mouseY);
    LabelledLine(x, mouseY + 10, textTable.mouseType, texts.mouseType);
    LabelledLine(x, mouseY + 25, textTable.mouseDriverVersion, texts.mouseVersion);
    LabelledLine(x, mouseY + 40, "IRQ: ", texts.irq);
    line(l, filesY, r, filesY);
    LabelledLine(x, filesY + 10, textTable.configFile, gameSettings.configFileName);
    Picture(kPictureAboutLarge).Draw(cx + 30, 50);
    LabelledLine(x, filesY + 25, textTable.autosaveFile, gameSettings.autosaveFileName);
}

}  // namespace

// Copies the raw values without interpreting them, which lets DeriveAboutTexts be run on any set
// of facts, not just this machine's.
SystemFacts CollectSystemFacts() {
    SystemFacts facts;
    facts.dosMajor = dosVersion.major;
    facts.dosMinor = dosVersion.minor;
    facts.oem = dosVersion.oem;
    facts.driver = displayRecord.driver;
    facts.maxColor = getmaxcolor();
    ObjectMouse::MouseVersion(&facts.mouseMajor, &facts.mouseMinor, &facts.mouseType, &facts.irq);
    return facts;
}

AboutTexts DeriveAboutTexts(const SystemFacts& facts) {
    AboutTexts t;
    int shownMajor = facts.dosMajor;
    // The higher range is tested first because it would also pass the test for 7. A major version
    // of 10 is shown as 3, while 7 to 9 are shown unchanged.
    if (facts.dosMajor >= 10) {
        t.operatingSystem = "OS/2";
        shownMajor = facts.dosMajor - 7;
    } else if (facts.dosMajor >= 7) {
        t.operatingSystem = "Windows";
    } else {
        t.operatingSystem = DosName(facts.oem);
    }
    // The DOS name is used here even when the system line says OS/2 or Windows. With oem 255 and
    // version 6.22 the text is "MS DOS 6.22".
    t.dosVersion = std::string(DosName(facts.oem)) + std::to_string(shownMajor) + "." +
                   std::to_string(facts.dosMinor);
    t.driverName = DriverName(facts.driver);
    // The highest colour index is one less than the count, so 255 becomes "256".
    t.colors = std::to_string(facts.maxColor + 1);
    t.mouseType = MouseTypeName(facts.mouseType);
    t.mouseVersion = std::to_string(facts.mouseMajor) + "." + std::to_string(facts.mouseMinor);
    // An IRQ of 0 stands for no number to show and gets words instead.
    t.irq = facts.irq == 0 ? "none (PS/2)" : std::to_string(facts.irq);
    return t;
}

void AboutBox() {
    const int16_t w = getmaxx(), h = getmaxy();
    // These repeat DrawPanel's edges and first rule; changing one place alone would move the
    // buttons off the panel's layout.
    const int16_t l = w / 2 - kPanelHalfWidth, r = w - l, systemY = h / 4;
    oBorder areas(2);
    // At 640 x 480 the close box spans 474 to 498 across and 2 to 26 down, and the other button
    // 400 to 498 and 100 to 118, just above the first rule.
    areas.Set(kCloseBox, r - 26, 2, r - 2, 26);
    areas.Set(kFineButton, r - 100, systemY - 20, r - 2, systemY - 2);
    // The menu comes here with its cursor still shown; the old program drew the panel under it,
    // and the cursor's next hide put a square of the menu back onto the panel.
    mouse.HideCursor();
    DrawPanel(areas);
    // The loop looks at the buttons before it polls; the old program took the release that chose
    // the box (from the pop-up, it can lie over "Fine!") as a click on the box. Poll once first.
    mouse.Update();

    PassLoop loop(PassOrder::ShowWaitUpdateHide, kPassMs, PassSteps::InputOnly);
    for (;;) {
        // A negative result means the pointer is over neither button, so each use below checks for
        // it first.
        const int16_t area = mouse.FindArea(&areas);
        mouse.SetCursor(cursorIds[area >= 0 ? kCursorAbout : kCursorMagnifier]);
        if (mouse.LeftPressed() && area >= 0) DrawPressed(areas, area);
        if (mouse.LeftReleased() && area >= 0) {
            // The button is raised before its action, so it doesn't stay pressed behind the
            // notice.
            DrawRaised(areas, area);
            // Only the close box leaves the loop; a release on the other button shows the notice
            // and then carries on.
            if (area == kCloseBox) break;
            Notice(textTable.title, textTable.thankYou, kIconInfo);
        }
        // Nothing on the panel moves, so the pass has no drawing of its own, but it must still
        // run: it polls the mouse for the next turn.
        loop.Run([](bool) {});
    }
}
