// MainMenu: the home screen and the program's outer loop, with its pop-up and its shutdown.
#include "shell/main_menu.h"

#include <array>
#include <cstdint>
#include <memory>

#include "files/game_settings.h"
#include "files/random.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "puzzle/puzzle_field.h"
#include "shell/main_menu_items.h"
#include "ui/drawing.h"
#include "ui/keyboard.h"
#include "ui/notices.h"
#include "ui/pass_loop.h"
#include "ui/popup_menu.h"

namespace {

// Draws the home screen and runs the items chosen on it, pass after pass, until the player quits.
// MainMenu repaints when `redraw` is set, then RunPass clears the per-pass flags and lets
// ServePass turn mouse, pop-up and keys into an item number, which ActOn runs; the item's MenuNext
// decides whether to repaint or leave. These steps share one state object. PrepareMainMenu has to
// run before MainMenu, because it resets that state and creates the pop-up, which the shutdown
// destroys again.
struct MainMenuState {
    int16_t hovered = -1;    // highlighted item, -1 for none
    bool redraw = true;      // draw the whole screen at the start of the next pass
    bool quit = false;       // leave the loop
    bool complaint = false;  // a key was pressed: the next redraw shows the mouse message
    bool activate = false;   // an item was chosen in this pass
};

MainMenuState mainMenuState;
// The same items as a pop-up; its texts are taken afresh for each run, so it follows the
// language.
std::unique_ptr<mPopupMenu> mainMenuPopup;
// The pop-up gets this array's address once, in PrepareMainMenu, and RunPopup only rewrites the
// entries, so the array must stay in place while the pop-up lives.
std::array<const char*, kMainMenuItemCount> popupTexts{};

constexpr int kPassDelayMs = 8;

constexpr int kSmallStarCount = 20;
constexpr int kLargeStarCount = 25;
constexpr int16_t kSmallStarSize = 5;
constexpr int16_t kLargeStarSize = 7;

constexpr int16_t kCircleColor = 131;
constexpr int16_t kNewOuterColorStart = 28;  // goes down by one each ring
constexpr int16_t kOldOuterColor = 108;
constexpr int16_t kNewSideColor = 22;
constexpr int16_t kOldSideColor = 129;
constexpr int16_t kSideCircleOffset = 150;
constexpr int16_t kNewFirstDivisor = 5;
constexpr int16_t kOldFirstDivisor = 8;

constexpr int16_t kSvgaTextColor = 125;
constexpr int16_t kLogoOffsetX = -90;
constexpr int16_t kLogoTop = 22;
// The version in three layers, back to front: offset from (cx, 0) and colour.
struct VersionLayer {
    int16_t fromCentreX, y, color;
};
constexpr VersionLayer kVersionLayers[] = {{33, 33, 156}, {31, 31, 34}, {30, 30, 31}};

constexpr int16_t kPressedColor = 73;
constexpr int16_t kPressedNoGameColor = 38;  // "Continue" with nothing to continue

// The largest x coordinate, not the number of columns: 639 on a screen 640 pixels wide.
int16_t Width() {
    return getmaxx();
}
int16_t Height() {
    return getmaxy();
}

void SetCursorShape(int role) {
    mouse.SetCursor(cursorIds[role]);
}

// Sets only the colour itself; DrawMenuScreen and RunPass select the large font beforehand, and
// callers hide the cursor before drawing.
void DrawItem(int item, int16_t color) {
    setcolor(color);
    DrawCenteredText(MainMenuItemRect(item), textTable.*kMainMenuItems[item].text);
}

void DrawStars() {
    const int16_t w = Width(), h = Height();
    for (int i = 0; i < kSmallStarCount; ++i) {
        const auto y = static_cast<int16_t>((h - kSmallStarSize) * Random() / kRandomRange);
        const auto x = static_cast<int16_t>((w - kSmallStarSize) * Random() / kRandomRange);
        Picture(kPictureSmallStar).Draw(x, y);
    }
    if (!gameSettings.newStyleMainWindow) return;
    for (int i = 0; i < kLargeStarCount; ++i) {
        const auto y = static_cast<int16_t>((h - kLargeStarSize) * Random() / kRandomRange);
        const auto x = static_cast<int16_t>((w - kLargeStarSize) * Random() / kRandomRange);
        Picture(kPictureLargeStar).Draw(x, y);
    }
}

void DrawCircles() {
    const bool newStyle = gameSettings.newStyleMainWindow != 0;
    const int16_t cx = Width() / 2, cy = Height() / 2;
    int16_t outerColor = kNewOuterColorStart;
    // Doubling the divisor halves the radius. The new style runs from 5 to 640, eight rings of
    // radius 1000, 500, 250, 125, 62, 31, 15 and 7; the old one runs from 8 to 512, seven rings
    // from 625 down to 9.
    for (int16_t d = newStyle ? kNewFirstDivisor : kOldFirstDivisor; d < 1000; d *= 2) {
        const auto radius = static_cast<int16_t>(5000 / d);
        setcolor(kCircleColor);
        circle(cx, cy, radius);
        setcolor(newStyle ? outerColor : kOldOuterColor);
        circle(cx, cy, radius + 2);
        setcolor(newStyle ? kNewSideColor : kOldSideColor);
        circle(cx - kSideCircleOffset, cy, radius);
        circle(cx + kSideCircleOffset, cy, radius);
        circle(cx, cy - kSideCircleOffset, radius);
        circle(cx, cy + kSideCircleOffset, radius);
        --outerColor;
    }
}

void DrawMenuScreen() {
    MainMenuState& menu = mainMenuState;
    const int16_t w = Width(), h = Height(), cx = w / 2;

    // The old program drew the menu with the cursor as a dialog left it; a window returns with
    // the cursor shown over the dialog's screen, and hiding it later put that square back.
    mouse.HideCursor();
    setbkcolor(0);
    cleardevice();
    DrawStars();
    DrawCircles();
    if (menu.complaint) {
        Notice(textTable.title, textTable.useMouse, kIconInfo);
        // Its window returns with the cursor shown over what is drawn next.
        mouse.HideCursor();
    }
    menu.complaint = false;

    settextjustify(kJustifyRight, kJustifyCentre);
    settextstyle(kFontStandard, kHorizontal, 1);
    setcolor(kSvgaTextColor);
    outtextxy(w - 2, h - 10, textTable.svgaSupport);

    settextjustify(kJustifyLeft, kJustifyTop);
    Picture(kPictureLogo).Draw(cx + kLogoOffsetX, kLogoTop);

    settextstyle(kFontStandard, kHorizontal, 2);
    for (const VersionLayer& layer : kVersionLayers) {
        setcolor(layer.color);
        outtextxy(cx + layer.fromCentreX, layer.y, kVersionText);
    }

    settextjustify(kJustifyCentre, kJustifyCentre);
    settextstyle(kFontLarge, kHorizontal, 1);
    for (int item = 0; item < kMainMenuItemCount; ++item)
        DrawItem(item, gameSettings.colorMainMenu);
    mouse.ShowCursor();
}

// Expects `redraw` to be already true: Redraw leaves it so, while Keep and Quit take it back.
void ActOn(int item) {
    MainMenuState& menu = mainMenuState;
    const MainMenuItem& row = kMainMenuItems[item];
    if (row.hideCursor) mouse.HideCursor();
    switch (row.action()) {
        case MenuNext::Redraw:
            break;
        case MenuNext::Keep:
            menu.redraw = false;
            break;
        case MenuNext::Quit:
            menu.quit = true;
            menu.redraw = false;
            break;
    }
}

int16_t RunPopup(int16_t x, int16_t y) {
    for (int item = 0; item < kMainMenuItemCount; ++item) {
        popupTexts[item] = textTable.*kMainMenuItems[item].text;
    }
    return mainMenuPopup->Run(x, y);
}

void ServePass() {
    MainMenuState& menu = mainMenuState;
    std::array<Rect, kMainMenuItemCount> areas;
    for (int item = 0; item < kMainMenuItemCount; ++item) areas[item] = MainMenuItemRect(item);
    int16_t k = mouse.FindArea(kMainMenuItemCount, areas.data());

    if (k >= 0) {
        // Handles a move straight from one item to another. With 2 hovered and 5 under the mouse,
        // item 2 is drawn plain and `hovered` becomes -1, which lets the next test highlight 5 in
        // the same pass.
        if (menu.hovered != -1 && menu.hovered != k) {
            mouse.HideCursor();
            DrawItem(menu.hovered, gameSettings.colorMainMenu);
            menu.hovered = -1;
            SetCursorShape(kCursorArrow);
        }
        if (menu.hovered == -1) {
            mouse.HideCursor();
            DrawItem(k, gameSettings.colorMainMenuHilite);
            menu.hovered = k;
            SetCursorShape(kCursorHand);
        }
        if (mouse.LeftPressed()) {
            mouse.HideCursor();
            // This changes only the colour; releasing the button still runs the item, and
            // ContinueGame then tells the player there is no game.
            const bool nothingToContinue = kMainMenuItems[k].needsField && !puzzleField.exists;
            DrawItem(k, nothingToContinue ? kPressedNoGameColor : kPressedColor);
        }
        if (mouse.LeftReleased()) menu.activate = true;
    } else if (menu.hovered != -1) {
        mouse.HideCursor();
        DrawItem(menu.hovered, gameSettings.colorMainMenu);
        menu.hovered = -1;
        SetCursorShape(kCursorArrow);
        mouse.ShowCursor();
    }

    if (mouse.RightReleased() || mouse.MiddleReleased()) {
        mouse.HideCursor();
        const int16_t chosen = RunPopup(mouse.GetX(), mouse.GetY());
        // The pop-up lists the items in table order, so its result is an item number as it stands;
        // a negative one means no choice and leaves `k` alone.
        if (chosen >= 0) {
            k = chosen;
            menu.activate = true;
        }
    }

    // `activate` is set only together with a `k` of 0 or more, so the index is valid here.
    if (menu.activate) {
        menu.redraw = true;
        ActOn(k);
        SetCursorShape(kCursorArrow);
    }

    if (KeyHit()) {
        // Escape quits without the question that the exit item asks; any other key brings up the
        // mouse message at the next redraw.
        if (GetKey() == kKeyEsc) {
            menu.quit = true;
        } else {
            menu.redraw = true;
            menu.complaint = true;
            mouse.HideCursor();
        }
    }
}

// Nothing on the menu moves by itself: a pass serves the mouse and keys.
void RunPass(PassLoop& loop) {
    MainMenuState& menu = mainMenuState;
    settextstyle(kFontLarge, kHorizontal, 1);
    // Cleared after MainMenu has tested it and before the pass that may set it again; clearing it
    // after the pass would lose the request.
    menu.redraw = false;
    menu.activate = false;
    loop.Run([](bool) { ServePass(); });
}

}  // namespace

