// The load and save prompts: the extension rule and its note, the flows and their messages.
#include "dialogs/file_prompts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/game_settings.h"
#include "files/text_table.h"
#include "game/field_layout.h"
#include "game/field_loading.h"
#include "game/game_screen.h"
#include "game/game_test_env.h"
#include "game/play_loop.h"
#include "graphics/pictures.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"
#include "scenario/scenario_run.h"
#include "ui/message_windows.h"

namespace {

using game_test::MakeField;
using game_test::Play;

// Runs the save, load and restore prompts from end to end on scripted input. A test hands Play the
// keys and clicks first, then calls the flow that uses them up, and afterwards checks the outcome,
// the files and the puzzle field. The shared messageWindow keeps its text and title after it
// closes, which is how a test learns what was last shown. What was on the screen itself is checked
// from pictures the script takes while the window is up.
class FilePromptsTest : public game_test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        PlaceAsFileNameWindow(fileNameWindow);
        // The window outlives a single test, so a text left by an earlier one could pass for this
        // test's message.
        messageWindow.message->text = nullptr;
        messageWindow.title = nullptr;
    }

    // The name must be one that a shot command in the script has already written, so this is
    // called after the flow returns.
    static scenario::Shot Shot(const std::string& name) {
        return scenario::ReadPalettedPng(game_test::ShotsDir() / name);
    }

    // The general message window showed this picture in its corner.
    static bool CornerShows(const scenario::Shot& shot, int number) {
        const mBitmap& p = Picture(number);
        for (int x = 0; x < p.width; ++x)
            for (int y = 0; y < p.height; ++y) {
                // Zero pixels are skipped, so the background there does not matter. The offset of
                // 2 is where mWindow::Draw puts the corner picture. The window's present position
                // is used, so check before another message moves it.
                const uint8_t v = p.columns[x][y];
                if (v != 0 && shot.At(messageWindow.left + 2 + x, messageWindow.top + 2 + y) != v)
                    return false;
            }
        return true;
    }

    static std::string LastMessage() {
        // A null text, as SetUp leaves it, becomes an empty string, because std::string cannot be
        // built from a null pointer.
        return messageWindow.message->text ? messageWindow.message->text : "";
    }

    // Binary mode keeps the size bytes from being translated. The temporary stream closes at the
    // end of the statement, so the file is complete before a flow opens it.
    static void WriteBytes(const char* name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
};

TEST_F(FilePromptsTest, DefaultExtensionOnlyWithoutADot) {
    constexpr FileNameUse kSave = FileNameUse::Save;
    constexpr FileNameUse kLoad = FileNameUse::Load;
    // A dot anywhere counts, even in a folder name: maps.d/first stays as typed. At Load only the
    // last extension decides about the note, so clues.non has none but clues.non.bak does.
    const struct {
        const char* typed;
        FileNameUse use;
        const char* name;
        bool note;
    } cases[] = {
        {"PUZZLE1", kSave, "PUZZLE1.map", false},
        {"PUZZLE1.MAP", kSave, "PUZZLE1.MAP", true},
        {"maps.d/first", kSave, "maps.d/first", true},
        {"", kSave, ".map", false},
        // At Load the extension of a puzzle kept as text is what makes it one: no note.
        {"clues.non", kLoad, "clues.non", false},
        {"PEER.TXT", kLoad, "PEER.TXT", false},
        {"cat.map", kLoad, "cat.map", true},
        {"clues.non.bak", kLoad, "clues.non.bak", true},
        {"clues.non", kSave, "clues.non", true},
        {"cat", kLoad, "cat.map", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // SetUp runs once for the whole table, so the note of one case must be cleared before the
        // next.
        messageWindow.message->text = nullptr;
        messageWindow.title = nullptr;
        std::string script = "wait 50\n";
        if (*c.typed) script += std::string("type ") + c.typed + "\n";
        script += "key enter\n";
        // The note is a window of its own and needs a second Enter to close.
        if (c.note) script += "wait 300\nkey enter\n";
        Play(script);
        const char* title = c.use == kLoad ? textTable.loadFile : textTable.saveMap;
        const auto name = AskFileName(title, kMapExtension, &Picture(kPictureSave), c.use);
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, c.name);
        // Comparing the two truth values also fails a case that shows a note where none is due.
        EXPECT_EQ(LastMessage() == textTable.extensionNotNecessary, c.note);
        if (c.note) {
            EXPECT_EQ(messageWindow.title, title);
        }
    }
}

TEST_F(FilePromptsTest, CancelGivesNoName) {
    // The x already typed is dropped: Escape gives no value at all, not the text so far.
    Play("wait 50\ntype x\nkey esc\n");
    EXPECT_FALSE(
        AskFileName(textTable.loadFile, kSaveExtension, &Picture(kPictureLoad), FileNameUse::Load));
}

