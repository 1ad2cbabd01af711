// The usage tables as --help prints them: headed sections, words wrapped to 79 columns.
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "shell/usage_table.h"

// Lays the usage tables out as two columns of plain text. PrintUsageSection prints the heading and
// note, then builds the name column of each row and passes it to PrintWrapped as the beginning of
// a line. PrintWrapped adds the description word by word, and the same column serves as its
// indent, so further lines align under the first.
inline constexpr std::size_t kUsageTextColumn = 18;
inline constexpr std::size_t kUsageLineWidth = 79;

// `line`, then the words of `text` wrapped to the line width, each further line indented.
inline void PrintWrapped(std::FILE* out, std::string line, std::string_view text,
                         std::size_t indent) {
    bool lineHasWord = false;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // At the last word `space` is npos, and npos + 1 is 0: without this test substr would
        // return the whole text again and the loop would not end.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // The 1 is the joining space. The first word of a line is never wrapped, so an overlong
        // word stands alone and runs past the width.
        if (lineHasWord && line.size() + 1 + word.size() > kUsageLineWidth) {
            std::fprintf(out, "%s\n", line.c_str());
            line.assign(indent, ' ');
            lineHasWord = false;
        }
        if (lineHasWord) line += ' ';
        line += word;
        lineHasWord = true;
    }
    std::fprintf(out, "%s\n", line.c_str());
}

inline void PrintUsageSection(std::FILE* out, std::string_view heading, std::string_view note,
                              std::span<const UsageEntry> entries) {
    std::fprintf(out, "\n");
    PrintWrapped(out, "", heading, 0);
    if (!note.empty()) PrintWrapped(out, "", note, 0);
    for (const UsageEntry& entry : entries) {
        std::string name = "  " + std::string(entry.name) + std::string(entry.argument);
        // At least two blanks must separate name and text. "  CEREBRIX_ADAPTER" has 18 characters,
        // and 18 + 2 > 18, so it gets its own line and the text starts below it.
        if (name.size() + 2 > kUsageTextColumn) {
            std::fprintf(out, "%s\n", name.c_str());
            name.clear();
        }
        name.resize(kUsageTextColumn, ' ');
        PrintWrapped(out, name, entry.text, kUsageTextColumn);
    }
}
