// Puzzles from text files and fair fields, through the whole program.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "files/config_file.h"
#include "files/game_settings.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "puzzle/cell_codes.h"
#include "puzzle/nonogram_solver.h"
#include "scenario/scenario_run.h"
#include "scenario/screen_facts.h"

namespace {

using scenario::Folder;
using scenario::Shot;

// A 10 x 10 field on 640 x 480 has its grid corner at (270, 169) and "End" left above it.
constexpr int kFieldLeft = 270, kFieldTop = 169, kCell = 18;
const std::string kEnd = "click 243 154\n";
const std::string kLoad = "click 134 95\n";
// The results' miniature: 7-pixel cells from (80, 315), black cells in 24, white in 28.
constexpr int kMiniLeft = 80, kMiniTop = 315, kMiniCell = 7, kMiniBlack = 24, kMiniWhite = 28;

const std::vector<std::string> kSquares = {
    "##########", "#........#", "#.######.#", "#.#....#.#", "#.#.##.#.#",
    "#.#.##.#.#", "#.#....#.#", "#.######.#", "#........#", "##########",
};

// Counts each unbroken stretch of '#' and joins the lengths with commas: "#.#.##.#.#" gives
// "1,1,2,1,1". A line with no '#' gives "0", so an empty row still has its own entry in the file.
std::string Runs(const std::string& line) {
    std::string runs;
    int run = 0;
    // Goes one step past the last character on purpose. That step can only take the else branch,
    // which writes out a run touching the edge; without it "#........#" would give "1", not "1,1".
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '#') {
            ++run;
        } else if (run > 0) {
            runs += (runs.empty() ? "" : ",") + std::to_string(run);
            run = 0;
        }
    }
    return runs.empty() ? "0" : runs;
}

