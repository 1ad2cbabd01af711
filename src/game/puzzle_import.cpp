// Importing text puzzles: read, checked against the screen, solved, then set up as a map.
#include "game/puzzle_import.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "files/game_settings.h"
#include "files/host_file_name.h"
#include "game/nonogram_solver.h"
#include "game/puzzle_field.h"
#include "game/puzzle_text_files.h"
#include "graphics/graph.h"

namespace {

// Lower-cases only the characters of the name, so the ending has to be given in lower case
// already.
bool EndsWith(const std::string& name, std::string_view ending) {
    // Without this a name shorter than the ending would start the comparison before its first
    // character.
    if (name.size() < ending.size()) return false;
    return std::equal(
        ending.begin(), ending.end(), name.end() - static_cast<long>(ending.size()),
        [](char end, char c) { return std::tolower(static_cast<unsigned char>(c)) == end; });
}

ImportResult ErrorOf(TextPuzzleError error) {
    return error == TextPuzzleError::GoalMismatch ? ImportResult::GoalMismatch
                                                  : ImportResult::Malformed;
}

// Overwrites the size settings and the live field, so Import calls it only after its last failure
// return.
void StartAsMap(const Picture& picture) {
    gameSettings.columns = static_cast<int16_t>(picture.columns);
    gameSettings.rows = static_cast<int16_t>(picture.rows);
    CreateField(false);
    for (int column = 0; column < picture.columns; ++column) {
        for (int row = 0; row < picture.rows; ++row) {
            puzzleField.solution[column][row] = picture.Black(column, row) ? 1 : 0;
        }
    }
    FillField(false);
}

}  // namespace

bool IsPuzzleTextName(const std::string& fileName) {
    return EndsWith(fileName, ".non") || EndsWith(fileName, ".txt");
}

namespace {

ImportReport Import(const TextPuzzleRead& read) {
    if (!read.puzzle) return {ErrorOf(read.error), false};
    const TextPuzzle& puzzle = *read.puzzle;
    // Tested before solving, so a puzzle too big for the screen costs no solving time.
    if (!FieldFitsScreen(puzzle.clues.columns, puzzle.clues.rows, getmaxx(), getmaxy())) {
        return {ImportResult::TooBig, false};
    }
    const SolveReport report = SolveNonogram(puzzle.clues, kImportSolveTime);
    // This refuses the puzzle even when the file gives a picture; after GaveUp, by contrast, a
    // given picture is still played.
    if (report.outcome == SolveOutcome::NoSolution) return {ImportResult::NoSolution, false};
    // The file's own picture is the one to play when it gives one; the solver's otherwise.
    if (report.outcome == SolveOutcome::GaveUp && !puzzle.goal) {
        return {ImportResult::NotSolvedInTime, false};
    }
    // Without a goal, the outcome can no longer be NoSolution or GaveUp here, so the solver's
    // picture is usable.
    StartAsMap(puzzle.goal ? *puzzle.goal : report.solution);
    return {ImportResult::Loaded, report.outcome == SolveOutcome::Several};
}

}  // namespace

ImportReport ImportPuzzleText(std::string_view text, bool description) {
    return Import(description ? ReadDescriptionText(text) : ReadNonText(text));
}

ImportResult ReadPuzzleTextFile(const std::string& fileName, TextPuzzleRead& read) {
    const FilePtr in = OpenNamedFile(fileName);
    if (!in) return ImportResult::CantOpen;
    std::string text;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        text.append(buffer, got);
        // Checked after each chunk, so reading stops at most 4096 bytes past the limit; a text of
        // exactly 1048576 bytes still passes.
        if (static_cast<long>(text.size()) > kMaxPuzzleTextBytes) return ImportResult::Malformed;
    }
    // fread returns 0 both at the end and on an error; without this test a partly read text would
    // be parsed as if whole.
    if (std::ferror(in.get())) return ImportResult::IoError;
    // A name with neither ending is read as ".non" text. The earlier returns leave `read` as the
    // caller passed it.
    read = EndsWith(fileName, ".txt") ? ReadDescriptionText(text) : ReadNonText(text);
    return read.puzzle ? ImportResult::Loaded : ErrorOf(read.error);
}

ImportReport ImportPuzzleFile(const std::string& fileName) {
    TextPuzzleRead read;
    const ImportResult result = ReadPuzzleTextFile(fileName, read);
    // Parse errors have become results by now, so Import's own test for a missing puzzle matters
    // only to ImportPuzzleText.
    if (result != ImportResult::Loaded) return {result, false};
    return Import(read);
}
