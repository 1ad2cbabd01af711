// Readers of ".non" files and puzzle descriptions into clues.
#include "puzzle/puzzle_text_files.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace {

// Turns puzzle text in either of two formats into clues, with a title and goal picture where
// given. ReadNonText works line by line under keywords, ReadDescriptionText cuts one string at its
// separators; both pass the pieces of each clue to Clue and end in Finished, which checks a goal
// against the clues. The helpers return views into the caller's text, so that text must stay alive
// during the call, while the finished puzzle owns its data. The first malformed part ends the
// reading with no puzzle.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Left in place, the mark would stick to the first keyword or number and keep it from being
// recognised.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
    return text;
}

// A whole number 1..max and nothing else.
std::optional<int> Number(std::string_view s, int max) {
    int value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // The end check refuses trailing characters such as "3a", and the error code covers overflow
    // and text that doesn't start with a number, a leading blank or plus sign included.
    if (s.empty() || ec != std::errc() || ptr != end || value < 1 || value > max) {
        return std::nullopt;
    }
    return value;
}

// Runs, each piece one number; "0" or nothing is the empty clue.
std::optional<ClueLine> Clue(const std::vector<std::string_view>& pieces) {
    ClueLine clue;
    // Split gives one empty piece for an empty line and Words gives none, so both forms are taken
    // here. A "0" counts only when alone: "2.0" fails in Number, which starts at 1.
    if (pieces.empty() || (pieces.size() == 1 && (pieces[0].empty() || pieces[0] == "0"))) {
        return clue;
    }
    for (std::string_view piece : pieces) {
        const std::optional<int> run = Number(piece, kMaxTextPuzzleSide);
        if (!run) return std::nullopt;
        clue.push_back(static_cast<int16_t>(*run));
    }
    return clue;
}

// Empty parts are kept, so "2//3" cut at "/" gives "2", "" and "3", and an empty clue line still
// holds its place. The result has at least one part.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t cut = s.find(separator);
        parts.push_back(s.substr(0, cut));
        if (cut == std::string_view::npos) return parts;
        s.remove_prefix(cut + 1);
    }
}

// Numbers apart by commas, blanks or both.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    constexpr std::string_view kApart = ", \t";
    for (size_t start = s.find_first_not_of(kApart); start != std::string_view::npos;) {
        const size_t end = s.find_first_of(kApart, start);
        // At the last word end is npos; the length is then far too large and substr cuts it to
        // what remains.
        words.push_back(s.substr(start, end - start));
        start = end == std::string_view::npos ? end : s.find_first_not_of(kApart, end);
    }
    return words;
}

std::string_view Unquoted(std::string_view s) {
    s = Trim(s);
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

TextPuzzleRead Malformed() {
    return {std::nullopt, TextPuzzleError::Malformed};
}

// The goal's picture must have the clues, or the file contradicts itself.
TextPuzzleRead Finished(TextPuzzle puzzle) {
    if (puzzle.goal && !PictureMatchesClues(*puzzle.goal, puzzle.clues)) {
        return {std::nullopt, TextPuzzleError::GoalMismatch};
    }
    return {std::move(puzzle), TextPuzzleError::None};
}

}  // namespace

// A keyword line opens a section or sets a value, and lines starting with a digit go to the open
// section. Sizes and counts are compared only after the last line, so the sections may come in any
// order.
TextPuzzleRead ReadNonText(std::string_view text) {
    TextPuzzle puzzle;
    std::optional<int> width, height;
    std::optional<std::vector<ClueLine>> rows, columns;
    std::vector<ClueLine>* section = nullptr;  // the clue lines now being read
    std::string goalCells;
    bool goalGiven = false;

    for (std::string_view line : Split(WithoutByteOrderMark(text), '\n')) {
        line = Trim(line);
        // Blank lines don't count as clues, so an empty clue must be written as "0" in this
        // format.
        if (line.empty() || line.front() == '#') continue;
        if (std::isdigit(static_cast<unsigned char>(line.front()))) {
            if (!section) return Malformed();
            const std::optional<ClueLine> clue = Clue(Words(line));
            if (!clue) return Malformed();
            section->push_back(*clue);
            continue;
        }
        // Every keyword line closes the section, even an unknown one; digits after it are
        // malformed until "rows" or "columns" opens another.
        section = nullptr;
        const size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        if (keyword == "width" || keyword == "height") {
            std::optional<int>& side = keyword == "width" ? width : height;
            if (side) return Malformed();
            side = Number(value, kMaxTextPuzzleSide);
            if (!side) return Malformed();
        } else if (keyword == "rows" || keyword == "columns") {
            std::optional<std::vector<ClueLine>>& lines = keyword == "rows" ? rows : columns;
            // Refusing a second heading of the same name also keeps the section pointer valid, as
            // the vector it points to is never replaced while reading.
            if (lines || !value.empty()) return Malformed();
            lines.emplace();
            section = &*lines;
        } else if (keyword == "title") {
            puzzle.title = Unquoted(value);
        } else if (keyword == "goal") {
            if (goalGiven) return Malformed();
            goalGiven = true;
            for (char c : Unquoted(value)) {
                if (c != '0' && c != '1') return Malformed();
                goalCells += c;
            }
        }
    }
    if (!width || !height || !rows || !columns) return Malformed();
    if (static_cast<int>(rows->size()) != *height || static_cast<int>(columns->size()) != *width) {
        return Malformed();
    }
    puzzle.clues = {*width, *height, std::move(*columns), std::move(*rows)};
    if (goalGiven) {
        // The goal is row by row, so a 3 x 2 puzzle needs exactly 6 digits. An empty goal fails
        // here too, which is why goalGiven is kept apart from goalCells.
        if (goalCells.size() != static_cast<size_t>(*width) * *height) return Malformed();
        Picture goal{*width, *height, {}};
        for (char c : goalCells) goal.cells.push_back(c == '1' ? 1 : 0);
        puzzle.goal = std::move(goal);
    }
    return Finished(std::move(puzzle));
}

TextPuzzleRead ReadDescriptionText(std::string_view text) {
    text = Trim(WithoutByteOrderMark(text));
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return Malformed();
    const std::string_view size = text.substr(0, colon);
    const size_t cross = size.find('x');
    const std::optional<int> width = Number(size.substr(0, cross), kMaxTextPuzzleSide);
    // Without an "x" the one number is both sides: "10:" means 10 x 10.
    const std::optional<int> height = cross == std::string_view::npos
                                          ? width
                                          : Number(size.substr(cross + 1), kMaxTextPuzzleSide);
    if (!width || !height) return Malformed();

    const std::vector<std::string_view> lines = Split(text.substr(colon + 1), '/');
    // "10x5:" needs 15 clue lines; indexes 0 to 9 go to the columns and 10 to 14 to the rows.
    if (static_cast<int>(lines.size()) != *width + *height) return Malformed();
    TextPuzzle puzzle;
    puzzle.clues.columns = *width;
    puzzle.clues.rows = *height;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::optional<ClueLine> clue = Clue(Split(lines[i], '.'));
        if (!clue) return Malformed();
        (static_cast<int>(i) < *width ? puzzle.clues.columnClues : puzzle.clues.rowClues)
            .push_back(*clue);
    }
    return Finished(std::move(puzzle));
}
