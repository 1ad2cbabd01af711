// The long options and the help text, printed from the usage table.
#include "shell/long_options.h"

#include <span>
#include <string>
#include <string_view>

#include "files/game_settings.h"
#include "shell/usage_table.h"

namespace {

constexpr std::size_t kTextColumn = 18;
constexpr std::size_t kLineWidth = 79;

// `line`, then the words of `text` wrapped to the line width, each further line indented.
void PrintWrapped(std::FILE* out, std::string line, std::string_view text, std::size_t indent) {
    bool lineHasWord = false;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (lineHasWord && line.size() + 1 + word.size() > kLineWidth) {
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

void PrintSection(std::FILE* out, std::string_view heading, std::string_view note,
                  std::span<const UsageEntry> entries) {
    std::fprintf(out, "\n");
    PrintWrapped(out, "", heading, 0);
    if (!note.empty()) PrintWrapped(out, "", note, 0);
    for (const UsageEntry& entry : entries) {
        std::string name = "  " + std::string(entry.name) + std::string(entry.argument);
        if (name.size() + 2 > kTextColumn) {
            std::fprintf(out, "%s\n", name.c_str());
            name.clear();
        }
        name.resize(kTextColumn, ' ');
        PrintWrapped(out, name, entry.text, kTextColumn);
    }
}

}  // namespace

LongOptions TakeLongOptions(int argc, char** argv) {
    LongOptions options;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = i > 0 && argv[i] != nullptr ? argv[i] : "";
        if (arg == "--help")
            options.help = true;
        else if (arg == "--version")
            options.version = true;
        else if (arg == "--home")
            options.home = true;
        else
            options.rest.push_back(argv[i]);
    }
    options.rest.push_back(nullptr);
    return options;
}

void PrintHelp(std::FILE* out) {
    std::fprintf(out, "Usage: cerebrix [SWITCH]...\nCerebrix %s, %.*s.\n", kVersionText,
                 static_cast<int>(kUsageSummary.size()), kUsageSummary.data());
    PrintSection(out, "Switches:", kUsageSwitchNote, kUsageSwitches);
    PrintSection(out, "Environment:", "", kUsageEnvironment);
    PrintSection(out, "Files:", kUsageFilesNote, kUsageFiles);
}

void PrintVersion(std::FILE* out) {
    std::fprintf(out, "cerebrix %s\n", kVersionText);
}
