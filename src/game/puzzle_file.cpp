// Map, saved-game and autosave files: a header and the cells scrambled with random codes.
#include "game/puzzle_file.h"

#include "files/game_settings.h"
#include "files/host_file_name.h"
#include "files/replacing_file.h"
#include "game/cell_codes.h"
#include "game/puzzle_field.h"
#include "graphics/graph.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kTag[2] = {'C', 'B'};
constexpr uint8_t kOldTag[2] = {'Q', 'J'};
// The first and third characters of the version text: "0" and "5".
constexpr uint8_t kFormatMajor = kVersionText[0];
constexpr uint8_t kFormatMinor = kVersionText[2];
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr int kMaxStoredCount = 255;  // a count is one byte

enum class Kind { Map, Game };

// Writes bytes; a map follows the DOS text rule (a line feed is stored as CR LF).
class PuzzleWriter {
  public:
    PuzzleWriter(ReplacingFile& file, Kind kind) : file(file), text(kind == Kind::Map) {}
    void Put(uint8_t byte) {
        if (text && byte == kLineFeed) file.PutByte(kCarriageReturn);
        file.PutByte(byte);
    }
    void PutWord(int16_t word) {
        const auto bits = static_cast<uint16_t>(word);
        Put(static_cast<uint8_t>(bits & 0xFF));
        Put(static_cast<uint8_t>(bits >> 8));
    }
    bool Failed() const { return file.Failed(); }

  private:
    ReplacingFile& file;
    bool text;
};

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

int GroupOfMark(CellMark mark) {
    switch (mark) {
        case MarkWhite:
            return cell_codes::kGroupWhite;
        case MarkBlack:
            return cell_codes::kGroupBlack;
        default:
            return cell_codes::kGroupUnmarked;
    }
}

uint8_t ScrambledCell(int group, int cellIndex) {
    const uint8_t code = cell_codes::kCodes[group][RandomBelow(cell_codes::kCodesPerGroup)];
    return cell_codes::Stored(code, cellIndex);
}

bool Save(const std::string& fileName, Kind kind) {
    // The old program stored any count in its byte, so a 276-column field was written as 20
    // columns and its cells loaded back as another picture; such a field is not saved.
    if (puzzleField.columnCount < 1 || puzzleField.columnCount > kMaxStoredCount ||
        puzzleField.rowCount < 1 || puzzleField.rowCount > kMaxStoredCount) {
        return false;
    }
    ReplacingFile file(HostFileName(fileName));
    if (!file.IsOpen()) return false;
    PuzzleWriter out(file, kind);
    out.Put(kTag[0]);
    out.Put(kTag[1]);
    out.Put(kFormatMajor);
    out.Put(kFormatMinor);
    out.Put(static_cast<uint8_t>(puzzleField.columnCount));
    out.Put(static_cast<uint8_t>(puzzleField.rowCount));
    SeedRandomFromClock();
    int cell = 0;
    for (int column = 0; column < puzzleField.columnCount && !out.Failed(); ++column) {
        for (int row = 0; row < puzzleField.rowCount && !out.Failed(); ++row) {
            const int group = puzzleField.solution[column][row] ? cell_codes::kGroupBlack
                                                                : cell_codes::kGroupWhite;
            out.Put(ScrambledCell(group, cell++));
        }
    }
    if (kind == Kind::Game) {
        cell = 0;
        for (int column = 0; column < puzzleField.columnCount && !out.Failed(); ++column) {
            for (int row = 0; row < puzzleField.rowCount && !out.Failed(); ++row) {
                out.Put(ScrambledCell(GroupOfMark(puzzleField.marks[column][row]), cell++));
            }
        }
        out.PutWord(puzzleField.moveCount);
        out.PutWord(puzzleField.wrongCount);
    }
    return file.Commit();
}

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

LoadResult Load(std::FILE* in, Kind kind) {
    PuzzleReader reader(in, kind);
    int columns = 0, rows = 0;
    LoadResult result = ReadHeader(reader, columns, rows);
    if (result == LoadBadKind) return result;
    if (!FieldFitsScreen(columns, rows, getmaxx(), getmaxy())) result = LoadTooBig;
    if (result != LoadOk) return result;

    gameSettings.columns = static_cast<int16_t>(columns);
    gameSettings.rows = static_cast<int16_t>(rows);
    // The new field's cells start white and unmarked: a short file leaves the rest so.
    CreateField(false);

    ReadSolution(reader, columns, rows, [](int column, int row, bool black) {
        puzzleField.solution[column][row] = black ? 1 : 0;
    });
    if (kind == Kind::Game && !reader.Error()) {
        ReadCellGroups(reader, columns, rows, [](int column, int row, int group) {
            switch (group) {
                case cell_codes::kGroupWhite:
                    puzzleField.marks[column][row] = MarkWhite;
                    break;
                case cell_codes::kGroupBlack:
                    puzzleField.marks[column][row] = MarkBlack;
                    break;
                case cell_codes::kGroupUnmarked:
                    puzzleField.marks[column][row] = MarkNone;
                    break;
                default:
                    break;
            }
        });
        if (!reader.AtEnd()) reader.GetWord(puzzleField.moveCount);
        if (!reader.AtEnd()) reader.GetWord(puzzleField.wrongCount);
    }
    if (reader.Error()) return LoadIoError;
    if (kind == Kind::Map) FillField(false);
    return LoadOk;
}

LoadResult LoadFile(const std::string& fileName, Kind kind) {
    const FilePtr in = OpenNamedFile(fileName);
    return in ? Load(in.get(), kind) : LoadCantOpen;
}

}  // namespace

bool SaveMap(const std::string& fileName) {
    return Save(fileName, Kind::Map);
}
bool SaveGame(const std::string& fileName) {
    return Save(fileName, Kind::Game);
}
LoadResult LoadMap(const std::string& fileName) {
    return LoadFile(fileName, Kind::Map);
}
LoadResult LoadGame(const std::string& fileName) {
    return LoadFile(fileName, Kind::Game);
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
LoadResult LoadMapFrom(std::FILE* in) {
    return Load(in, Kind::Map);
}
LoadResult LoadGameFrom(std::FILE* in) {
    return Load(in, Kind::Game);
}
