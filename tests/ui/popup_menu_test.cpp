// mPopupWin and mPopupMenu: layout on the screen, highlighting, choosing and the error records.
#include "ui/popup_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/graph.h"
#include "input/test_screen.h"
#include "window_test_support.h"

namespace {

// Twelve items, the longest ("Twelve chars") of 12 characters.
const char* const kItems[] = {"Exit",     "Twelve chars", "Options", "Colours",
                              "Continue", "About",        "Load",    "Create",
                              "Restore",  "Size",         "Words",   "Twelve also!"};

// Centre of item i of a menu laid out at (left, top).
std::string AtItem(const mPopupMenu& menu, int i) {
    return std::to_string(menu.itemAreas.GetLeft(i) + 10) + " " +
           std::to_string(menu.itemAreas.GetTop(i) + 5);
}

int CountInItem(const scenario::Shot& shot, const mPopupMenu& menu, int i, int color) {
    return shot.Count(menu.itemAreas.GetLeft(i), menu.itemAreas.GetTop(i),
                      menu.itemAreas.GetRight(i), menu.itemAreas.GetBottom(i), color);
}

std::string ReadAll(const scenario::Folder& folder, const std::string& name) {
    const auto bytes = folder.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class PopupMenuTest : public window_test::ScreenTest {
  protected:
    PopupMenuTest() : menu(kItems, 12) {}
    mPopupMenu menu;
};

TEST_F(PopupMenuTest, MenuKeepsItsRightAndBottomOnTheScreen) {
    menu.left = 600;
    menu.top = 470;
    menu.Prepare();
    EXPECT_EQ(menu.width, 104);
    EXPECT_EQ(menu.height, 150);
    EXPECT_EQ(menu.left, 536);
    EXPECT_EQ(menu.top, 330);
    EXPECT_EQ(menu.itemAreas.GetLeft(0), 541);
    EXPECT_EQ(menu.itemAreas.GetTop(0), 333);
    EXPECT_EQ(menu.itemAreas.GetRight(0), 541 + textwidth(kItems[0]));
    EXPECT_EQ(menu.itemAreas.GetBottom(0), 344);
    EXPECT_EQ(menu.itemAreas.GetTop(11), 333 + 12 * 11);

    Play("click 10 10\n");
    EXPECT_EQ(menu.Run(600, 470), -1);
    EXPECT_EQ(menu.right, 639);
    EXPECT_EQ(menu.bottom, 480);
}

TEST_F(PopupMenuTest, ItemUnderThePointerIsHighlightedAndUnderlined) {
    menu.Prepare();  // at (10, 10)
    const int row2 = menu.itemAreas.GetBottom(2) - 3;
    const int row5 = menu.itemAreas.GetBottom(5) - 3;
    const int x = menu.itemAreas.GetLeft(2) + 1;
    Play("move " + AtItem(menu, 2) + "\nwait 200\nshot item2.png\nmove " + AtItem(menu, 5) +
         "\nwait 200\nshot item5.png\nmove 90 25\nwait 200\nshot off.png\nclick 300 300\n");
    EXPECT_EQ(menu.Run(10, 10), -1);
    const auto item2 = Shot("item2.png");
    EXPECT_EQ(item2.At(x, row2), menu.highlightColor);
    EXPECT_GT(CountInItem(item2, menu, 2, menu.highlightColor), 0);
    EXPECT_EQ(CountInItem(item2, menu, 2, menu.textColor), 0);
    // Moving on redraws the old item plain and the new one highlighted.
    const auto item5 = Shot("item5.png");
    EXPECT_EQ(item5.At(x, row5), menu.highlightColor);
    EXPECT_EQ(item5.At(x, row2), menu.panelColor);
    EXPECT_EQ(CountInItem(item5, menu, 2, menu.highlightColor), 0);
    EXPECT_GT(CountInItem(item5, menu, 2, menu.textColor), 0);
    // Beside the items but inside the panel nothing is highlighted.
    const auto off = Shot("off.png");
    EXPECT_EQ(off.Count(menu.left + 1, menu.top + 1, menu.right - 1, menu.bottom - 1,
                        menu.highlightColor),
              0);
}

TEST_F(PopupMenuTest, OnlyALeftReleaseOnAnItemChoosesIt) {
    menu.Prepare();
    struct Case {
        std::string script;
        int16_t result;
    } cases[] = {
        {"click " + AtItem(menu, 5) + "\n", 5},
        {"click 400 400\n", -1},
        {"click 400 400 right\n", -1},
        // Right and middle releases on an item, or a left one beside the items, keep it open.
        {"click " + AtItem(menu, 3) + " right\nclick " + AtItem(menu, 3) +
             " middle\nclick 100 20\nclick " + AtItem(menu, 4) + "\n",
         4},
        {"click 10 10\n", -1},  // exactly on the top-left corner is outside
    };
    for (const Case& c : cases) {
        Play(c.script);
        EXPECT_EQ(menu.Run(10, 10), c.result) << c.script;
    }
}

TEST_F(PopupMenuTest, ScreenUnderThePopupIsRestored) {
    test_screen::PaintPattern(0, 0, 639, 479);
    mPopupWin big;  // 301 x 301 pixels: more than imagesize can report
    big.width = 301;
    big.height = 300;
    Play("click 500 400\n");
    big.DoModal();
    Play("click 500 400\n");
    menu.Run(100, 100);
    EXPECT_EQ(test_screen::PatternMismatches(0, 0, 639, 479), "");
}

TEST_F(PopupMenuTest, MenuWithoutItemsLogsOnceAndShowsAnEmptyPanelWhereAsked) {
    window_test::InFolder folder;
    mPopupMenu empty(nullptr, 0);
    const std::string log = ReadAll(folder.Folder(), "error.log");
    EXPECT_EQ(Occurrences(log, "Incorrect parameters in mPopupMenu"), 1);
    EXPECT_EQ(Occurrences(log, "ERROR:"), 1);

    // The pointer is at (0, 0), outside: the panel closes at once, unmoved.
    EXPECT_EQ(empty.Run(600, 470), -1);
    EXPECT_EQ(empty.left, 600);
    EXPECT_EQ(empty.right, 699);
    EXPECT_EQ(empty.bottom, 570);
    EXPECT_EQ(ReadAll(folder.Folder(), "error.log"), log);
}

TEST_F(PopupMenuTest, PanelThatCannotOpenLogsItsEdgesAndDrawsNothing) {
    window_test::InFolder folder;
    mPopupWin flat;
    flat.width = 0;
    flat.DoModal();
    const std::string log = ReadAll(folder.Folder(), "error.log");
    EXPECT_EQ(Occurrences(log, "Not enough memory for mPopupWin"), 1);
    EXPECT_EQ(Occurrences(log, "left==10; top==10;"), 1);
    EXPECT_EQ(Occurrences(log, "right==9; bottom==110;"), 1);
    EXPECT_EQ(Occurrences(log, "imagesizelong==4\r"), 1);  // imagesize of a panel 0 wide
    EXPECT_EQ(headless::PixelAt(10, 50), 0);
}

}  // namespace
