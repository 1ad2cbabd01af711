// Games reached from the main menu: playing, leaving, restoring, continuing, the editor, loading.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/text_table.h"
#include "graphics/graph.h"
#include "scenario/scenario_run.h"
#include "scenario/screen_facts.h"
#include "support/small_tmpfs.h"

namespace {

using scenario::Folder;
using scenario::GlyphPixels;
using scenario::LayOutMessage;
using scenario::MessageTextPixels;
using scenario::Shot;

// A 10 x 10 field on 640 x 480 has its grid corner at (270, 169).
constexpr int kFieldLeft = 270, kFieldTop = 169, kCell = 18, kFieldSize = 10;
// Shot::At gives palette numbers, and these three are the ones read in the middle of a cell: 7
// with no mark, 0 for black, 15 for white.
constexpr int kUnmarkedColor = 7, kBlackColor = 0, kWhiteColor = 15;

// Script steps are joined by plain concatenation, so a step has to end with its newline or the
// next command would run into it.
std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
// Aims at the middle of the cell, 9 being half of 18. Cell (2, 0) gives 270 + 36 + 9 = 315 and 169
// + 9 = 178. The literal "click 297 178 right" below is cell (1, 0) by the same sum.
std::string ClickCell(int column, int row) {
    return Click(kFieldLeft + kCell * column + 9, kFieldTop + kCell * row + 9);
}
const std::string kNewPlaying = Click(320, 150);
const std::string kContinue = Click(320, 180);
const std::string kLoad = Click(134, 95);
const std::string kCreate = Click(92, 390);
const std::string kRestore = Click(177, 222);
// Stop and save are pressed inside the editor or a game, so a script has to enter one of them
// first. The five clicks above belong to the main menu.
const std::string kStop = Click(37, 15);
const std::string kSave = Click(55, 50);
// Off the grid, so neither cursor nor highlight touch it in a shot.
const std::string kAway = "move 600 470\nwait 50\n";

// The loops include the right and bottom edges, x = 450 and y = 349, so 181 x 181 pixels are
// compared. What is drawn outside the grid may differ between the two shots.
bool SameGrid(const Shot& a, const Shot& b) {
    const int right = kFieldLeft + kCell * kFieldSize, bottom = kFieldTop + kCell * kFieldSize;
    for (int y = kFieldTop; y <= bottom; ++y)
        for (int x = kFieldLeft; x <= right; ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// Reads one pixel at the very point ClickCell clicks. A cursor left on the cell could cover it,
// which is why scripts play kAway before such a shot.
int CellColor(const Shot& shot, int column, int row) {
    return shot.At(kFieldLeft + kCell * column + 9, kFieldTop + kCell * row + 9);
}

// moveCount and wrongCount, the last four bytes of a saved game.
std::pair<int, int> Counters(const std::vector<uint8_t>& game) {
    // Both counters are 16-bit with the low byte first: a game ending in 4, 0, 1, 0 gives {4, 1}.
    // The vector needs at least four bytes, since n is unsigned and n - 4 would wrap round.
    const size_t n = game.size();
    return {game[n - 4] | game[n - 3] << 8, game[n - 2] | game[n - 1] << 8};
}

// Answers with an empty vector both when there is no autosave and when there are several, so a
// non-empty result also proves that there is exactly one.
std::vector<uint8_t> OnlyAutosave(const Folder& folder) {
    const auto names = folder.FilesEndingWith(".asv");
    return names.size() == 1 ? folder.Read(names[0]) : std::vector<uint8_t>{};
}

scenario::MessageLayout Notice(const char* title, const char* text) {
    return LayOutMessage(320, 240, title, text, 1, textTable.confirmLabels.data());
}

// Cuts the text's pixels out of the shot where the layout puts them and compares them with the
// same text built from the font data. A different text or a shifted window fails alike. The title
// takes part through the layout alone.
bool Shows(const Shot& shot, const char* title, const char* text) {
    return MessageTextPixels(shot, Notice(title, text), 0) == GlyphPixels(StandardFontData(), text);
}

// A function and not a constant like the clicks above, because the button's place depends on texts
// that textTable holds only after SetUp, later than static initialisation.
std::string ChooseGameToLoad() {
    const auto question = LayOutMessage(320, 240, textTable.title, textTable.whatToLoad, 3,
                                        textTable.loadKindLabels.data());
    return Click(question.ButtonX(2), question.ButtonY());
}

// The runs within one test share the folder, which is how a later run finds the autosave of an
// earlier one. Another test gets a new fixture object and with it another folder.
class GameFlow : public ::testing::Test {
  protected:
    // Expected messages are read from textTable in this process, so it must be filled before a
    // test body builds a layout or a case list.
    void SetUp() override { FillTextTable(true); }
    Folder folder;
};

// The second click on cell (2, 0) clears its mark but still counts as a move, hence 4 moves for
// two marks left on the field. The second run has nothing but the folder to learn this from.
TEST_F(GameFlow, RestoreBringsBackExactlyTheMarksAndCounters) {
    // Black, white, and a black mark cleared again: four moves.
    const std::string play = "wait 50\n" + kNewPlaying + ClickCell(0, 0) + "click 297 178 right\n" +
                             ClickCell(2, 0) + ClickCell(2, 0) + kAway + "shot left.png\nkey esc\n";
    ASSERT_EQ(folder.Run(play).status, 0);
    const auto left = OnlyAutosave(folder);
    // Has to stop the test here, as Counters would index before the start of an empty vector.
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(Counters(left).first, 4);

    const auto restore = folder.Run("wait 50\n" + kRestore + "wait 50\nshot loaded.png\n" +
                                    "key enter\n" + kAway + "shot restored.png\nkey esc\n");
    ASSERT_EQ(restore.status, 0) << restore.errors;
    EXPECT_TRUE(Shows(folder.LoadShot("loaded.png"), textTable.title, textTable.loadedOk));
    const Shot before = folder.LoadShot("left.png"), after = folder.LoadShot("restored.png");
    EXPECT_TRUE(SameGrid(before, after));
    EXPECT_EQ(CellColor(after, 2, 0), kUnmarkedColor);
    // Leaving the restored game writes the autosave again. Equal counters show that restoring
    // counted no moves, and a second file beside the first would make OnlyAutosave answer empty.
    EXPECT_EQ(Counters(OnlyAutosave(folder)), Counters(left));
}

// Both shots come from one run: the game is left for the main menu and entered again without the
// program ending. The count stays at 1 because continuing is not a move.
TEST_F(GameFlow, ContinueResumesTheFieldAsItWasLeft) {
    const auto result = folder.Run("wait 50\n" + kNewPlaying + ClickCell(3, 3) + kAway +
                                   "shot left.png\nkey esc\n" + kContinue + kAway +
                                   "shot continued.png\nkey esc\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(SameGrid(folder.LoadShot("left.png"), folder.LoadShot("continued.png")));
    EXPECT_EQ(Counters(OnlyAutosave(folder)).first, 1);
}

// The two cells clicked in the editor come back black and an untouched one white, not the unmarked
// colour 7: the drawn map is continued with its cells already filled in.
TEST_F(GameFlow, DrawnMapContinuesAsAGameShowingThePicture) {
    const auto result =
        folder.Run("wait 50\n" + kCreate + ClickCell(0, 0) + ClickCell(1, 1) + kStop + "wait 50\n" +
                   kContinue + kAway + "shot continued.png\nkey esc\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    const Shot shot = folder.LoadShot("continued.png");
    EXPECT_EQ(CellColor(shot, 0, 0), kBlackColor);
    EXPECT_EQ(CellColor(shot, 1, 1), kBlackColor);
    EXPECT_EQ(CellColor(shot, 0, 1), kWhiteColor);
    // Neither the editor nor a fully marked game leaves an autosave.
    EXPECT_TRUE(folder.FilesEndingWith(".asv").empty());
}

// One run makes the whole round: draw and save a map, load it, mark a cell, save the game, leave,
// load the game. Names are typed without an extension; the same prompt steps yield pic.map from
// the editor and g1.sav from a game.
TEST_F(GameFlow, SavedMapAndSavedGameLoadBack) {
    const auto result = folder.Run(
        "wait 50\n" + kCreate + ClickCell(0, 0) + kSave +
        "wait 50\ntype pic\nkey enter\nwait 300\n" + "shot saved.png\nkey enter\n" + kStop +
        // The map starts as a fresh game; mark one cell and save it as a game.
        kLoad + "key enter\nwait 50\ntype pic\nkey enter\nwait 300\nshot loaded.png\nkey enter\n" +
        kAway + "shot map.png\n" + ClickCell(0, 0) + kSave +
        "wait 50\ntype g1\nkey enter\nwait 300\nkey enter\n" + "key esc\n" + kLoad +
        ChooseGameToLoad() + "wait 50\ntype g1\nkey enter\nwait 300\nkey enter\n" + kAway +
        "shot game.png\nkey esc\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(folder.Has("pic.map"));
    EXPECT_TRUE(folder.Has("g1.sav"));
    EXPECT_TRUE(Shows(folder.LoadShot("saved.png"), textTable.title, textTable.savedOk));
    EXPECT_TRUE(Shows(folder.LoadShot("loaded.png"), textTable.title, textTable.loadedOk));
    // The map has this cell black, yet it must start unmarked, or loading would give the puzzle
    // away.
    EXPECT_EQ(CellColor(folder.LoadShot("map.png"), 0, 0), kUnmarkedColor);
    const Shot game = folder.LoadShot("game.png");
    EXPECT_NE(CellColor(game, 0, 0), kUnmarkedColor);
    // In the finished picture this cell would be white. The unmarked colour shows that the saved
    // game came back with its one mark and not as the solution.
    EXPECT_EQ(CellColor(game, 1, 0), kUnmarkedColor);
}

TEST_F(GameFlow, LoadFailuresAreReported) {
    const std::vector<uint8_t> cells(25, 0x40);
    // Takes the head by value so that it can be lengthened and returned. The 25 bytes added are
    // the cells of a 5 x 5 field, matching the sizes in two of the heads.
    auto file = [&](std::vector<uint8_t> head) {
        head.insert(head.end(), cells.begin(), cells.end());
        return head;
    };
    struct Case {
        const char* typed;
        const char* file;  // written beforehand, unless null
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    // The heads differ from an acceptable one in one respect at a time: the letters, the digits
    // after CB, or the size. The 30 x 30 file holds just 25 cells, but the answer must be about
    // its size.
    const Case cases[] = {
        {"none", nullptr, {}, textTable.cantOpenFile},
        {"bad", "bad.map", file({'X', 'Y', '0', '5', 5, 5}), textTable.nonCbrxFormat},
        {"new", "new.map", file({'C', 'B', '1', '0', 5, 5}), textTable.incompatibleVersion},
        {"big", "big.map", file({'C', 'B', '0', '5', 30, 30}), textTable.tooBigField},
    };
    for (const Case& c : cases) {
        // A folder for each case keeps the files of the earlier ones out of the run.
        Folder here;
        if (c.file) here.Write(c.file, c.bytes);
        const auto result = here.Run("wait 50\n" + kLoad + "key enter\nwait 50\ntype " + c.typed +
                                     "\nkey enter\nwait 300\nshot failed.png\nkey enter\n");
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_TRUE(Shows(here.LoadShot("failed.png"), textTable.title, c.expected)) << c.typed;
    }
}

// The typed dot brings a note first, and once that is closed loading goes on and fails because the
// folder has no such map. Each message must be closed with enter before the next step can reach
// the menu.
TEST_F(GameFlow, NamesWithADotAndAMissingAutosaveGetTheirNotes) {
    const auto result =
        folder.Run("wait 50\n" + kLoad + "key enter\nwait 50\ntype pic.MAP\nkey enter\nwait 300\n" +
                   "wait 50\nshot note.png\nkey enter\nwait 50\nshot failed.png\n" + "key enter\n" +
                   kRestore + "wait 50\nshot restore.png\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(
        Shows(folder.LoadShot("note.png"), textTable.loadFile, textTable.extensionNotNecessary));
    EXPECT_TRUE(Shows(folder.LoadShot("failed.png"), textTable.title, textTable.cantOpenFile));
    EXPECT_TRUE(Shows(folder.LoadShot("restore.png"), textTable.title, textTable.noGameToRestore));
}

// The script quits without leaving the game by esc, so the autosave has to be written on the way
// out. Its two marks are then restored by a second run.
TEST_F(GameFlow, ClosingTheWindowMidGameLeavesAnAutosaveThatRestoreLoads) {
    const auto closed = folder.Run("wait 50\n" + kNewPlaying + ClickCell(4, 5) + ClickCell(5, 4) +
                                   kAway + "shot playing.png\nquit\n");
    ASSERT_EQ(closed.status, 0) << closed.errors;
    const auto left = OnlyAutosave(folder);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(Counters(left).first, 2);

    const auto restored =
        folder.Run("wait 50\n" + kRestore + "key enter\n" + kAway + "shot restored.png\n");
    ASSERT_EQ(restored.status, 0) << restored.errors;
    EXPECT_TRUE(SameGrid(folder.LoadShot("playing.png"), folder.LoadShot("restored.png")));
}

// The quit comes while the save prompt holds a half-typed name. The game must be kept as an
// autosave with its one move, and no file may appear under the unfinished name.
TEST_F(GameFlow, ClosingTheWindowInsideADialogueOfTheGameStillKeepsIt) {
    const auto closed = folder.Run("wait 50\n" + kNewPlaying + ClickCell(4, 5) + kSave +
                                   "wait 50\ntype half\nwait 100\nquit\n");
    ASSERT_EQ(closed.status, 0) << closed.errors;
    const auto left = OnlyAutosave(folder);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(Counters(left).first, 1);
    EXPECT_FALSE(folder.Has("half.sav"));
}

// A second run that cannot write its autosave: told on leaving, kept for "Continue", and a window
// closed then ends with status 1, a line on standard error and in error.log where it can be.
TEST_F(GameFlow, AnAutosaveThatCannotBeWrittenIsToldAndAClosedWindowThenEndsWithStatusOne) {
    enum class Disk { FolderAtTheName, Full, NoInodes, ReadOnly };
    // The folder case needs no mount, so it comes first and has already run when a refused mount
    // ends the loop. The order also gives the numbers shown in failures.
    for (const Disk disk : {Disk::FolderAtTheName, Disk::Full, Disk::NoInodes, Disk::ReadOnly}) {
        Folder here;
        // Root counts the folder itself: after the first run it holds the game and the settings.
        const char* options = disk == Disk::NoInodes ? "nr_inodes=3" : "size=64k";
        // Declared after the folder it is put on, so it is destroyed before that folder is.
        support::SmallTmpfs tmpfs(options, here.Path());
        if (disk != Disk::FolderAtTheName && !tmpfs.Mounted()) {
            std::printf("mounting a tmpfs is not allowed here: the disk cases are skipped\n");
            break;
        }
        const auto first = here.Run("wait 50\n" + kNewPlaying + ClickCell(0, 0) + "key esc\n");
        ASSERT_EQ(first.status, 0) << first.errors;
        const auto names = here.FilesEndingWith(".asv");
        ASSERT_EQ(names.size(), 1u);
        // Kept to prove later that a failed write leaves the earlier autosave as it was, byte for
        // byte.
        const std::vector<uint8_t> kept = here.Read(names[0]);
        if (disk == Disk::FolderAtTheName) {
            std::filesystem::remove(here.Path() / names[0]);
            // A folder cannot be opened for writing as a file, and the one inside it keeps a plain
            // remove from clearing the name.
            std::filesystem::create_directories(here.Path() / names[0] / "inside");
        }
        // The disk is spoilt only now, because the first run needs it to write the autosave.
        if (disk == Disk::Full) tmpfs.Fill();
        if (disk == Disk::ReadOnly) {
            ASSERT_TRUE(tmpfs.MakeReadOnly());
        }

        // The game is left twice, and the failure is told and closed each time. Between the two,
        // Continue has to bring the marks back from memory, as the disk holds at most the first
        // run's game.
        const auto second = here.Run(
            "wait 50\n" + kNewPlaying + ClickCell(1, 1) + ClickCell(2, 2) + kAway +
            "shot left.png\nkey esc\nwait 50\nshot told.png\nkey enter\n" + kContinue + kAway +
            "shot continued.png\nkey esc\nwait 50\n" + "key enter\nwait 50\nquit\n");
        const int number = static_cast<int>(disk);
        EXPECT_EQ(second.status, 1) << number << second.errors;
        EXPECT_NE(second.errors.find("cerebrix: The unfinished game could not be written to the "
                                     "autosave " +
                                     names[0] + " and is lost."),
                  std::string::npos)
            << number << second.errors;
        EXPECT_TRUE(Shows(here.LoadShot("told.png"), textTable.alterEgoTitle, textTable.saveError))
            << number;
        const Shot left = here.LoadShot("left.png"), continued = here.LoadShot("continued.png");
        EXPECT_TRUE(SameGrid(left, continued)) << number;
        // Two shots without marks would be equal too, so one of the marks is looked for as well.
        EXPECT_NE(CellColor(continued, 1, 1), kUnmarkedColor) << number;
        if (disk != Disk::FolderAtTheName) {
            EXPECT_EQ(here.Read(names[0]), kept) << number;
        } else {
            // In this case alone the folder itself can still be written, so the log is expected
            // here. The text searched for starts with a space, which lets other words stand before
            // it on the line.
            const std::vector<uint8_t> log = here.Read("error.log");
            EXPECT_NE(std::string(log.begin(), log.end()).find(" The unfinished game could not"),
                      std::string::npos);
        }
    }
}

}  // namespace
