// The help text, printed from the usage table.
#include "files/game_settings.h"
#include "shell/long_options.h"
#include "shell/usage_print.h"
#include "shell/usage_table.h"

// Prints the usage line, the version with its summary, then three sections of the usage table; the
// summary is passed with its length because a string_view need not end in a null.
void PrintHelp(std::FILE* out) {
    std::fprintf(out, "Usage: cerebrix [SWITCH]...\nCerebrix %s, %.*s.\n", kVersionText,
                 static_cast<int>(kUsageSummary.size()), kUsageSummary.data());
    PrintUsageSection(out, "Switches:", kUsageSwitchNote, kUsageSwitches);
    PrintUsageSection(out, "Environment:", "", kUsageEnvironment);
    PrintUsageSection(out, "Files:", kUsageFilesNote, kUsageFiles);
}
