// The long options, and the version they print.
#include "shell/long_options.h"

#include <string>
#include <string_view>

#include "files/game_settings.h"
#include "shell/usage_table.h"

// Splits the command line in one pass: the three long options become flags, and the rest keeps its
// order for the later rules.
bool IsLongOption(std::string_view arg) {
    return arg == "--help" || arg == "--version" || arg == "--home";
}

LongOptions TakeLongOptions(int argc, char** argv) {
    LongOptions options;
    for (int i = 0; i < argc; ++i) {
        // The program name and null entries read as empty text, so they match no option and stay
        // in `rest`.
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
    // This null is not an argument, so callers count rest.size() - 1.
    options.rest.push_back(nullptr);
    return options;
}

void PrintVersion(std::FILE* out) {
    std::fprintf(out, "cerebrix %s\n", kVersionText);
}
