// Puzzles kept as text, read from their files by the ending of the name.
#include "puzzle/text_puzzle_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "files/host_file_name.h"

namespace {

// Loads a text puzzle whole, within a size limit, then parses it by the ending of its name: ".txt"
// as the one-line description, anything else as the ".non" form. Failures to open or read are told
// apart here, while a parser's error becomes GoalMismatch or Malformed.
bool EndsWith(const std::string& name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    // Only the name's characters are lowered, so `ending` must be given in lower case.
    return std::equal(
        ending.begin(), ending.end(), name.end() - static_cast<long>(ending.size()),
        [](char end, char c) { return std::tolower(static_cast<unsigned char>(c)) == end; });
}

ImportResult ErrorOf(TextPuzzleError error) {
    return error == TextPuzzleError::GoalMismatch ? ImportResult::GoalMismatch
                                                  : ImportResult::Malformed;
}

}  // namespace

bool IsPuzzleTextName(const std::string& fileName) {
    return EndsWith(fileName, ".non") || EndsWith(fileName, ".txt");
}

ImportResult ReadPuzzleText(std::string_view text, bool description, TextPuzzleRead& read) {
    read = description ? ReadDescriptionText(text) : ReadNonText(text);
    return read.puzzle ? ImportResult::Loaded : ErrorOf(read.error);
}

ImportResult ReadPuzzleTextFile(const std::string& fileName, TextPuzzleRead& read) {
    const FilePtr in = OpenNamedFile(fileName);
    if (!in) return ImportResult::CantOpen;
    std::string text;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        text.append(buffer, got);
        // Tested after each block, so the text outgrows the limit by less than one buffer.
        if (static_cast<long>(text.size()) > kMaxPuzzleTextBytes) return ImportResult::Malformed;
    }
    // fread gives 0 at the end and on an error alike; without this test a cut-off file would be
    // parsed.
    if (std::ferror(in.get())) return ImportResult::IoError;
    return ReadPuzzleText(text, EndsWith(fileName, ".txt"), read);
}
