// The help text on Windows: the usage table, with the rows that name where files are and
// which variables count said as Windows has them.
#include <iterator>
#include <string_view>
#include <vector>

#include "files/game_settings.h"
#include "shell/long_options.h"
#include "shell/usage_print.h"
#include "shell/usage_table.h"

namespace {

constexpr std::string_view kHomeText =
    "Keep every file in %APPDATA%\\cerebrix, made when missing, instead of the current folder.";

// The rows every system shares, by place in the table.
static_assert(kUsageEnvironment[0].name == "CEREBRIX_ADAPTER" &&
              kUsageEnvironment[1].name == "CEREBRIX_NO_MOUSE" &&
              kUsageEnvironment[5].name == "SDL_VIDEODRIVER");

constexpr UsageEntry kEnvironment[] = {
    kUsageEnvironment[0],
    kUsageEnvironment[1],
    {"APPDATA", "",
     "With --home, the folder that holds the cerebrix folder; the roaming application data "
     "folder Windows names when unset or not an absolute path."},
    {"LC_ALL, LC_MESSAGES, LANG", "",
     "With --home, when DEFAULT.CFG does not exist yet: the first of them that is set gives the "
     "language, Russian for ru (ru_RU.UTF-8 and the like), English for any other; with none "
     "set, the display language of the Windows account does. DEFAULT.CFG is then written with "
     "it."},
    kUsageEnvironment[5],
};

constexpr std::string_view kFilesNote =
    "All in the current folder, or with --home in %APPDATA%\\cerebrix:";

constexpr std::string_view kMapsText =
    "Maps drawn in the editor, and with --home the starter maps of the maps folder beside "
    "cerebrix.exe, copied at the first start.";

// `table` with the text of the row named `name` replaced.
template <size_t N>
std::vector<UsageEntry> WithText(const UsageEntry (&table)[N], std::string_view name,
                                 std::string_view text) {
    std::vector<UsageEntry> rows(std::begin(table), std::end(table));
    for (UsageEntry& row : rows)
        if (row.name == name) row.text = text;
    return rows;
}

}  // namespace

void PrintHelp(std::FILE* out) {
    std::fprintf(out, "Usage: cerebrix [SWITCH]...\nCerebrix %s, %.*s.\n", kVersionText,
                 static_cast<int>(kUsageSummary.size()), kUsageSummary.data());
    PrintUsageSection(out, "Switches:", kUsageSwitchNote,
                      WithText(kUsageSwitches, "--home", kHomeText));
    PrintUsageSection(out, "Environment:", "", kEnvironment);
    PrintUsageSection(out, "Files:", kFilesNote, WithText(kUsageFiles, "*.map", kMapsText));
}