// Writes the clues of the picture, not the picture itself, so the program has to work the cells
// out. The width comes from the first row, so the picture must have at least one row and all rows
// must be equally long.
std::string NonFile(const std::vector<std::string>& picture) {
    std::string text = "title \"Squares\"\nwidth " + std::to_string(picture[0].size()) +
                       "\nheight " + std::to_string(picture.size()) + "\nrows\n";
    for (const std::string& row : picture) text += Runs(row) + "\n";
    text += "columns\n";
    for (size_t column = 0; column < picture[0].size(); ++column) {
        std::string line;
        // Gathers one column from top to bottom into a string, so that Runs serves both
        // directions.
        for (const std::string& row : picture) line += row[column];
        text += Runs(line) + "\n";
    }
    return text;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// "Load", "Map" and the name; a puzzle kept as text needs its extension, so no note comes.
std::string LoadByName(const std::string& name) {
    // Stops with the program's message still open. Callers take their shot first and only then
    // send Enter to close it.
    return "wait 50\n" + kLoad + "key enter\nwait 50\ntype " + name + "\nkey enter\nwait 300\n";
}

// Compares the number of text-coloured pixels in the message area with the number the glyphs of
// the text would draw. textTable must already hold the language the program shows.
bool Shows(const Shot& shot, const char* text) {
    const auto layout =
        scenario::LayOutMessage(320, 240, textTable.title, text, 1, textTable.confirmLabels.data());
    return scenario::MessageTextPixels(shot, layout, 0) ==
           scenario::GlyphPixels(StandardFontData(), text);
}

// The solution section of a saved game as a picture.
Picture SavedSolution(const std::vector<uint8_t>& game) {
    // OnlyAutosave hands over an empty vector when it has no single file, and this keeps the two
    // size bytes at 4 and 5 from being read out of it.
    if (game.size() < 6) return {};
    Picture picture{game[4], game[5], std::vector<uint8_t>(size_t{game[4]} * game[5])};
    // The file keeps cells column by column from byte 6, while Picture keeps them row by row. In a
    // 10 x 10 field, cell 13 is column 1, row 3, and lands at index 3 * 10 + 1 = 31.
    for (int column = 0, cell = 0; column < picture.columns; ++column) {
        for (int row = 0; row < picture.rows; ++row, ++cell) {
            // GroupOf takes the cell's running number beside its byte, so cell must go on counting
            // in file order and not start again with each column.
            const int group = cell_codes::GroupOf(game[6 + cell], cell);
            picture.cells[static_cast<size_t>(row) * picture.columns + column] =
                group == cell_codes::kGroupBlack ? 1 : 0;
        }
    }
    return picture;
}

// No autosave and several autosaves both give an empty result, so a caller fails on its size
// checks instead of looking at a field picked by chance.
std::vector<uint8_t> OnlyAutosave(const Folder& folder) {
    const auto names = folder.FilesEndingWith(".asv");
    return names.size() == 1 ? folder.Read(names[0]) : std::vector<uint8_t>{};
}

class PuzzleImport : public ::testing::Test {
  protected:
    // The expected messages are read from textTable, and FailuresAreReportedAndWriteNothing copies
    // pointers out of it at its start, so it has to be filled before a test body runs.
    void SetUp() override { FillTextTable(true); }
    Folder folder;
};

// Plays the whole picture by mouse: a plain click where the picture is black, a right click where
// it is white, each in the middle of its 18-pixel cell. Row 1, column 2 is white, so it becomes
// "click 315 196 right". After "End" the results' miniature must repeat the picture.
TEST_F(PuzzleImport, NonFileIsPlayedToTheEndAndRated) {
    folder.Write("squares.non", Bytes(NonFile(kSquares)));
    std::string play = LoadByName("squares.non") + "shot loaded.png\nkey enter\nwait 100\n";
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            play += "click " + std::to_string(kFieldLeft + kCell * column + 9) + " " +
                    std::to_string(kFieldTop + kCell * row + 9) +
                    (kSquares[row][column] == '#' ? "\n" : " right\n");
        }
    }
    const auto result = folder.Run(play + kEnd + "wait 100\nshot rated.png\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(Shows(folder.LoadShot("loaded.png"), textTable.loadedOk));
    const Shot rated = folder.LoadShot("rated.png");
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            // Three pixels in is the middle of a 7-pixel cell, clear of its borders. Column 9 of
            // row 0 is sampled at (146, 318).
            EXPECT_EQ(rated.At(kMiniLeft + kMiniCell * column + 3, kMiniTop + kMiniCell * row + 3),
                      kSquares[row][column] == '#' ? kMiniBlack : kMiniWhite)
                << column << ", " << row;
        }
    }
    // A finished game leaves no autosave.
    EXPECT_TRUE(folder.FilesEndingWith(".asv").empty());
}

// The clues give four columns of one cell, then two rows of 1 and 1. A row "#..#" would leave the
// two middle columns to the other row, where they would touch and make a 2, so only the checkered
// pair and its mirror remain.
TEST_F(PuzzleImport, TwoSolutionsLoadWithTheirNotice) {
    // Two checkered rows, or the same mirrored.
    folder.Write("two.txt", Bytes("4x2:1/1/1/1/1.1/1.1\n"));
    // Two messages come one after the other: Enter on the first brings up the notice, so each
    // needs its own shot before its Enter.
    const auto result = folder.Run(LoadByName("two.txt") + "shot loaded.png\nkey enter\n" +
                                   "wait 100\nshot notice.png\nkey enter\nwait 100\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(Shows(folder.LoadShot("loaded.png"), textTable.loadedOk));
    EXPECT_TRUE(Shows(folder.LoadShot("notice.png"), textTable.severalSolutions));
}

// Each input breaks one thing: bad.non ends after one of two rows, bad.txt has three lines where
// 2x2 needs four, none.txt asks for four black cells by columns but two by rows, wide.txt has 21
// columns, and goal.non's clues fill the cell its goal leaves white.
TEST_F(PuzzleImport, FailuresAreReportedAndWriteNothing) {
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"bad.non", "width 2\nheight 2\nrows\n1\n", textTable.puzzleMalformed},
        {"bad.txt", "2x2:1/1/1", textTable.puzzleMalformed},
        {"none.txt", "2x2:2/2/1/1", textTable.puzzleNoSolution},
        {"wide.txt", "21x1:" + std::string(20, '/') + "/0", textTable.tooBigField},
        {"goal.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal 0\n",
         textTable.puzzleGoalMismatch},
        {"missing.non", "", textTable.cantOpenFile},
    };
    for (const auto& c : cases) {
        Folder here;
        // An empty text means the file is not created at all, which is how missing.non gets its
        // message.
        if (!c.text.empty()) here.Write(c.name, Bytes(c.text));
        const auto result = here.Run(LoadByName(c.name) + "shot failed.png\nkey enter\nwait 100\n");
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_TRUE(Shows(here.LoadShot("failed.png"), c.expected)) << c.name;
        std::vector<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(here.Path())) {
            const std::string name = entry.path().filename().string();
            if (name != c.name && entry.path().extension() != ".png") written.push_back(name);
        }
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(written.empty()) << c.name << " wrote " << written.front();
    }
}

