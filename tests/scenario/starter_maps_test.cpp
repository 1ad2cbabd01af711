// The starter maps: each one line logic solves, listed in the README, and copied into the data
// folder by the first start with --home, so that Load, Map and the name plays it.
#include "shell/starter_maps.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "files/text_table.h"
#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_file.h"
#include "scenario/scenario_run.h"

namespace {

namespace fs = std::filesystem;

// Checks the maps made by the build against their sources and the README, then plays the first
// start of an installed program. The first three tests take their list of maps from Index and
// compare each map with the output of cerebrix-solve, with its art file and with its README row.
// StarterMapsAtStart builds a small installation in a temporary folder and points XDG_DATA_HOME
// into it, so its tests can look at the data folder before and after a run.
const fs::path kMaps = fs::path(CEREBRIX_BINARY_DIR) / "maps";

struct StarterMap {
    std::string name, mode, title;
    int columns = 0, rows = 0;
};

// mapgen's index: "NAME COLUMNS ROWS SWITCH TITLE" a line.
std::vector<StarterMap> Index() {
    std::ifstream in(fs::path(CEREBRIX_BINARY_DIR) / "generated/starter_maps.txt");
    std::vector<StarterMap> maps;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        StarterMap map;
        words >> map.name >> map.columns >> map.rows >> map.mode;
        // Skipping the blank first and then taking the rest of the line keeps a title of several
        // words whole.
        std::getline(words >> std::ws, map.title);
        maps.push_back(map);
    }
    return maps;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ShippedMaps, FromFiveByFiveToTheLargestScreenEveryOneSolvedByLineLogicAlone) {
    const std::vector<StarterMap> maps = Index();
    // An index that could not be read gives no maps and stops here, before the checks have nothing
    // to compare.
    ASSERT_GE(maps.size(), 24u);
    bool smallest = false, largest = false;
    std::string arguments;
    for (const StarterMap& map : maps) {
        smallest = smallest || (map.columns == 5 && map.rows == 5);
        largest = largest || (map.columns == 42 && map.rows == 43);
        arguments += " '" + (kMaps / (map.name + ".map")).string() + "'";
    }
    EXPECT_TRUE(smallest);
    EXPECT_TRUE(largest);

    const fs::path out =
        fs::temp_directory_path() / ("cerebrix-solve-maps-" + std::to_string(getpid()));
    const int raw = std::system(
        ("'" CEREBRIX_BINARY_DIR "/cerebrix-solve'" + arguments + " > '" + out.string() + "' 2>&1")
            .c_str());
    std::istringstream lines(ReadText(out));
    // The text is already in memory, so the file goes before a check can end the test.
    fs::remove(out);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    size_t seen = 0;
    for (std::string line; std::getline(lines, line); ++seen) {
        // Line number seen is held against maps[seen], the order in which the files were passed. A
        // surplus line must stop here, before it reads past the end of maps; too few lines show in
        // the count after the loop.
        ASSERT_LT(seen, maps.size()) << line;
        const StarterMap& map = maps[seen];
        const std::string expected =
            (kMaps / (map.name + ".map")).string() + ": " + std::to_string(map.columns) + " x " +
            std::to_string(map.rows) + ", one solution, line logic suffices, ";
        EXPECT_EQ(line.substr(0, expected.size()), expected);
    }
    EXPECT_EQ(seen, maps.size());
}

// The pixel rows of an art file of maps/, '#' black.
std::vector<std::string> ArtRows(const std::string& name) {
    std::ifstream in(fs::path(CEREBRIX_SOURCE_DIR) / "maps" / (name + ".art"));
    std::vector<std::string> rows;
    bool pixels = false;
    for (std::string line; std::getline(in, line);) {
        // The flag is looked at before it is set, so the line "pixels" itself does not become a
        // row.
        if (pixels && !line.empty()) rows.push_back(line);
        pixels = pixels || line == "pixels";
    }
    return rows;
}

TEST(ShippedMaps, HoldTheirDrawnPicturesCellForCell) {
    for (const StarterMap& map : Index()) {
        Picture picture;
        ASSERT_EQ(ReadPuzzlePicture((kMaps / (map.name + ".map")).string(), true, picture), LoadOk)
            << map.name;
        const std::vector<std::string> rows = ArtRows(map.name);
        // Both sizes are asserted before cells are compared, since rows[row][column] is read by
        // the picture's numbers.
        ASSERT_EQ(picture.rows, static_cast<int>(rows.size())) << map.name;
        for (int row = 0; row < picture.rows; ++row) {
            ASSERT_EQ(picture.columns, static_cast<int>(rows[row].size())) << map.name;
            for (int column = 0; column < picture.columns; ++column)
                EXPECT_EQ(picture.Black(column, row), rows[row][column] == '#')
                    << map.name << " " << column << ", " << row;
        }
    }
}