TEST_F(FilePromptsTest, EditorSavesAMapUnderTheTypedName) {
    MakeField(3, 3, [](int i, int j) { return i == j; });
    // The first Enter accepts the name, the second closes the message that the map was saved.
    Play("wait 50\ntype PUZZLE1\nwait 50\nshot file_name.png\nkey enter\nwait 300\nkey enter\n");
    RunSaveFlow(SaveKind::Map);
    EXPECT_TRUE(std::filesystem::exists("PUZZLE1.map"));
    EXPECT_EQ(LastMessage(), textTable.savedOk);

    // Three Enters this time: the name, the note about the extension, then the saved message.
    Play("wait 50\ntype PUZZLE1.MAP\nkey enter\nwait 300\nkey enter\nwait 300\nkey enter\n");
    RunSaveFlow(SaveKind::Map);
    EXPECT_TRUE(std::filesystem::exists("PUZZLE1.MAP"));
    EXPECT_FALSE(std::filesystem::exists("PUZZLE1.MAP.map"));
    EXPECT_EQ(LastMessage(), textTable.savedOk);
}

// The editor's "Save" button runs the prompts it is given.
TEST_F(FilePromptsTest, EditorSaveButtonWritesAMapThatLoadsBackAsAFreshGame) {
    gameSettings.columns = 4;
    gameSettings.rows = 3;
    MakeField(4, 3, [](int, int) { return true; });  // the editor starts all white anyway
    editorMode = 1;
    DrawGameScreen();
    const auto click = [](const std::string& point) { return "click " + point + "\n"; };
    // Paints two cells, presses Save, answers the name prompt and the saved message, then presses
    // Stop so that PlayLoop returns.
    Play(click(game_test::CellPoint(1, 0)) + click(game_test::CellPoint(2, 2)) +
         click(game_test::AreaPoint(AreaSave)) +
         "wait 50\ntype PUZZLE1\nwait 50\nshot save_prompt.png\nkey enter\nwait 50\nshot "
         "saved.png\nkey enter\n" +
         click(game_test::AreaPoint(AreaStop)));
    PlayLoop(PlayRequest::Editor, RunSaveFlow);
    ASSERT_TRUE(std::filesystem::exists("PUZZLE1.map"));
    EXPECT_EQ(LastMessage(), textTable.savedOk);
    // LoadMap fills this same puzzleField, so the painted solution is copied first. The field is
    // then discarded, and a match can come only from the file.
    const auto painted = puzzleField.solution;
    DiscardField();
    ASSERT_EQ(LoadMap("PUZZLE1.map"), LoadOk);
    EXPECT_EQ(puzzleField.solution, painted);
    // A map carries the solution but no player's marks, so the loaded field has to start unmarked.
    EXPECT_FALSE(AllCellsMarked());
    for (const auto& column : puzzleField.marks)
        for (CellMark m : column) EXPECT_EQ(m, MarkNone);
}

TEST_F(FilePromptsTest, GameSaveKeepsMarksAndCounters) {
    MakeField(4, 2, [](int i, int) { return i % 2 == 0; });
    puzzleField.marks[0][0] = MarkBlack;
    puzzleField.marks[1][1] = MarkBlack;
    puzzleField.moveCount = 7;
    puzzleField.wrongCount = 2;
    Play("wait 50\ntype GAME1\nkey enter\nwait 300\nkey enter\n");
    RunSaveFlow(SaveKind::Game);
    // Saving leaves the running game's counter as it was.
    EXPECT_EQ(puzzleField.moveCount, 7);
    const PuzzleField saved = puzzleField;
    ASSERT_EQ(LoadGame("GAME1.sav"), LoadOk);
    EXPECT_EQ(puzzleField.marks, saved.marks);
    EXPECT_EQ(puzzleField.moveCount, 7);
    EXPECT_EQ(puzzleField.wrongCount, 2);
}

TEST_F(FilePromptsTest, SaveErrorShowsTheErrorPicture) {
    MakeField(2, 2, [](int, int) { return false; });
    // The folder does not exist, so the file cannot be created. The name has no dot, so no
    // extension note comes between the two Enters.
    Play(
        "wait 50\ntype no_such_folder/game\nkey enter\nwait 300\nshot save_error.png\nkey enter\n");
    RunSaveFlow(SaveKind::Game);
    EXPECT_EQ(LastMessage(), textTable.saveError);
    EXPECT_EQ(messageWindow.title, textTable.alterEgoTitle);
    // The picture has to come from the shot, since closing the window puts the old screen back.
    EXPECT_TRUE(CornerShows(Shot("save_error.png"), kPictureError));
}

TEST_F(FilePromptsTest, DecliningReturnsWithoutLoading) {
    Play("wait 50\nkey esc\n");
    EXPECT_EQ(RunLoadFlow(), LoadOutcome::Cancelled);
    Play("wait 50\nkey enter\nwait 300\nkey esc\n");  // "Map", then Esc in the name field
    EXPECT_EQ(RunLoadFlow(), LoadOutcome::Cancelled);
    // Cancelling the name prompt adds no message, so the question about what to load is still the
    // last one.
    EXPECT_EQ(LastMessage(), textTable.whatToLoad);
}

