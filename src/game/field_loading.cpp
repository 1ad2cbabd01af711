// Loading a puzzle onto the open screen: read, refused when too large for it, then made live.
#include "game/field_loading.h"

#include <cstdlib>
#include <new>

#include "files/game_settings.h"
#include "game/field_layout.h"
#include "graphics/graph.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_text_files.h"

namespace {

constexpr int kNoMemoryExitStatus = 255;

// getmaxx and getmaxy give the last pixel's index, so a 640-pixel width arrives as 639. There 20
// columns need 360 + 220 + 30 = 610 and fit, while 21 need 378 + 242 + 30 = 650 and do not.
bool FitsTheScreen(int columns, int rows) {
    return FieldFitsScreen(columns, rows, getmaxx(), getmaxy());
}

// No return follows the catch because EndForWantOfMemory never comes back: a caller gets a
// finished read or does not go on.
template <typename ReadField>
PuzzleFileRead ReadOrEnd(ReadField readField) {
    try {
        return readField();
    } catch (const std::bad_alloc&) {
        EndForWantOfMemory();
    }
}

// A field too large for the screen is refused before a newer version is.
LoadResult Load(PuzzleFileRead read) {
    const LoadResult result = read.result;
    // These two results go back before the sizes in `read` are looked at.
    if (result == LoadCantOpen || result == LoadBadKind) return result;
    if (!FitsTheScreen(read.columns, read.rows)) return LoadTooBig;
    if (result == LoadNewerVersion) return result;
    // Every refusal is behind us here, so a refused file leaves the settings and the live field
    // alone. The sizes are taken before std::move hands `read` over.
    gameSettings.columns = static_cast<int16_t>(read.columns);
    gameSettings.rows = static_cast<int16_t>(read.rows);
    UseReadField(std::move(read));
    return result;
}

// read.puzzle is dereferenced only after Loaded, and the size is checked before StartTextPuzzle
// can touch the live field.
ImportReport Import(ImportResult result, const TextPuzzleRead& read) {
    if (result != ImportResult::Loaded) return {result, false};
    const TextPuzzle& puzzle = *read.puzzle;
    if (!FitsTheScreen(puzzle.clues.columns, puzzle.clues.rows)) {
        return {ImportResult::TooBig, false};
    }
    try {
        return StartTextPuzzle(puzzle);
    } catch (const std::bad_alloc&) {
        EndForWantOfMemory();
    }
}

}  // namespace

LoadResult LoadMap(const std::string& fileName) {
    return Load(ReadOrEnd([&fileName] { return ReadMapFile(fileName); }));
}
LoadResult LoadGame(const std::string& fileName) {
    return Load(ReadOrEnd([&fileName] { return ReadGameFile(fileName); }));
}
LoadResult LoadMapFrom(std::FILE* in) {
    return Load(ReadOrEnd([in] { return ReadMapFrom(in); }));
}
LoadResult LoadGameFrom(std::FILE* in) {
    return Load(ReadOrEnd([in] { return ReadGameFrom(in); }));
}

ImportReport ImportPuzzleFile(const std::string& fileName) {
    TextPuzzleRead read;
    const ImportResult result = ReadPuzzleTextFile(fileName, read);
    return Import(result, read);
}

ImportReport ImportPuzzleText(std::string_view text, bool description) {
    TextPuzzleRead read;
    const ImportResult result = ReadPuzzleText(text, description, read);
    return Import(result, read);
}

void EndForWantOfMemory() {
    // std::exit does not unwind the stack, so destructors of the callers' locals do not run; the
    // screen is closed by hand first.
    closegraph();
    std::exit(kNoMemoryExitStatus);
}