TEST(ShippedMaps, AreListedInTheReadmeWithTheirSizesAndTitles) {
    const std::string readme = ReadText(fs::path(CEREBRIX_SOURCE_DIR) / "README.md");
    for (const StarterMap& map : Index()) {
        // A mode of "-" stands in the table as "any"; another mode stands in backquotes. The
        // closing line break makes sure that the title ends where the row does.
        const std::string row = "| `" + map.name + "` | " + std::to_string(map.columns) + " x " +
                                std::to_string(map.rows) + " | " +
                                (map.mode == "-" ? "any" : "`" + map.mode + "`") + " | " +
                                map.title + " |\n";
        EXPECT_NE(readme.find(row), std::string::npos) << row;
    }
}

// The headless program installed with two of the maps: PREFIX/bin and PREFIX/share.
class StarterMapsAtStart : public ::testing::Test {
  protected:
    // The maps are placed at ../share/cerebrix/maps as seen from the program's folder. The data
    // folder is left uncreated, which WithoutHomeCopiesNothing relies on.
    void SetUp() override {
        FillTextTable(true);
        const fs::path prefix = root.Path() / "prefix";
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/cerebrix/maps");
        program = prefix / "bin/cerebrix-headless";
        fs::copy_file(fs::path(CEREBRIX_BINARY_DIR) / "cerebrix-headless", program);
        for (const char* name : {"heart.map", "cat.map"})
            fs::copy_file(kMaps / name, prefix / "share/cerebrix/maps" / name);
    }
    // Sets XDG_DATA_HOME for the run, so that --home leads to data/cerebrix under root instead of
    // the data folder of whoever runs the test.
    scenario::Result Run(const scenario::Folder& here, const std::string& script,
                         std::vector<std::string> args) const {
        return here.Run(script, {.program = program.string(),
                                 .args = std::move(args),
                                 .environment = {{"XDG_DATA_HOME", data.string()}}});
    }

    // Stays declared before data, whose initializer calls root.Path().
    scenario::Folder root;
    fs::path program;
    fs::path data = root.Path() / "data";
};

TEST_F(StarterMapsAtStart, WithHomeCopiesTheMapsOnceNeverOverAFileAndLoadPlaysOneByName) {
    const fs::path folder = data / "cerebrix";
    fs::create_directories(folder);
    // Different text from the shipped cat.map, so that a copy over it would show.
    std::ofstream(folder / "cat.map") << "the player's own";
    scenario::Folder here;
    // Load, Map, "heart", the notice, then leave the game: it is kept in the autosave.
    const std::string loadHeart =
        "wait 50\nclick 134 95\nkey enter\nwait 50\ntype heart\nkey enter\nwait 300\n"
        "key enter\nwait 100\nkey esc\nwait 100\n";
    const scenario::Result result = Run(here, loadHeart, {"--home"});
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(ReadText(folder / "heart.map"), ReadText(kMaps / "heart.map"));
    EXPECT_EQ(ReadText(folder / "cat.map"), "the player's own");

    Picture heart, played;
    ASSERT_EQ(ReadPuzzlePicture((kMaps / "heart.map").string(), true, heart), LoadOk);
    int autosaves = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The autosave's name is made up by the program, so it is found by its ending.
        if (entry.path().extension() != ".asv") continue;
        ++autosaves;
        ASSERT_EQ(ReadPuzzlePicture(entry.path().string(), false, played), LoadOk);
    }
    ASSERT_EQ(autosaves, 1);
    EXPECT_EQ(played.columns, 5);
    EXPECT_EQ(played.cells, heart.cells);

    // A map the player deleted stays deleted.
    fs::remove(folder / "heart.map");
    // Starts again with the same data folder, as the fixture keeps one for the whole test.
    ASSERT_EQ(Run(here, "wait 50\n", {"--home"}).status, 0);
    EXPECT_FALSE(fs::exists(folder / "heart.map"));
}

TEST_F(StarterMapsAtStart, WithoutHomeCopiesNothing) {
    scenario::Folder here;
    ASSERT_EQ(Run(here, "wait 50\n", {}).status, 0);
    EXPECT_TRUE(here.FilesEndingWith(".map").empty());
    EXPECT_FALSE(here.Has(kOfferedMapsList));
    // Not even an empty data folder may be made.
    EXPECT_FALSE(fs::exists(data));
}

}  // namespace
