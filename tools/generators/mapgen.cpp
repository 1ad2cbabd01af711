// Turns the picture maps drawn as text in maps/ into map files, written by the game's own writer.
//
// usage: mapgen OUT_DIR INDEX ART...
//
// An art file holds `title TEXT` and then `pixels` and the rows of the picture, `#` black and
// `.` white; lines starting with '#' before the pixel rows are comments. The map is named after
// the art file and written as OUT_DIR/NAME.map; INDEX gets one line a map, "NAME COLUMNS ROWS
// SWITCH TITLE", SWITCH being the smallest screen mode's switch that shows it ("-" for the
// default 640 x 480), for the manual. Any fault stops the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/field_layout.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"

namespace fs = std::filesystem;

namespace {

// A name the Load prompt takes as typed, and short enough for any old system.
constexpr size_t kLongestName = 8;
constexpr size_t kLongestTitle = 60;

struct Mode {
    const char* switchName;
    int maxX, maxY;
};
constexpr Mode kModes[] = {
    {"-", 639, 479}, {"-800", 799, 599}, {"-1024", 1023, 767}, {"-1280", 1279, 1023}};

struct Art {
    std::string name;
    std::string title;
    std::vector<std::string> rows;
};

[[noreturn]] void Fail(const fs::path& file, int line, const std::string& what) {
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > kLongestName) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

Art ReadArt(const fs::path& file) {
    std::ifstream in(file);
    if (!in) Fail(file, 0, "cannot open");
    Art art;
    art.name = file.stem().string();
    if (!ValidName(art.name)) Fail(file, 0, "a map name is 1 to 8 small letters or digits");
    bool pixels = false;
    int lineNo = 0;
    for (std::string text; std::getline(in, text);) {
        ++lineNo;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (pixels) {
            if (text.empty()) continue;
            if (text.find_first_not_of(".#") != std::string::npos)
                Fail(file, lineNo, "a pixel row holds only '.' and '#'");
            if (!art.rows.empty() && text.size() != art.rows.front().size())
                Fail(file, lineNo, "rows of different lengths");
            art.rows.push_back(text);
        } else if (text.empty() || text[0] == '#') {
            continue;
        } else if (text.rfind("title ", 0) == 0) {
            art.title = text.substr(6);
            if (art.title.empty() || art.title.size() > kLongestTitle)
                Fail(file, lineNo, "a title of 1 to 60 characters");
        } else if (text == "pixels") {
            pixels = true;
        } else {
            Fail(file, lineNo, "expected `title TEXT` or `pixels`");
        }
    }
    if (art.title.empty()) Fail(file, lineNo, "no title");
    if (art.rows.empty()) Fail(file, lineNo, "no pixel rows");
    const int columns = static_cast<int>(art.rows.front().size());
    const int rows = static_cast<int>(art.rows.size());
    const Mode& largest = kModes[std::size(kModes) - 1];
    if (!FieldFitsScreen(columns, rows, largest.maxX, largest.maxY))
        Fail(file, lineNo, "larger than the largest screen holds");
    return art;
}

const char* SmallestMode(const Art& art) {
    const int columns = static_cast<int>(art.rows.front().size());
    const int rows = static_cast<int>(art.rows.size());
    for (const Mode& mode : kModes)
        if (FieldFitsScreen(columns, rows, mode.maxX, mode.maxY)) return mode.switchName;
    return "";
}

// The picture as the live field, saved as a map.
void WriteMap(const Art& art, const fs::path& file) {
    CreateField(static_cast<int>(art.rows.front().size()), static_cast<int>(art.rows.size()),
                false);
    for (int column = 0; column < puzzleField.columnCount; ++column)
        for (int row = 0; row < puzzleField.rowCount; ++row)
            puzzleField.solution[column][row] = art.rows[row][column] == '#' ? 1 : 0;
    if (!SaveMap(file.string())) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: mapgen OUT_DIR INDEX ART...\n");
        return 2;
    }
    try {
        const fs::path out = argv[1];
        fs::create_directories(out);
        std::ofstream index(argv[2]);
        for (int i = 3; i < argc; ++i) {
            const Art art = ReadArt(argv[i]);
            WriteMap(art, out / (art.name + kMapExtension));
            index << art.name << ' ' << art.rows.front().size() << ' ' << art.rows.size() << ' '
                  << SmallestMode(art) << ' ' << art.title << '\n';
        }
        index.close();
        if (!index) throw std::runtime_error(std::string(argv[2]) + ": cannot write");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mapgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