// A header and 3 x 3 cells, each cell byte left to the reader's group test.
std::string Header(const std::string& tagAndVersion, char columns, char rows) {
    // Four characters of tag and version, one raw byte for each size, then one byte per cell: 3 by
    // 3 gives 4 + 2 + 9 = 15 bytes. The product is computed as int, so 21 * 20 = 420 does not
    // overflow a char.
    return tagAndVersion + columns + rows + std::string(static_cast<size_t>(columns * rows), 'x');
}

TEST_F(FilePromptsTest, EveryLoadResultHasItsMessage) {
    MakeField(3, 3, [](int i, int) { return i == 1; });
    ASSERT_TRUE(SaveMap("good.map"));
    // Each file departs from the others in one respect: a foreign tag, a higher version, or a
    // field of 21 by 20.
    WriteBytes("alien.map", Header("XX05", 3, 3));
    WriteBytes("newer.map", Header("CB10", 3, 3));
    WriteBytes("huge.map", Header("CB05", 21, 20));
    const struct {
        const char* typed;
        LoadOutcome outcome;
        const char* const* message;
        bool errorPicture;
    } cases[] = {
        {"good", LoadOutcome::Loaded, &textTable.loadedOk, false},
        {"missing", LoadOutcome::Failed, &textTable.cantOpenFile, true},
        {"alien", LoadOutcome::Failed, &textTable.nonCbrxFormat, true},
        {"newer", LoadOutcome::Failed, &textTable.incompatibleVersion, true},
        {"huge", LoadOutcome::Failed, &textTable.tooBigField, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The first Enter answers the question with Map, so the typed name gets .map and "good"
        // opens good.map. The shot comes before the last Enter, while the result is still
        // displayed.
        Play(std::string("wait 50\nkey enter\nwait 300\ntype ") + c.typed +
             "\nkey enter\nwait 300\nshot load_result.png\nkey enter\n");
        EXPECT_EQ(RunLoadFlow(), c.outcome);
        EXPECT_EQ(LastMessage(), *c.message);
        EXPECT_EQ(messageWindow.title, textTable.title);
        // Works both ways: a failure must show the error picture and a successful load must not.
        EXPECT_EQ(CornerShows(Shot("load_result.png"), kPictureError), c.errorPicture);
    }
}

TEST_F(FilePromptsTest, LoadingAGameAndAnEmptyName) {
    MakeField(3, 2, [](int, int j) { return j == 0; });
    puzzleField.marks[2][1] = MarkWhite;
    puzzleField.moveCount = 4;
    ASSERT_TRUE(SaveGame("kept.sav"));
    // Prepared for the second half, where the name field is left empty.
    ASSERT_TRUE(SaveMap(".map"));
    DiscardField();
    // Enter would choose Map, so the button for a saved game has to be clicked.
    const std::string game = game_test::MessageButton(textTable.title, textTable.whatToLoad, 3,
                                                      textTable.loadKindLabels.data(), 2);
    Play("wait 50\nclick " + game + "\nwait 300\ntype kept\nkey enter\nwait 300\nkey enter\n");
    ASSERT_EQ(RunLoadFlow(), LoadOutcome::Loaded);
    EXPECT_EQ(puzzleField.marks[2][1], MarkWhite);
    EXPECT_EQ(puzzleField.moveCount, 4);

    // An empty name is the bare extension.
    Play("wait 50\nkey enter\nwait 300\nkey enter\nwait 300\nkey enter\n");
    ASSERT_EQ(RunLoadFlow(), LoadOutcome::Loaded);
    // The map replaces the game loaded before it: the count goes from 4 to 0 and the white mark is
    // gone.
    EXPECT_EQ(puzzleField.moveCount, 0);
    EXPECT_EQ(puzzleField.marks[2][1], MarkNone);
}

TEST_F(FilePromptsTest, RestoreWithoutAutosaveSaysSoWithTheInformationIcon) {
    // One Enter is enough, because restoring asks for no name and only its message has to be
    // closed.
    Play("wait 50\nshot restore.png\nkey enter\n");
    EXPECT_EQ(RunRestoreFlow(), LoadOutcome::Failed);
    EXPECT_EQ(LastMessage(), textTable.noGameToRestore);
    EXPECT_FALSE(CornerShows(Shot("restore.png"), kPictureError));

    MakeField(2, 2, [](int, int) { return true; });
    puzzleField.marks[0][1] = MarkBlack;
    // Restore looks for the file name held in the settings, so the game is saved under exactly
    // that name.
    ASSERT_TRUE(SaveGame(gameSettings.autosaveFileName));
    DiscardField();
    Play("wait 50\nkey enter\n");
    EXPECT_EQ(RunRestoreFlow(), LoadOutcome::Loaded);
    EXPECT_EQ(puzzleField.marks[0][1], MarkBlack);
}

}  // namespace
