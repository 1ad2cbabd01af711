// What the program keeps on disk stays sound: sizes that fit, names inside the folder, files only.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "files/text_table.h"
#include "graphics/graph.h"
#include "scenario/scenario_run.h"
#include "scenario/screen_facts.h"

namespace {

using scenario::Folder;
using Bytes = std::vector<uint8_t>;

void AppendWord(Bytes& bytes, int value) {
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// A version 0.55 configuration of the default options and colours.
Bytes Config(const std::string& autosaveName, int columns, int rows, int percent) {
    Bytes bytes = {'0', '.', '5', '5', '\n'};
    AppendWord(bytes, 0x050D);
    for (int color : {15, 145, 29, 0, 51, 205, 103, 28}) AppendWord(bytes, color);
    AppendWord(bytes, static_cast<int>(autosaveName.size()));
    bytes.insert(bytes.end(), autosaveName.begin(), autosaveName.end());
    for (int value : {columns, rows, percent}) AppendWord(bytes, value);
    return bytes;
}

// "New playing", one cell marked, back to the menu: the game is autosaved.
const char* kLeaveAGame = "wait 50\nclick 320 150\nwait 50\nclick 279 178\nkey esc\nwait 50\n";

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

bool Shows(const scenario::Shot& shot, const char* text) {
    const auto layout =
        scenario::LayOutMessage(320, 240, textTable.title, text, 1, textTable.confirmLabels.data());
    return scenario::MessageTextPixels(shot, layout, 0) ==
           scenario::GlyphPixels(StandardFontData(), text);
}

TEST(StoredFiles, DefaultSizeTheScreenCannotShowPlaysTenByTenAndStaysStored) {
    for (const auto& [columns, rows] : {std::pair{276, 5}, std::pair{32767, 32767}}) {
        Folder folder;
        const Bytes config = Config("game.asv", columns, rows, 40);
        folder.Write("DEFAULT.CFG", config);
        const auto result = folder.Run(std::string(kLeaveAGame) + Click(177, 222) +
                                       "wait 300\nshot restored.png\n");
        ASSERT_EQ(result.status, 0) << result.errors;
        const Bytes game = folder.Read("game.asv");
        ASSERT_EQ(game.size(), 6u + 2 * 100 + 4) << columns;
        EXPECT_EQ(game[4], 10);
        EXPECT_EQ(game[5], 10);
        EXPECT_EQ(folder.Read("DEFAULT.CFG"), config);
        FillTextTable(true);
        EXPECT_TRUE(Shows(folder.LoadShot("restored.png"), textTable.loadedOk));
    }
}

TEST(StoredFiles, AutosaveUnderTheLongestNameIsWrittenAndRestored) {
    Folder folder;
    const std::string name = std::string(251, 'a') + ".asv";
    folder.Write("DEFAULT.CFG", Config(name, 10, 10, 65));
    const auto result =
        folder.Run(std::string(kLeaveAGame) + Click(177, 222) + "wait 300\nshot restored.png\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(folder.Read(name).size(), 6u + 2 * 100 + 4);
    // The configuration and the game: no temporary file is left beside them.
    EXPECT_EQ(folder.FilesEndingWith("").size(), 2u);
    FillTextTable(true);
    EXPECT_TRUE(Shows(folder.LoadShot("restored.png"), textTable.loadedOk));
}

TEST(StoredFiles, StoredAutosaveNameLeadingOutOfTheFolderIsReplacedByAFreshOne) {
    Folder elsewhere;
    const std::string outsideName = elsewhere.Path().filename().string() + "-x";
    const std::string absolute = (elsewhere.Path() / "x").string();
    for (const std::string& stored : {"../" + outsideName, absolute}) {
        Folder folder;
        folder.Write("DEFAULT.CFG", Config(stored, 276, 5, 40));
        const auto result = folder.Run(kLeaveAGame);
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / outsideName));
        EXPECT_FALSE(std::filesystem::exists(absolute));
        // The game went to a fresh name in the folder, which the configuration now records,
        // with the default size kept as it was read.
        const auto names = folder.FilesEndingWith(".asv");
        ASSERT_EQ(names.size(), 1u) << stored;
        EXPECT_EQ(folder.Read("DEFAULT.CFG"), Config(names[0], 276, 5, 40));
    }
}

TEST(StoredFiles, StoredAutosaveNameOfAnOwnFileOrNoneIsReplacedByAFreshOne) {
    for (const std::string stored : {"default.cfg", "ERROR.LOG", "Abp.Req", ""}) {
        Folder folder;
        folder.Write("DEFAULT.CFG", Config(stored, 276, 5, 40));
        const auto result = folder.Run(kLeaveAGame);
        ASSERT_EQ(result.status, 0) << result.errors;
        // The configuration still holds settings, now with the fresh name of the game's file.
        const auto names = folder.FilesEndingWith(".asv");
        ASSERT_EQ(names.size(), 1u) << stored;
        EXPECT_EQ(folder.Read("DEFAULT.CFG"), Config(names[0], 276, 5, 40)) << stored;
        EXPECT_FALSE(folder.Has("error.log")) << stored;
        EXPECT_FALSE(folder.Has("abp.req")) << stored;
    }
}

TEST(StoredFiles, FifosAndFoldersAreNoFilesToRead) {
    Folder folder;
    ASSERT_EQ(mkfifo((folder.Path() / "DEFAULT.CFG").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder.Path() / "fifo.map").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path() / "folder.map");
    const std::string load = Click(134, 95) + "key enter\nwait 50\n";
    const auto result =
        folder.Run("wait 50\n" + load + "type fifo\nkey enter\nwait 300\nshot fifo.png\n" +
                   "key enter\n" + load + "type folder\nkey enter\nwait 300\nshot folder.png\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    FillTextTable(true);
    EXPECT_TRUE(Shows(folder.LoadShot("fifo.png"), textTable.cantOpenFile));
    EXPECT_TRUE(Shows(folder.LoadShot("folder.png"), textTable.cantOpenFile));
}

// The map editor's "Save" under a Russian name, then back to the menu.
std::string SaveRussianMap() {
    return "wait 50\n" + Click(92, 390) + "wait 50\n" + Click(279, 178) + Click(55, 50) +
           "wait 50\ntype Рисунок\nkey enter\nwait 300\nkey enter\n" + Click(37, 15) + "wait 50\n";
}

// "Load" of the same name as a map.
std::string LoadRussianMap() {
    return Click(134, 95) + "key enter\nwait 50\ntype Рисунок\nkey enter\nwait 300\n" +
           "shot loaded.png\n";
}

TEST(StoredFiles, RussianFileNamesAreUtf8OnDisk) {
    Folder folder;
    ASSERT_EQ(folder.Run(SaveRussianMap() + LoadRussianMap()).status, 0);
    EXPECT_TRUE(folder.Has("Рисунок.map"));
    FillTextTable(true);
    EXPECT_TRUE(Shows(folder.LoadShot("loaded.png"), textTable.loadedOk));
}

// A map copied from an old installation keeps its code page 866 name (Linux alone: a name on
// Windows is UTF-16, and one copied from an old disk has been read into it).
TEST(StoredFiles, OldCodePageNamesStillLoad) {
    Folder folder;
    ASSERT_EQ(folder.Run(SaveRussianMap()).status, 0);
    Folder old;
    old.Write("\x90\xA8\xE1\xE3\xAD\xAE\xAA.map", folder.Read("Рисунок.map"));
    ASSERT_EQ(old.Run("wait 50\n" + LoadRussianMap()).status, 0);
    FillTextTable(true);
    EXPECT_TRUE(Shows(old.LoadShot("loaded.png"), textTable.loadedOk));
}

}  // namespace