// -fair: the field left in the autosave is one line logic solves, its black count within 1 % of
// the cells of the aim. The clock is fixed, so the fields are always the same: some of the
// first ones drawn at these seconds are not fair.
TEST_F(PuzzleImport, FairFieldsAreSolvedByLineLogic) {
    // The new-game click lies at half the screen width, so it must change together with the size
    // argument: 320 by default, 400 with -800, 640 with -1280.
    const struct {
        int size;
        int16_t percent;
        std::vector<std::string> args;
        std::string newPlaying;
    } cases[] = {
        {10, 50, {"-fair", "-cFAIR.CFG"}, "click 320 150\n"},
        {25, 65, {"-fair", "-800", "-cFAIR.CFG"}, "click 400 150\n"},
        // Sizes and percentages where fields as drawn are never fair.
        {40, 50, {"-fair", "-1280", "-cFAIR.CFG"}, "click 640 150\n"},
        {40, 25, {"-fair", "-1280", "-cFAIR.CFG"}, "click 640 150\n"},
    };
    for (const auto& c : cases) {
        Folder here;
        // gameSettings is shared by the whole test process. Starting from fresh values keeps one
        // case's settings out of the next one's FAIR.CFG.
        gameSettings = GameSettings{};
        gameSettings.defaultColumns = gameSettings.defaultRows = static_cast<int16_t>(c.size);
        gameSettings.defaultPercent = c.percent;
        // With one fixed name the six games of a case write the same file, so OnlyAutosave still
        // finds exactly one.
        gameSettings.autosaveFileName = "fair.asv";
        ASSERT_TRUE(SaveConfig((here.Path() / "FAIR.CFG").string()));
        // The game number is appended as the last digit of the seconds, so the count has to stay
        // below ten.
        for (int game = 0; game < 6; ++game) {
            const auto result =
                here.Run("wait 50\n" + c.newPlaying + "wait 100\nkey esc\n",
                         {.args = c.args, .time = "2003-02-01 12:00:0" + std::to_string(game)});
            ASSERT_EQ(result.status, 0) << result.errors;
            const Picture field = SavedSolution(OnlyAutosave(here));
            ASSERT_EQ(field.columns, c.size);
            ASSERT_EQ(field.rows, c.size);
            // Only the clues go to the solver, so the field must follow from them by line logic
            // alone, whatever the program believed of it.
            EXPECT_TRUE(SolvableByLineLogic(CluesOfPicture(field))) << c.size << " " << game;
            const int black = std::accumulate(field.cells.begin(), field.cells.end(), 0);
            // The plain generator's aim, and the slack of one cell in a hundred.
            const int aimed = c.size * c.size * c.percent / 100;
            // Whole-number division rounds both down: 25 x 25 at 65 % aims at 406 with a slack of
            // 6, and 10 x 10 at 50 % at 50 with a slack of 1.
            const int slack = c.size * c.size / 100;
            EXPECT_NEAR(black, aimed, slack) << c.size << " " << game;
        }
    }
}

}  // namespace
