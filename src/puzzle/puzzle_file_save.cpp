// Writing map, saved-game and autosave files: a header and the cells scrambled with random codes.
#include "files/host_file_name.h"
#include "files/random.h"
#include "files/replacing_file.h"
#include "puzzle/cell_codes.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_layout.h"

namespace {

using namespace puzzle_file_layout;

constexpr int kMaxStoredCount = 255;  // a count is one byte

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

}  // namespace

bool SaveMap(const std::string& fileName) {
    return Save(fileName, Kind::Map);
}
bool SaveGame(const std::string& fileName) {
    return Save(fileName, Kind::Game);
}
