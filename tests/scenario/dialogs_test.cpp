// The main menu's pages as a player uses them: options, colours, size, passwords, About box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/password_store.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "scenario/scenario_run.h"
#include "scenario/screen_facts.h"

namespace {

using scenario::Folder;
using scenario::GlyphPixels;
using scenario::LayOutMessage;
using scenario::MessageLayout;
using scenario::MessageTextPixels;
using scenario::Shot;

// A pointer position in screen pixels, as the script's click and move commands take it.
struct Point {
    int x, y;
};

// Main menu items at 640 x 480.
constexpr Point kGameOptions{320, 340};
constexpr Point kColorOptions{320, 400};
constexpr Point kAbout{455, 220};  // inside the About panel, which spans x 140 to 500
constexpr Point kSize{320, 210};
constexpr Point kPasswords{320, 370};
constexpr Point kNewPlaying{320, 150};

// Game Options at 640 x 480 (Q 160, G 70, F 85).
constexpr Point kOptionsApply{55, 440};
// Opens the size editor within the options page; until it is pressed, the plus and minus buttons
// below have no effect.
constexpr Point kOptionsChange{590, 20};
constexpr Point kOptionsColumnsPlus{175, 102};
constexpr Point kOptionsColumnsMinus{145, 102};
constexpr Point kOptionsPercentPlus{380, 85};
// The index of the box is also the number of its bit in the stored options word.
constexpr int kUseEnglishBox = 6;
// The boxes stand 25 pixels apart: box 6 is clicked at (160, 85 + 150 + 60) = (160, 295).
Point OptionBox(int i) {
    return {160, 85 + 25 * i + 60};
}

// Size page at 640 x 480 (X1 140, X2 500, Y 120, P 340).
constexpr Point kSizeApply{55, 440};
constexpr Point kSizeCancel{55, 465};
constexpr Point kSizeColumnsPlus{155, 152};
constexpr Point kSizeColumnsMinus{125, 152};
constexpr Point kSizePercentPlus{380, 340};
constexpr Point kSizePercentMinus{260, 340};
// The middle of the drawn column count, around which NumberPixels looks for digits; it is not a
// button.
constexpr Point kSizeColumnsField{140, 120};

// Color Options at 640 x 480.
constexpr Point kColorApply{270, 460};
constexpr Point kColorCancel{350, 460};
// The slots stand 20 pixels apart: slot 0 is at (47, 283) and slot 5 at (47, 383).
Point ColorSlotAt(int k) {
    return {47, 275 + 20 * k + 8};
}
// The palette runs down in columns of 16: swatch 40 is in column 2, row 8, so its point is (115,
// 151), and swatch 16 starts column 1 at (75, 31).
Point Swatch(int k) {
    return {(k / 16) * 40 + 35, (k % 16) * 15 + 31};
}

// Password-change window (fixed geometry) and its buttons.
constexpr Point kCurrentField{130, 142};
constexpr Point kNewField{130, 182};
constexpr Point kRepeatField{130, 222};
constexpr Point kPasswordOk{77, 267};
constexpr Point kPasswordCancel{128, 267};

// About box at 640 x 480 (L 140, R 500, Y1 120).
constexpr Point kAboutClose{486, 14};
constexpr Point kAboutFine{449, 109};

// The wait after the click gives the program time to act on it before the next command of the
// script.
std::string Click(Point p, const char* button = "left") {
    return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + button +
           "\nwait 60\n";
}

std::string Clicks(Point p, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += Click(p);
    return s;
}

std::string TakeShot(const std::string& name) {
    return "shot " + name + "\n";
}

// The fields of a configuration file as the program writes it.
struct Config {
    // Stays false for a missing or too short file, and the other fields then keep their zeros, so
    // a test that expects real values fails instead of reading past the end.
    bool present = false;
    int options = 0;
    std::vector<int> colors;
    int columns = 0, rows = 0, percent = 0;
};

// Reads a signed 16-bit number, low byte first: the bytes 0D 05 give 0x50D. The caller must know
// that both bytes are there.
int Word(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

// The options word follows the 5-byte version line, then come eight colour words, the length of a
// name at 23 and the name at 25. The size and percentage stand after the name, so their place
// moves with it: a name of 12 bytes puts the columns at 37.
Config ReadConfig(const Folder& folder) {
    Config c;
    if (!folder.Has("DEFAULT.CFG")) return c;
    const auto b = folder.Read("DEFAULT.CFG");
    // With an empty name the file takes 25 + 6 = 31 bytes, the least that holds all the fields.
    if (b.size() < 31) return c;
    c.present = true;
    c.options = Word(b, 5);
    for (int k = 0; k < 8; ++k) c.colors.push_back(Word(b, 7 + 2 * k));
    const size_t name = static_cast<size_t>(Word(b, 23));
    c.columns = Word(b, 25 + name);
    c.rows = Word(b, 27 + name);
    c.percent = Word(b, 29 + name);
    return c;
}

// Works out where the program puts a message box centred on a 640 x 480 screen. The labels come
// from textTable, so the table must already hold the language the running program shows.
MessageLayout Message(const char* title, const char* text, int buttons) {
    return LayOutMessage(320, 240, title, text, buttons, textTable.confirmLabels.data());
}

// Compares the number of text pixels in the box with the number the glyphs of the text have, so
// the layout must be made from the same text and title as the box on the screen.
bool ShowsMessage(const Shot& shot, const MessageLayout& layout, const char* text) {
    return MessageTextPixels(shot, layout, 0) == GlyphPixels(StandardFontData(), text);
}

MessageLayout InvalidSize() {
    return Message(textTable.invalidParameters, textTable.continueSetting, 3);
}

// Button 1 returns to editing the size and button 3 leaves the page with nothing stored.
std::string AnswerInvalid(int button) {
    const MessageLayout m = InvalidSize();
    return Click({m.ButtonX(button), m.ButtonY()});
}

// Digit pixels in colour 101 around a number field of the Size page.
int NumberPixels(const Shot& shot, Point p) {
    return shot.Count(p.x - 20, p.y - 10, p.x + 20, p.y + 10, 101);
}

class Dialogs : public ::testing::Test {
  protected:
    // The game starts in Russian when no configuration says otherwise, so the expected texts are
    // Russian too. Filling the table before each test also undoes the switch to English made by a
    // test before it.
    void SetUp() override { FillTextTable(true); }
};

TEST_F(Dialogs, UseEnglishAppliedSwitchesEveryTextAndIsStored) {
    Folder folder;
    const auto result =
        folder.Run("wait 50\n" + Click(kGameOptions) + Click(OptionBox(kUseEnglishBox)) +
                   Click(kOptionsApply) + "wait 100\n" + TakeShot("menu.png"));
    ASSERT_EQ(result.status, 0) << result.errors;
    const Config c = ReadConfig(folder);
    ASSERT_TRUE(c.present);
    EXPECT_TRUE(c.options & (1 << 6)) << "Use English is bit 6";
    // The default 0x50D has bits 0, 2, 3, 8 and 10 set. With bit 6 added the eleven option bits
    // must read 0x54D, so a change to any other option shows here.
    EXPECT_EQ(c.options & 0x7FF, 0x50D | (1 << 6)) << "the other options stay as they were";
    // Applied without the size editor: the default size is kept.
    EXPECT_EQ(c.columns, 10);
    EXPECT_EQ(c.rows, 10);
    EXPECT_EQ(c.percent, 65);
    // The menu is drawn in English at once.
    FillTextTable(false);
    const Shot menu = folder.LoadShot("menu.png");
    // The item is recognised by its pixel count: colour 103 within this rectangle must appear as
    // often as the large font's "Exit" needs.
    EXPECT_EQ(menu.Count(260, 436, 380, 464, 103), GlyphPixels(LargeFontData(), "Exit"));
}

TEST_F(Dialogs, CheckBoxFlipsOnThePressAndStaysWhenThePointerMovesOff) {
    const Point box = OptionBox(1);
    Folder folder;
    // The press and the release are sent apart, with the pointer moved away from the box in
    // between.
    const auto result =
        folder.Run("wait 50\n" + Click(kGameOptions) + "move " + std::to_string(box.x) + " " +
                   std::to_string(box.y) +
                   "\ndown left\nwait 60\nmove 600 300\nup left\nwait 60\n" + Click(kOptionsApply));
    ASSERT_EQ(result.status, 0) << result.errors;
    // Bit 1 is clear in the default options, so finding it set means that the press flipped it
    // once and the release elsewhere did not flip it back.
    EXPECT_TRUE(ReadConfig(folder).options & (1 << 1));
}

TEST_F(Dialogs, SizeButtonsActOnlyOnceTheEditorIsOpen) {
    Folder folder;
    const auto result =
        folder.Run("wait 50\n" + Click(kGameOptions) + Clicks(kOptionsColumnsPlus, 3) +
                   Click(kOptionsChange) + Clicks(kOptionsColumnsPlus, 2) + "alt down\n" +
                   Click(kOptionsPercentPlus) + "alt up\n" + Click(kOptionsApply));
    ASSERT_EQ(result.status, 0) << result.errors;
    const Config c = ReadConfig(folder);
    // From the default 10, the two clicks after Change... give 12; had the three before it
    // counted, this would be 15.
    EXPECT_EQ(c.columns, 12) << "the clicks before Change... count for nothing";
    EXPECT_EQ(c.percent, 70) << "Alt makes the step 5";
}

TEST_F(Dialogs, OptionsRefuseAFieldTooWideAndNoLeavesWithNothingStored) {
    // 21 columns do not fit 640 x 480; "No" leaves without storing anything.
    Folder wide;
    // Holding the right button makes the step 5, as Alt does: 10 + 5 + 5, then one plain click,
    // gives 21. The right button has to be up again before that last click.
    const auto r1 =
        wide.Run("wait 50\n" + Click(kGameOptions) + Click(kOptionsChange) + "down right\n" +
                 Clicks(kOptionsColumnsPlus, 2) + "up right\n" + Click(kOptionsColumnsPlus) +
                 Click(kOptionsApply) + TakeShot("asked.png") + AnswerInvalid(3) + "wait 100\n" +
                 TakeShot("menu.png"));
    ASSERT_EQ(r1.status, 0) << r1.errors;
    EXPECT_TRUE(ShowsMessage(wide.LoadShot("asked.png"), InvalidSize(), textTable.continueSetting));
    EXPECT_FALSE(wide.Has("DEFAULT.CFG"));

    // 20 columns fit; "OK" on the question goes on editing first.
    Folder fits;
    // Ten clicks down from 10 reach 0 columns, which brings the same question as a field too wide.
    // After OK, four steps of 5 lead from 0 to exactly 20.
    const auto r2 =
        fits.Run("wait 50\n" + Click(kGameOptions) + Click(kOptionsChange) +
                 Clicks(kOptionsColumnsMinus, 10) + Click(kOptionsApply) + AnswerInvalid(1) +
                 "alt down\n" + Clicks(kOptionsColumnsPlus, 4) + "alt up\n" + Click(kOptionsApply));
    ASSERT_EQ(r2.status, 0) << r2.errors;
    EXPECT_EQ(ReadConfig(fits).columns, 20);
}

TEST_F(Dialogs, SizePageStoresTheCurrentSizeOnlyAndChecksIt) {
    Folder folder;
    // 21 columns refused, then back to 20 and accepted; a new game shows the size.
    const auto result = folder.Run(
        "wait 50\n" + Click(kSize) + "alt down\n" + Clicks(kSizeColumnsPlus, 2) + "alt up\n" +
        Click(kSizeColumnsPlus) + Click(kSizeApply) + TakeShot("asked.png") + AnswerInvalid(1) +
        Click(kSizeColumnsMinus) + Click(kSizeApply) + "wait 100\n" + Click(kSize) +
        TakeShot("reopened.png") + Click(kSizeCancel));
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(
        ShowsMessage(folder.LoadShot("asked.png"), InvalidSize(), textTable.continueSetting));
    // With no file written, the reopened page is where the accepted size can be seen: its digits
    // must have as many pixels as "20".
    EXPECT_EQ(NumberPixels(folder.LoadShot("reopened.png"), kSizeColumnsField),
              GlyphPixels(DigitFontData(), "20"));
    EXPECT_FALSE(folder.Has("DEFAULT.CFG")) << "the Size page never writes the configuration";
}

TEST_F(Dialogs, SizePageRefusesPercentagesOf0And100) {
    struct Case {
        std::string clicks;
        bool refused;
    };
    // The percentage starts at 65 and Alt makes the step 5: 65 + 35 is 100 and 65 + 30 + 4 is 99,
    // while 65 - 65 is 0 and 65 - 60 - 4 is 1. The cases thus stand on both sides of each limit.
    const Case cases[] = {
        {"alt down\n" + Clicks(kSizePercentPlus, 7) + "alt up\n", true},  // 100
        {"alt down\n" + Clicks(kSizePercentPlus, 6) + "alt up\n" + Clicks(kSizePercentPlus, 4),
         false},                                                            // 99
        {"alt down\n" + Clicks(kSizePercentMinus, 13) + "alt up\n", true},  // 0
        {"alt down\n" + Clicks(kSizePercentMinus, 12) + "alt up\n" + Clicks(kSizePercentMinus, 4),
         false},  // 1
    };
    for (const Case& c : cases) {
        Folder folder;
        const auto result = folder.Run("wait 50\n" + Click(kSize) + c.clicks + Click(kSizeApply) +
                                       TakeShot("after.png") + "key esc\n");
        ASSERT_EQ(result.status, 0) << result.errors;
        // Comparing with the flag checks both ways: the question must appear for 0 and 100 and
        // must stay away for 1 and 99.
        EXPECT_EQ(
            ShowsMessage(folder.LoadShot("after.png"), InvalidSize(), textTable.continueSetting),
            c.refused)
            << c.clicks;
    }
}

TEST_F(Dialogs, ColorOptionsPickASlotThenASwatch) {
    // A swatch before any slot changes nothing; slot 0 then swatch 16 gives colour 16.
    Folder folder;
    const auto result =
        folder.Run("wait 50\n" + Click(kColorOptions) + Click(Swatch(40)) + Click(kColorApply) +
                   "wait 100\n" + Click(kColorOptions) + Click(ColorSlotAt(0)) + Click(Swatch(16)) +
                   TakeShot("picked.png") + Click(kColorApply));
    ASSERT_EQ(result.status, 0) << result.errors;
    const Config c = ReadConfig(folder);
    ASSERT_TRUE(c.present);
    // Only the first colour differs from the defaults, where it is 15. Colour 40 is nowhere in the
    // list, so the swatch clicked before a slot was chosen had no effect even though Apply
    // followed.
    EXPECT_EQ(c.colors, (std::vector<int>{16, 145, 29, 0, 51, 205, 103, 28}));
    // Swatch 16 is the first of the second column, (60, 25)-(90, 37).
    const Shot picked = folder.LoadShot("picked.png");
    // The shot is taken before Apply, so the palette and the slot are checked while the page is
    // still open.
    EXPECT_EQ(picked.At(75, 31), 16);
    EXPECT_EQ(picked.At(47, 283), 16) << "the slot's oval shows its new colour";
    // Slot labels are drawn in the colour the slot's frame leaves, 7.
    EXPECT_EQ(picked.Count(61, 275, 200, 292, 7),
              GlyphPixels(StandardFontData(), textTable.colorLabels[0]));
}

TEST_F(Dialogs, ColorOptionsCancelKeepsEveryColour) {
    Folder folder;
    // Slot 5 is given two colours in turn before Cancel. Cancel itself leaves no file to look at,
    // so a game is started and left to have the configuration written.
    const auto result =
        folder.Run("wait 50\n" + Click(kColorOptions) + Click(ColorSlotAt(5)) + Click(Swatch(3)) +
                   Click(Swatch(99)) + Click(kColorCancel) + "wait 100\n" + Click(kNewPlaying) +
                   TakeShot("game.png") + "key esc\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    // Leaving the game records the autosave name, from the colours in force.
    EXPECT_EQ(ReadConfig(folder).colors, (std::vector<int>{15, 145, 29, 0, 51, 205, 103, 28}));
    const Shot game = folder.LoadShot("game.png");
    // Slot 5 is the game's background, and 99 was the last colour picked for it; one pixel of 99
    // in this corner would mean that the cancelled choice was in use.
    EXPECT_EQ(game.Count(0, 0, 60, 60, 99), 0) << "the game background was not changed";
}

TEST_F(Dialogs, PasswordsChangeWithChecks) {
    Folder folder;
    // Both layouts are needed before the run, because the script clicks the OK button of each box
    // at the place worked out here.
    const MessageLayout wrong = Message(textTable.title, textTable.wrongPassword, 1);
    const MessageLayout mismatch = Message(textTable.title, textTable.passwordsDontMatch, 1);
    // First run: no store, empty current password accepted, "Secret" set.
    // Second run: a case-different current password is refused, new ones that differ too.
    const auto result = folder.Run(
        "wait 50\n" + Click(kPasswords) + Click(kNewField) + "type Secret\nwait 200\n" +
        Click(kRepeatField) + "type Secret\nwait 200\n" + Click(kPasswordOk) + "wait 100\n" +
        Click(kPasswords) + Click(kCurrentField) + "type secret\nwait 200\n" + Click(kNewField) +
        "type abc\nwait 200\n" + Click(kRepeatField) + "type abd\nwait 200\n" + Click(kPasswordOk) +
        TakeShot("wrong.png") + Click({wrong.ButtonX(1), wrong.ButtonY()}) + Click(kCurrentField) +
        "key end\nkey backspace\nkey backspace\nkey backspace\nkey backspace\nkey backspace\n"
        "key backspace\ntype Secret\nwait 200\n" +
        Click(kPasswordOk) + TakeShot("mismatch.png") +
        Click({mismatch.ButtonX(1), mismatch.ButtonY()}) + Click(kPasswordCancel));
    ASSERT_EQ(result.status, 0) << result.errors;
    // In the second window both the current password and the pair of new ones are wrong, and this
    // message comes first: the current password is checked before the new ones are compared. Once
    // it is corrected, with six backspaces for its six letters, the mismatch is told.
    EXPECT_TRUE(ShowsMessage(folder.LoadShot("wrong.png"), wrong, textTable.wrongPassword));
    EXPECT_TRUE(
        ShowsMessage(folder.LoadShot("mismatch.png"), mismatch, textTable.passwordsDontMatch));

    // The store is looked up in the working directory, so the test enters the run's folder to load
    // it. The result is kept in a variable and checked after the way back, since a failed
    // assertion in between would leave the following tests in the wrong directory.
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(folder.Path().string().c_str()), 0);
    std::string stored;
    const bool loaded = LoadPasswordStore(stored) == StoreRead::Password;
    ASSERT_EQ(chdir(here), 0);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(stored, "Secret") << "only the first change was stored";
}

TEST_F(Dialogs, PasswordsThatCannotBeStoredAreSaidAndStillHoldForTheRun) {
    Folder folder;
    // A folder standing where the store writes its new files: nothing can be written.
    std::filesystem::create_directory(folder.Path() / kPendingSetName);
    // A file inside makes the folder non-empty, so a plain remove cannot clear it out of the way.
    folder.Write(std::string(kPendingSetName) + "/x", {1});
    const MessageLayout error = Message(textTable.alterEgoTitle, textTable.saveError, 1);
    const MessageLayout wrong = Message(textTable.title, textTable.wrongPassword, 1);
    // The current password field is left empty, which is right as long as no password has been
    // set.
    const std::string change = Click(kNewField) + "type abc\nwait 200\n" + Click(kRepeatField) +
                               "type abc\nwait 200\n" + Click(kPasswordOk) + "wait 100\n";
    const auto result = folder.Run(
        "wait 50\n" + Click(kPasswords) + change + TakeShot("told.png") + "key enter\nwait 100\n" +
        Click(kPasswords) + Click(kCurrentField) + "type abc\nwait 200\n" + Click(kPasswordOk) +
        "wait 100\n" + TakeShot("again.png") + "key enter\nwait 100\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(ShowsMessage(folder.LoadShot("told.png"), error, textTable.saveError));
    // "abc" is the current password now: the second change is taken (and again not stored).
    const Shot again = folder.LoadShot("again.png");
    // The second change gives "abc" as the current password; had the failed save dropped it, this
    // box would say the password is wrong.
    EXPECT_FALSE(ShowsMessage(again, wrong, textTable.wrongPassword));
    // The second change passes the check and fails at the same place as the first, when it is to
    // be written.
    EXPECT_TRUE(ShowsMessage(again, error, textTable.saveError));
    EXPECT_FALSE(folder.Has("abp.req"));
    EXPECT_FALSE(folder.Has("password.xxx"));
}

TEST_F(Dialogs, PasswordsEmptyNewPasswordIsStoredAndCancelTouchesNothing) {
    Folder folder;
    const auto r1 = folder.Run("wait 50\n" + Click(kPasswords) + Click(kPasswordOk));
    ASSERT_EQ(r1.status, 0) << r1.errors;
    ASSERT_TRUE(folder.Has("password.xxx")) << "the empty password is stored like any other";
    const auto before = folder.Read("password.xxx");

    // This run starts from the stored empty password, and both new fields agree, so OK would have
    // accepted the change; Cancel alone keeps it from being stored.
    const auto r2 =
        folder.Run("wait 50\n" + Click(kPasswords) + Click(kNewField) + "type x\nwait 200\n" +
                   Click(kRepeatField) + "type x\nwait 200\n" + Click(kPasswordCancel));
    ASSERT_EQ(r2.status, 0) << r2.errors;
    // The whole file is compared, so even a rewrite with other bytes for the same password would
    // show.
    EXPECT_EQ(folder.Read("password.xxx"), before);
}

TEST_F(Dialogs, AboutFineThanksEveryTimeAndTheCloseBoxEnds) {
    const MessageLayout thanks = Message(textTable.title, textTable.thankYou, 1);
    const std::string ok = Click({thanks.ButtonX(1), thanks.ButtonY()});
    Folder folder;
    // Fine! is clicked again after its message is closed, to show that the box still takes clicks
    // and thanks a second time.
    const auto result = folder.Run(
        "wait 50\n" + Click(kAbout) + TakeShot("about.png") + Click(kAboutFine) +
        TakeShot("thanks1.png") + ok + Click(kAboutFine) + TakeShot("thanks2.png") + ok +
        TakeShot("again.png") + Click(kAboutClose) + "wait 100\n" + TakeShot("menu.png"));
    ASSERT_EQ(result.status, 0) << result.errors;
    for (const char* name : {"thanks1.png", "thanks2.png"})
        EXPECT_TRUE(ShowsMessage(folder.LoadShot(name), thanks, textTable.thankYou)) << name;
    const Shot about = folder.LoadShot("about.png");
    // This point lies just inside the panel's left edge at x 140. It is 15 while the box is open
    // and 0 on the plain menu, so it tells below whether the box is still there.
    EXPECT_EQ(about.At(145, 300), 15) << "the white panel";
    // Around the point that opened the box only the panel and its line at y 220 show: the
    // cursor there was hidden before the panel was drawn, so no square of the menu came back.
    const Shot again = folder.LoadShot("again.png");
    // Count includes both edges, so the area is 41 pixels wide and 36 high. Colours 15 and 29
    // together must fill all 1476 of them, which leaves no room for a pixel of another colour.
    EXPECT_EQ(again.Count(440, 205, 480, 240, 15) + again.Count(440, 205, 480, 240, 29), 41 * 36);
    EXPECT_EQ(again.At(145, 300), 15) << "the panel stays after Fine!";
    EXPECT_EQ(folder.LoadShot("menu.png").At(145, 300), 0) << "the menu redrew itself";
}

TEST_F(Dialogs, AboutChosenFromThePopupOverFineDoesNotThankAtOnce) {
    // A pop-up opened at (420, 30) has "About..." on the row y 105 to 116, over "Fine!".
    const MessageLayout thanks = Message(textTable.title, textTable.thankYou, 1);
    Folder folder;
    // The left press that picks the row happens at (430, 110), and the pointer is still there when
    // the box opens with Fine! beneath it. That one click must not be taken a second time by the
    // button.
    const auto result = folder.Run(
        "wait 50\nmove 420 30\ndown right\nup right\nwait 150\nmove 430 110\nwait 150\n"
        "down left\nup left\nwait 100\n" +
        TakeShot("about.png") + Click(kAboutClose));
    ASSERT_EQ(result.status, 0) << result.errors;
    const Shot about = folder.LoadShot("about.png");
    // Checked first, because without an open box the missing thanks would prove nothing.
    EXPECT_EQ(about.At(145, 300), 15) << "the About box is open";
    EXPECT_FALSE(ShowsMessage(about, thanks, textTable.thankYou));
}

}  // namespace
