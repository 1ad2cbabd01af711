// mPopupWin and mPopupMenu: the pop-up loop over a saved background, and the item menu.
#include "ui/popup_menu.h"

#include <cstring>

#include "files/error_log.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/rect.h"
#include "ui/pass_loop.h"

namespace {

// Runs a pop-up panel over a saved piece of the screen. DoModal calls Prepare for place and size,
// saves the background, paints the panel and its contents, then calls Track on each pass until the
// panel is dismissed, and puts the background back. mPopupMenu fills these steps with a list of
// items: Prepare lays out the areas that Track searches and DrawItem paints in, and Run returns
// the item that Track selected.
constexpr int16_t kPollWaitMs = 100;
constexpr int16_t kOtherStateColor = 31;
constexpr int16_t kItemEdgeSpare = 3;  // beyond the margin, right of the text and below the items
constexpr int16_t kUnderlineRise = 3;  // the underline row is this far above an area's bottom

}  // namespace

void mPopupWin::DoModal() {
    closeRequest = 0;
    Prepare();
    right = left + width - 1;
    bottom = top + height;

    const bool sized = width > 0 && height > 0;
    // Without a saved background the panel could not be removed, so nothing is painted. AfterClose
    // still runs on this path, BeforeClose does not.
    if (!sized || !savedScreen.Save(Rect{left, top, right, bottom})) {
        // A panel of no size requested what imagesize answers for its edges.
        const int32_t requested =
            sized ? static_cast<int32_t>(SavedRectBytes(left, top, right, bottom))
                  : imagesize(left, top, right, bottom);
        LogPopupNoMemory(className, left, top, right, bottom, requested);
        AfterClose();
        return;
    }

    setfillstyle(kSolidFill, panelColor);
    bar(left, top, right, bottom);
    if (framed) {
        // The light edges come last and own the bottom-left and top-right corners.
        setcolor(darkColor);
        line(left, bottom, right, bottom);
        line(right, bottom, right, top);
        setcolor(lightColor);
        line(left, bottom, left, top);
        line(left, top, right, top);
    }
    DrawContents();

    const Rect panel{left, top, right, bottom};
    PassLoop loop(PassOrder::ShowWaitUpdate, kPollWaitMs, PassSteps::InputOnly);
    bool inside = false;
    // The inner loop ends at a button release or when Track returns false. The outer one then
    // decides: a pointer outside the panel dismisses it, one inside keeps it open unless
    // closeRequest is set.
    do {
        bool waiting = true;
        do {
            loop.Run([&](bool) {
                waiting =
                    !(mouse.LeftReleased() || mouse.MiddleReleased() || mouse.RightReleased());
                // Called in a statement of its own so that it also runs on the pass that saw the
                // release; behind a short-circuit test the menu would miss the click that chooses
                // an item.
                const bool trackWaits = Track();
                waiting = trackWaits && waiting;
                // The next pass shows the cursor again. After the last pass it stays hidden, so
                // Restore does not draw under it.
                mouse.HideCursor();
            });
        } while (waiting);
        inside = mouse.FindArea(1, &panel) == 0;
    } while (inside && !closeRequest);

    BeforeClose();
    savedScreen.Restore();
    AfterClose();
}

mPopupMenu::mPopupMenu(const char* const* itemList, int16_t nItems) {
    framed = 1;
    className = "mPopupMenu";
    if (itemList == nullptr || nItems <= 0) {
        LogMenuWithoutItems(className, nItems, itemList);
        return;
    }
    itemCount = nItems;
    items = itemList;
}

int16_t mPopupMenu::Run(int16_t x, int16_t y) {
    left = x;
    top = y;
    DoModal();
    return selected;
}

void mPopupMenu::Prepare() {
    if (itemCount <= 0) return;
    // Run returns this -1 when the menu is dismissed without a choice.
    selected = -1;
    highlighted = -1;

    // Compares lengths in characters, which suits a font of equal-width characters; the first of
    // equally long items is kept.
    int16_t longest = 0;
    for (int16_t i = 1; i < itemCount; ++i) {
        if (std::strlen(items[i]) > std::strlen(items[longest])) longest = i;
    }
    settextstyle(kFontStandard, kHorizontal, 1);
    width = textwidth(items[longest]) + marginX + kItemEdgeSpare;
    height = itemHeight * itemCount + marginY + kItemEdgeSpare;

    // Only the right and bottom edges are kept on the screen.
    if (left + width > getmaxx()) left -= left + width - getmaxx();
    // With getmaxy() 479, top 450 and height 60, the overrun is 31 and top becomes 419.
    if (top + height > getmaxy()) top -= top + height - getmaxy();

    // Follows the shift above, so the areas match the final place. Each is as wide as its own
    // text, and its bottom is one pixel above the next item's top.
    for (int16_t i = 0; i < itemCount; ++i) {
        const int16_t itemLeft = left + marginX;
        const int16_t itemTop = top + marginY + itemHeight * i;
        itemAreas.Set(i, itemLeft, itemTop, itemLeft + textwidth(items[i]),
                      itemTop + itemHeight - 1);
    }
}

void mPopupMenu::DrawContents() {
    for (int16_t i = 0; i < itemCount; ++i) DrawItem(this, i, 0);
}

bool mPopupMenu::Track() {
    if (itemCount <= 0) return false;
    const int16_t h = mouse.FindArea(&itemAreas);
    if (h != highlighted) {
        mouse.HideCursor();
        // Either index may be -1, for no item; DrawItem ignores it.
        DrawItem(this, highlighted, 0);
        DrawItem(this, h, 1);
        highlighted = h;
    }
    // Only the left button chooses.
    if (mouse.LeftReleased() && h > -1) {
        selected = h;
        Close();
    }
    return true;
}

// State 0 is the plain item, 1 the highlighted one, and other values use kOtherStateColor; all but
// 0 are underlined.
void DrawItem(const mPopupMenu* menu, int16_t index, int16_t state) {
    if (menu == nullptr || index < 0 || index >= menu->itemCount) return;
    int16_t color = kOtherStateColor;
    bool underline = true;
    if (state == 0) {
        color = menu->textColor;
        underline = false;
    } else if (state == 1) {
        color = menu->highlightColor;
    }
    Rect area;
    menu->itemAreas.Get(index, &area.left, &area.top, &area.right, &area.bottom);
    const int16_t row = area.bottom - kUnderlineRise;
    const char* item = menu->items[index];
    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyTop);
    const int16_t tw = textwidth(item);
    // A plain item draws its line in the panel colour to erase an earlier underline. The text
    // comes after it, so the line cannot cut into the letters.
    setcolor(underline ? color : menu->panelColor);
    line(area.left, row, area.left + tw, row);
    setcolor(color);
    outtextxy(area.left, area.top, item);
}