// Worked out afresh from the current screen size at each call. With largest coordinates 639 and
// 479 the exit item, C(-50), E(-40), C(50), E(-20), gives left 269, top 439, right 369 and bottom
// 459, as the centre is 639 / 2 = 319.
Rect MainMenuItemRect(int item) {
    const ItemPlace& place = kMainMenuItems[item].place;
    const auto at = [](Edge edge, int16_t end) {
        const int base = edge.from == From::Start ? 0 : edge.from == From::Centre ? end / 2 : end;
        return static_cast<int16_t>(base + edge.offset);
    };
    const int16_t w = Width(), h = Height();
    return {at(place.left, w), at(place.top, h), at(place.right, w), at(place.bottom, h)};
}

void PrepareMainMenu() {
    mainMenuState = MainMenuState{};
    mainMenuPopup =
        std::make_unique<mPopupMenu>(popupTexts.data(), static_cast<int16_t>(kMainMenuItemCount));
}

void MainMenu() {
    PassLoop loop(PassOrder::WaitThenShowUpdate, kPassDelayMs, PassSteps::InputOnly);
    while (!mainMenuState.quit) {
        // `quit` is tested first, so a pass that ends the menu is not followed by another repaint.
        if (mainMenuState.redraw) DrawMenuScreen();
        RunPass(loop);
    }
    ShutDownMainMenu();
}

// The cursor is hidden while graphics are still open, so that call must stay ahead of closegraph.
// The pop-up is gone afterwards, and another MainMenu would need PrepareMainMenu again.
void ShutDownMainMenu() {
    DiscardField();
    mouse.HideCursor();
    graphdefaults();
    closegraph();
    mainMenuPopup.reset();
}
