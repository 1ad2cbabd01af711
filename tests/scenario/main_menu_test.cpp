// The main menu as a player uses it: quitting, complaints, pressing, the language, the pop-up.
#include <gtest/gtest.h>

#include <string>

#include "files/text_table.h"
#include "graphics/graph.h"
#include "scenario/scenario_run.h"
#include "scenario/screen_facts.h"
#include "shell/main_menu_items.h"

namespace {

using scenario::Folder;
using scenario::GlyphPixels;
using scenario::LayOutMessage;
using scenario::MessageTextPixels;
using scenario::Shot;

constexpr int kMenuColor = 103;
constexpr int kHiliteColor = 28;
constexpr int kPressedColor = 73;
constexpr int kPressedNoGameColor = 38;
constexpr int kPopupTextColor = 16;

struct Item {
    int left, top, right, bottom;
};
// Hot areas at 640 x 480.
constexpr Item kExit{270, 440, 370, 460};
constexpr Item kLanguage{460, 100, 560, 120};
constexpr Item kContinue{170, 170, 470, 190};
constexpr Item kPasswords{220, 360, 420, 380};

int ItemPixels(const Shot& shot, const Item& item, int color) {
    return shot.Count(item.left - 8, item.top - 4, item.right + 8, item.bottom + 4, color);
}

int LargeText(const char* text) {
    return GlyphPixels(LargeFontData(), text);
}

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

scenario::MessageLayout MenuMessage(const char* text, int buttons) {
    return LayOutMessage(320, 240, textTable.title, text, buttons, textTable.confirmLabels.data());
}

// Pixels that differ, leaving out the cursor's 16 x 16 squares at the two pointer places.
int DifferentPixels(const Shot& a, const Shot& b, int ax, int ay, int bx, int by) {
    auto under = [](int px, int py, int x, int y) {
        return px >= x && px < x + 16 && py >= y && py < y + 16;
    };
    int n = 0;
    for (int py = 0; py < a.height; ++py)
        for (int px = 0; px < a.width; ++px)
            if (!under(px, py, ax, ay) && !under(px, py, bx, by) && a.At(px, py) != b.At(px, py))
                ++n;
    return n;
}

TEST(MainMenu, EscapeQuitsAtOnce) {
    Folder folder;
    const auto result = folder.Run("wait 50\nkey esc\nwait 500\nshot after.png\n");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(folder.LoadShot("after.png").pixels.empty()) << "the menu went on after Escape";
}

TEST(MainMenu, ExitAsksAndOnlyOkQuits) {
    FillTextTable(true);
    const auto question = MenuMessage(textTable.quitQuestion, 3);
    const int y = question.ButtonY();
    Folder folder;
    const auto result = folder.Run(
        "wait 50\nshot before.png\n" + Click(320, 450) + "wait 50\nshot question.png\n" +
        Click(question.ButtonX(2), y) + "wait 50\nshot cancelled.png\n" + Click(320, 450) +
        Click(question.ButtonX(3), y) + "wait 50\nshot declined.png\n" + Click(320, 450) +
        Click(question.ButtonX(1), y) + "wait 500\nshot after.png\n");
    ASSERT_EQ(result.status, 0) << result.errors;

    EXPECT_EQ(MessageTextPixels(folder.LoadShot("question.png"), question, 0),
              GlyphPixels(StandardFontData(), textTable.quitQuestion));
    // A declined question leaves the menu as it was, stars and all.
    const Shot before = folder.LoadShot("before.png");
    EXPECT_EQ(
        DifferentPixels(before, folder.LoadShot("cancelled.png"), 0, 0, question.ButtonX(2), y), 0);
    EXPECT_EQ(
        DifferentPixels(before, folder.LoadShot("declined.png"), 0, 0, question.ButtonX(3), y), 0);
    EXPECT_TRUE(folder.LoadShot("after.png").pixels.empty()) << "OK did not quit";
}

TEST(MainMenu, KeysComplainOnceForEachCodeTheySend) {
    FillTextTable(true);
    const auto complaint = MenuMessage(textTable.useMouse, 1);
    const int expected = GlyphPixels(StandardFontData(), textTable.useMouse);
    const std::string click = Click(complaint.ButtonX(1), complaint.ButtonY()) + "wait 50\n";
    // A function key's second code is complained about too, whichever way the first complaint
    // is answered (Enter at the menu itself would be a key, so the last answer is the button).
    for (const std::string& answer : {click, std::string("key enter\nwait 50\n")}) {
        Folder folder;
        const auto result =
            folder.Run("wait 50\ntype a\nwait 50\nshot letter.png\n" + answer + "shot calm.png\n" +
                       "key f1\nwait 50\nshot f1-first.png\n" + answer + "shot f1-second.png\n" +
                       click + "shot f1-calm.png\n");
        ASSERT_EQ(result.status, 0) << result.errors;

        for (const char* name : {"letter.png", "f1-first.png", "f1-second.png"})
            EXPECT_EQ(MessageTextPixels(folder.LoadShot(name), complaint, 0), expected) << name;
        for (const char* name : {"calm.png", "f1-calm.png"})
            EXPECT_NE(MessageTextPixels(folder.LoadShot(name), complaint, 0), expected) << name;
    }
}

TEST(MainMenu, HoverAndPressShowInTheirColours) {
    FillTextTable(true);
    const auto noGame = MenuMessage(textTable.noGameToContinue, 1);
    Folder folder;
    // The pointer stays beside the item texts, so the cursor hides none of their pixels.
    const auto result = folder.Run(
        "wait 50\nmove 225 370\nwait 50\nshot hover.png\ndown left\nwait 50\nshot pressed.png\n"
        "move 20 300\nup left\nwait 50\nshot left.png\nmove 175 180\ndown left\nwait 50\n"
        "shot pressed-continue.png\nup left\nwait 50\nshot no-game.png\nkey enter\n");
    ASSERT_EQ(result.status, 0) << result.errors;

    const int passwords = LargeText(textTable.menuPasswords);
    EXPECT_EQ(ItemPixels(folder.LoadShot("hover.png"), kPasswords, kHiliteColor), passwords);
    EXPECT_EQ(ItemPixels(folder.LoadShot("pressed.png"), kPasswords, kPressedColor), passwords);
    // Released away from every item: nothing starts, the item is plain again.
    EXPECT_EQ(ItemPixels(folder.LoadShot("left.png"), kPasswords, kMenuColor), passwords);
    EXPECT_EQ(ItemPixels(folder.LoadShot("pressed-continue.png"), kContinue, kPressedNoGameColor),
              LargeText(textTable.menuContinue));
    EXPECT_EQ(MessageTextPixels(folder.LoadShot("no-game.png"), noGame, 0),
              GlyphPixels(StandardFontData(), textTable.noGameToContinue));
}

TEST(MainMenu, RedrawAfterADialogLeavesNoHoleWhereTheCursorWas) {
    constexpr int kRingColor = 131;
    Folder folder;
    // Esc in a password field closes the dialog with the pointer over the rings at the centre;
    // the dialog's window returns with the cursor shown.
    const auto result = folder.Run("wait 50\nmove 600 300\nwait 50\nshot fresh.png\n" +
                                   Click(320, 370) + "wait 100\n" + Click(100, 142) +
                                   "move 316 236\nwait 50\nkey esc\nwait 100\nmove 600 300\n"
                                   "wait 50\nshot after.png\n");
    ASSERT_EQ(result.status, 0) << result.errors;

    const Shot fresh = folder.LoadShot("fresh.png");
    const Shot after = folder.LoadShot("after.png");
    ASSERT_GT(fresh.Count(300, 220, 340, 260, kRingColor), 0);
    EXPECT_EQ(after.Count(0, 0, 639, 479, kRingColor), fresh.Count(0, 0, 639, 479, kRingColor));
}

TEST(MainMenu, ComplaintAnsweredWithEnterLeavesNoHoleInWhatIsDrawnAfterIt) {
    constexpr int kSvgaTextColor = 125;
    Folder folder;
    // The complaint comes before the texts are drawn, and its window returns with the cursor
    // shown; the pointer rests on "SVGA modes support" while Enter answers it.
    const auto result = folder.Run(
        "wait 50\nmove 600 300\nwait 50\nshot fresh.png\nmove 560 466\nwait 50\ntype a\n"
        "wait 100\nkey enter\nwait 100\nmove 600 300\nwait 50\nshot after.png\n");
    ASSERT_EQ(result.status, 0) << result.errors;

    const Shot fresh = folder.LoadShot("fresh.png");
    const Shot after = folder.LoadShot("after.png");
    ASSERT_GT(fresh.Count(440, 455, 639, 479, kSvgaTextColor), 0);
    EXPECT_EQ(after.Count(440, 455, 639, 479, kSvgaTextColor),
              fresh.Count(440, 455, 639, 479, kSvgaTextColor));
}

// Colour-16 pixels of a pop-up opened with its corner at (x, y): all its items, unhighlighted.
int PopupTextPixels(const Shot& shot, int x, int y) {
    return shot.Count(x, y, x + 160, y + 150, kPopupTextColor);
}

int AllItemsSmall() {
    int n = 0;
    for (const MainMenuItem& item : kMainMenuItems) {
        n += GlyphPixels(StandardFontData(), textTable.*item.text);
    }
    return n;
}

TEST(MainMenu, LanguageSwitchesMenuAndPopupAtOnceForThisRunOnly) {
    Folder folder;
    const auto switched =
        folder.Run("wait 50\n" + Click(510, 110) +
                   "move 20 300\nwait 50\nshot english.png\nmove 100 300\ndown right\nup right\n"
                   "wait 150\nmove 105 449\nwait 150\nshot popup.png\nmove 20 20\ndown left\nup "
                   "left\nwait 150\n");
    ASSERT_EQ(switched.status, 0) << switched.errors;
    const auto again = folder.Run("wait 50\nshot russian.png\n");
    ASSERT_EQ(again.status, 0) << again.errors;

    FillTextTable(false);
    const Shot english = folder.LoadShot("english.png");
    EXPECT_EQ(ItemPixels(english, kExit, kMenuColor), LargeText(textTable.menuExit));
    EXPECT_EQ(ItemPixels(english, kLanguage, kMenuColor), LargeText(textTable.menuLanguage));
    EXPECT_EQ(PopupTextPixels(folder.LoadShot("popup.png"), 100, 300), AllItemsSmall());

    FillTextTable(true);
    EXPECT_EQ(ItemPixels(folder.LoadShot("russian.png"), kExit, kMenuColor),
              LargeText(textTable.menuExit));
    EXPECT_FALSE(folder.Has("DEFAULT.CFG"));
}

TEST(MainMenu, PopupOnARightClickStartsANewGame) {
    FillTextTable(true);
    Folder folder;
    // Item 1 of a pop-up at (100, 300) lies on the row 300 + 3 + 12 .. 300 + 3 + 23.
    const auto result = folder.Run(
        "wait 50\nmove 100 300\ndown right\nup right\nwait 150\nmove 105 449\nwait 150\n"
        "shot popup.png\n"
        "move 110 321\nwait 150\ndown left\nup left\nwait 100\nshot game.png\nkey esc\n");
    ASSERT_EQ(result.status, 0) << result.errors;

    EXPECT_EQ(PopupTextPixels(folder.LoadShot("popup.png"), 100, 300), AllItemsSmall());
    const Shot game = folder.LoadShot("game.png");
    EXPECT_GT(game.Count(0, 0, 639, 479, 205), 640 * 480 / 4) << "no game screen";
    EXPECT_EQ(folder.FilesEndingWith(".asv").size(), 1u) << "the new game left no autosave";
}

}  // namespace
