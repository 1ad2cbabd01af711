// Reading map, saved-game and autosave files: the header, then the cells' scrambled codes.
#include "puzzle/puzzle_file.h"

#include "files/host_file_name.h"
#include "puzzle/cell_codes.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file_layout.h"

namespace {

using namespace puzzle_file_layout;

// Reads bytes; a map takes the pair CR LF as one line feed.
class PuzzleReader {
  public:
    PuzzleReader(std::FILE* in, Kind kind) : in(in), text(kind == Kind::Map) {}
    int Get() {
        const int c = std::fgetc(in);
        if (!text || c != kCarriageReturn) return c;
        const int next = std::fgetc(in);
        if (next == kLineFeed) return kLineFeed;
        if (next != EOF) std::ungetc(next, in);
        return c;
    }
    // A word only when both of its bytes are there.
    bool GetWord(int16_t& word) {
        const int low = Get();
        if (low == EOF) return false;
        const int high = Get();
        if (high == EOF) return false;
        word = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
        return true;
    }
    bool AtEnd() const { return std::feof(in) != 0; }
    bool Error() const { return std::ferror(in) != 0; }

  private:
    std::FILE* in;
    bool text;
};

// Tag, version and the two counts: LoadOk, LoadBadKind (nothing more read) or LoadNewerVersion.
LoadResult ReadHeader(PuzzleReader& reader, int& columns, int& rows) {
    const int tag0 = reader.Get();
    const int tag1 = reader.Get();
    const bool tagOk =
        (tag0 == kTag[0] && tag1 == kTag[1]) || (tag0 == kOldTag[0] && tag1 == kOldTag[1]);
    if (!tagOk) return LoadBadKind;

    LoadResult result = LoadOk;
    const int major = reader.Get();
    const int minor = reader.Get();
    if (major > kFormatMajor || minor > kFormatMinor) result = LoadNewerVersion;
    // A missing count reads as 0, which no screen fits.
    columns = std::max(reader.Get(), 0);
    rows = std::max(reader.Get(), 0);
    return result;
}

// A section of one byte a cell, column by column: `visit` (column, row, group) for each cell
// read; a short file leaves the rest unvisited.
template <typename Visit>
void ReadCellGroups(PuzzleReader& reader, int columns, int rows, Visit visit) {
    int cell = 0;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row, ++cell) {
            if (reader.AtEnd() || reader.Error()) continue;
            const int c = reader.Get();
            if (c == EOF) continue;
            visit(column, row, cell_codes::GroupOf(static_cast<uint8_t>(c), cell));
        }
    }
}

// The solution section: `set` (column, row, black) for each cell whose byte is in a colour group.
template <typename Set>
void ReadSolution(PuzzleReader& reader, int columns, int rows, Set set) {
    ReadCellGroups(reader, columns, rows, [&set](int column, int row, int group) {
        if (group == cell_codes::kGroupWhite) set(column, row, false);
        if (group == cell_codes::kGroupBlack) set(column, row, true);
    });
}

PuzzleFileRead Read(std::FILE* in, Kind kind) {
    PuzzleReader reader(in, kind);
    PuzzleFileRead read;
    read.map = kind == Kind::Map;
    read.result = ReadHeader(reader, read.columns, read.rows);
    if (read.result != LoadOk) return read;

    // The new field's cells start white and unmarked: a short file leaves the rest so.
    PuzzleField& field = read.field;
    field = BlankField(read.columns, read.rows);
    ReadSolution(reader, read.columns, read.rows, [&field](int column, int row, bool black) {
        field.solution[column][row] = black ? 1 : 0;
    });
    if (kind == Kind::Game && !reader.Error()) {
        ReadCellGroups(reader, read.columns, read.rows, [&field](int column, int row, int group) {
            switch (group) {
                case cell_codes::kGroupWhite:
                    field.marks[column][row] = MarkWhite;
                    break;
                case cell_codes::kGroupBlack:
                    field.marks[column][row] = MarkBlack;
                    break;
                case cell_codes::kGroupUnmarked:
                    field.marks[column][row] = MarkNone;
                    break;
                default:
                    break;
            }
        });
        if (!reader.AtEnd()) reader.GetWord(field.moveCount);
        if (!reader.AtEnd()) reader.GetWord(field.wrongCount);
    }
    if (reader.Error()) read.result = LoadIoError;
    return read;
}

PuzzleFileRead ReadFile(const std::string& fileName, Kind kind) {
    const FilePtr in = OpenNamedFile(fileName);
    if (in) return Read(in.get(), kind);
    PuzzleFileRead read;
    read.map = kind == Kind::Map;
    return read;
}

}  // namespace

PuzzleFileRead ReadMapFile(const std::string& fileName) {
    return ReadFile(fileName, Kind::Map);
}
PuzzleFileRead ReadGameFile(const std::string& fileName) {
    return ReadFile(fileName, Kind::Game);
}
PuzzleFileRead ReadMapFrom(std::FILE* in) {
    return Read(in, Kind::Map);
}
PuzzleFileRead ReadGameFrom(std::FILE* in) {
    return Read(in, Kind::Game);
}
LoadResult ReadPuzzlePicture(const std::string& fileName, bool map, Picture& picture) {
    const FilePtr in = OpenNamedFile(fileName);
    if (!in) return LoadCantOpen;
    PuzzleReader reader(in.get(), map ? Kind::Map : Kind::Game);
    int columns = 0, rows = 0;
    LoadResult result = ReadHeader(reader, columns, rows);
    if (result == LoadOk) {
        // Cells a short file leaves out stay white, as they do in the game.
        picture = Picture{columns, rows, std::vector<uint8_t>(static_cast<size_t>(columns) * rows)};
        ReadSolution(reader, columns, rows, [&picture, columns](int column, int row, bool black) {
            picture.cells[static_cast<size_t>(row) * columns + column] = black ? 1 : 0;
        });
        if (reader.Error()) result = LoadIoError;
    }
    return result;
}
