// Start-up as a player meets it: defaults, display switches, the low-resolution warnings.
#include <gtest/gtest.h>

#include <algorithm>

#include "files/text_table.h"
#include "graphics/graph.h"
#include "platform/cp866.h"
#include "scenario/scenario_run.h"
#include "scenario/screen_facts.h"

namespace {

using scenario::Folder;
using scenario::GlyphPixels;
using scenario::LayOutMessage;
using scenario::MessageTextPixels;

// Starts the headless program in a fresh folder with different switches, adapters and
// configurations and checks the shots and files it leaves. Texts are checked by counting: the
// pixels that have the text's colour in the area where it belongs must equal the lit pixels
// GlyphPixels finds in the same text and font. This needs the text table filled first, because the
// menu texts and button labels come from it.
constexpr int kMenuColor = 103;
constexpr int kMessageTextColor = 0;

// Item texts are centred in their hot areas in the 16 x 24 font, so they overhang them.
int ItemPixels(const scenario::Shot& shot, int left, int top, int right, int bottom) {
    // The margin covers the overhang: 8 pixels at the sides, 4 above and below. Other things in
    // the menu colour must stay outside it, or the counts no longer match.
    return shot.Count(left - 8, top - 4, right + 8, bottom + 4, kMenuColor);
}

std::vector<std::string> AutosaveNames(const Folder& folder) {
    std::vector<std::string> names;
    for (const std::string& name : folder.FilesEndingWith(".asv")) {
        // Eight letters and ".asv" make 12 characters; the length is checked first, so begin() + 8
        // stays inside the name.
        const bool letters =
            name.size() == 12 && std::all_of(name.begin(), name.begin() + 8,
                                             [](char c) { return c >= 'a' && c <= 'z'; });
        if (letters) names.push_back(name);
    }
    return names;
}

// Leaves a game with one cell marked, so the autosave is written.
const char* kLeaveAnUnfinishedGame =
    "click 320 150\n"  // "New playing"
    "click 279 178\n"  // cell (0, 0) of a 10 x 10 field
    "key esc\n";

TEST(Startup, WithoutConfigurationRunsInRussianOnTheDefaults) {
    Folder folder;
    const auto result = folder.Run("wait 50\nshot menu.png\n");
    ASSERT_EQ(result.status, 0) << result.errors;

    const auto shot = folder.LoadShot("menu.png");
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    FillTextTable(true);
    EXPECT_EQ(ItemPixels(shot, 270, 440, 370, 460),
              GlyphPixels(LargeFontData(), textTable.menuExit));
    EXPECT_EQ(ItemPixels(shot, 220, 140, 420, 160),
              GlyphPixels(LargeFontData(), textTable.menuNewPlaying));
    EXPECT_EQ(ItemPixels(shot, 460, 100, 560, 120),
              GlyphPixels(LargeFontData(), textTable.menuLanguage));
    // Settings are never written at exit.
    EXPECT_FALSE(folder.Has("DEFAULT.CFG"));
    EXPECT_TRUE(AutosaveNames(folder).empty());
}

TEST(Startup, MakesUpAFreshAutosaveNameAndRecordsItWithTheFirstAutosave) {
    Folder first, second;
    ASSERT_EQ(first.Run(kLeaveAnUnfinishedGame).status, 0);
    // A fixed time gives this run another clock than the first, and the two names have to differ.
    ASSERT_EQ(second.Run(kLeaveAnUnfinishedGame, {.time = "2003-02-01 12:00:07"}).status, 0);

    const auto names = AutosaveNames(first);
    ASSERT_EQ(names.size(), 1u);
    ASSERT_EQ(AutosaveNames(second).size(), 1u);
    EXPECT_NE(names[0], AutosaveNames(second)[0]);

    // The configuration now says where the autosave is: after version, options and colours.
    const auto config = first.Read("DEFAULT.CFG");
    // 5 bytes of version, 2 of options, 16 of colours, 2 for the name's length and 6 for three
    // numbers make 31, and the name adds 12. The length therefore stands at 5 + 2 + 16 = 23 and
    // the name at 25 to 36.
    ASSERT_EQ(config.size(), 31u + 12u);
    EXPECT_EQ(config[23], 12);
    EXPECT_EQ(std::string(config.begin() + 25, config.begin() + 37), names[0]);
}

// The -800 switch is given as well, and both shots must still be 320 wide.
TEST(Startup, VgaSwitchStaysIn320x200WarnsAndMakesFiveByFivePuzzles) {
    Folder folder;
    const auto result = folder.Run(
        "wait 50\nshot warning.png\nkey enter\nwait 50\nshot menu.png\n"
        "click 160 150\nclick 138 69\nkey esc\n",
        {.args = {"-vga", "-800"}});
    ASSERT_EQ(result.status, 0) << result.errors;

    const auto warning = folder.LoadShot("warning.png");
    ASSERT_EQ(warning.width, 320);
    ASSERT_EQ(warning.height, 200);
    FillTextTable(true);
    const char* text = "Купите же когда-нибудь SVGA!"_cp866;
    // The _cp866 texts have one byte a character, as strlen and the font table need. The 28
    // characters of the text take 224 pixels, and so does the title with 24 * 8 + 32.
    const auto layout = LayOutMessage(160, 100, "С VGA вы повеселитесь..."_cp866, text, 1,
                                      textTable.confirmLabels.data());
    EXPECT_EQ(MessageTextPixels(warning, layout, kMessageTextColor),
              GlyphPixels(StandardFontData(), text));
    EXPECT_EQ(folder.LoadShot("menu.png").width, 320);

    const auto names = AutosaveNames(folder);
    ASSERT_EQ(names.size(), 1u);
    const auto game = folder.Read(names[0]);
    ASSERT_GE(game.size(), 6u);
    EXPECT_EQ(game[4], 5);  // columns
    EXPECT_EQ(game[5], 5);  // rows
}

// A version 0.55 configuration with the long highlight and the new-style menu switched on.
std::vector<uint8_t> ConfigWithNewLook() {
    std::vector<uint8_t> bytes = {'0', '.', '5', '5', '\n', 0x0D, 0x05};
    // Each colour fits in the low byte, which comes first, so the high byte is 0.
    for (int color : {15, 145, 29, 0, 51, 205, 103, 28}) {
        bytes.push_back(static_cast<uint8_t>(color));
        bytes.push_back(0);
    }
    const std::string name = "abcdefgh.asv";
    bytes.push_back(static_cast<uint8_t>(name.size()));
    bytes.push_back(0);
    bytes.insert(bytes.end(), name.begin(), name.end());
    for (int value : {10, 10, 65}) {
        bytes.push_back(static_cast<uint8_t>(value));
        bytes.push_back(0);
    }
    return bytes;
}

TEST(Startup, OldSwitchDrawsTheOldMenuAndTheShortHighlightWhateverTheConfigurationSays) {
    // Rings: new style 22 beside the centre, old style 108 around it and 129 beside it. With the
    // cursor on cell (1, 1) the long highlight runs up the clue lane at x = 289.
    const std::string script =
        "wait 50\nshot menu.png\nclick 320 150\nmove 297 196\nwait 100\nshot game.png\n";
    for (const bool old : {false, true}) {
        Folder folder;
        // Both runs read the same configuration, so a difference in the shots comes from the
        // switch alone.
        folder.Write("DEFAULT.CFG", ConfigWithNewLook());
        scenario::Options options;
        if (old) options.args = {"-old"};
        ASSERT_EQ(folder.Run(script, options).status, 0);
        const auto menu = folder.LoadShot("menu.png");
        EXPECT_EQ(menu.Count(0, 0, 639, 479, 108) > 0, old);
        EXPECT_EQ(menu.Count(0, 0, 639, 479, 129) > 0, old);
        EXPECT_EQ(menu.Count(0, 0, 639, 479, 22) > 0, !old);
        const auto game = folder.LoadShot("game.png");
        EXPECT_EQ(game.At(298, 168), 15) << "the highlight bar above the column";
        // Rows 100 to 160 with both edges are 61 pixels, so the long highlight must fill the lane
        // without a gap.
        EXPECT_EQ(game.Count(289, 100, 289, 160, 15), old ? 0 : 61);
    }
}

// The two EGA questions, laid out on the 640 x 350 screen.
scenario::MessageLayout EgaQuestion() {
    // The text's 28 characters need 224 pixels, so with labels of at most 13 characters the window
    // spans 202 to 438, the pitch is 112 and ButtonX(2) is 202 + 224 - 56 = 370.
    return LayOutMessage(320, 175, "Монитор EGA?!"_cp866, "Вы - извращенец! Продолжить?"_cp866, 2,
                         textTable.confirmLabels.data());
}

TEST(Startup, EgaAnsweredWithCancelEndsBeforeTheMenu) {
    FillTextTable(true);
    const auto question = EgaQuestion();
    Folder folder;
    const auto result =
        folder.Run("wait 50\nshot question.png\nclick " + std::to_string(question.ButtonX(2)) +
                       " " + std::to_string(question.ButtonY()) + "\nwait 50\nshot after.png\n",
                   {.adapter = "ega"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const auto shot = folder.LoadShot("question.png");
    ASSERT_EQ(shot.height, 350);
    EXPECT_EQ(MessageTextPixels(shot, question, kMessageTextColor),
              GlyphPixels(StandardFontData(), "Вы - извращенец! Продолжить?"_cp866));
    // The script asks for after.png once Cancel is clicked; a program that has ended does not
    // write it, and a missing file loads as an empty shot.
    EXPECT_TRUE(folder.LoadShot("after.png").pixels.empty()) << "the program went on";
}

TEST(Startup, EgaAnsweredWithOkWarnsAgainThenShowsTheMenuIn16Colours) {
    FillTextTable(true);
    Folder folder;
    // The first Enter accepts the question, the second closes the warning caught in second.png.
    const auto result = folder.Run(
        "wait 50\nkey enter\nwait 50\nshot second.png\nkey enter\nwait 50\nshot menu.png\n",
        {.adapter = "ega"});
    ASSERT_EQ(result.status, 0) << result.errors;

    const char* text = "Вы сами этого хотели"_cp866;
    const auto second = folder.LoadShot("second.png");
    EXPECT_EQ(MessageTextPixels(second,
                                LayOutMessage(320, 175, "Ну, смотрите!"_cp866, text, 1,
                                              textTable.confirmLabels.data()),
                                kMessageTextColor),
              GlyphPixels(StandardFontData(), text));

    const auto menu = folder.LoadShot("menu.png");
    ASSERT_EQ(menu.width, 640);
    ASSERT_EQ(menu.height, 350);
    EXPECT_LE(menu.ShownColors(), 16);
    EXPECT_GT(ItemPixels(menu, 220, 140, 420, 160), 0);
}

TEST(Startup, WithoutAMouseEndsWithStatus1BeforeTheMenu) {
    Folder folder;
    // Set in the test's own environment for the run, and removed before the checks, so that later
    // tests in this process do not see it.
    setenv("CEREBRIX_NO_MOUSE", "1", 1);
    const auto result = folder.Run("wait 50\nshot menu.png\n");
    unsetenv("CEREBRIX_NO_MOUSE");
    EXPECT_EQ(result.status, 1) << result.errors;
    EXPECT_TRUE(folder.LoadShot("menu.png").pixels.empty());
}

}  // namespace
