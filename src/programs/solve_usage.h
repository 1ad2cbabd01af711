// What cerebrix-solve --help prints and its manual page says.
#pragma once

#include <string_view>

#include "shell/usage_table.h"

// Holds the help of a command-line puzzle checker as compile-time constants: a summary, a
// synopsis, a description, and tables of options and exit statuses. It is text alone, so the
// quoted limit of 10 seconds has to be kept equal to the one applied.
inline constexpr std::string_view kSolveSummary = "tells whether puzzle files have one solution";
inline constexpr std::string_view kSolveSynopsis = "[--limit SECONDS] FILE...";
inline constexpr std::string_view kSolveDescription =
    "Tells for each map (.map), saved game (.sav, .asv), nonogram file (.non) or puzzle "
    "description (.txt, such as 10x10:2/1.1/...) its size, whether it has one solution, more or "
    "none, whether line logic alone finds it, and the time taken. It is meant for map authors: it "
    "opens no screen and writes no file.";

inline constexpr UsageEntry kSolveOptions[] = {
    {"--limit", " SECONDS",
     "Stop the search for each file after SECONDS, a whole number (10 unless given), and say so; "
     "a value too large for any run to reach means no limit."},
    {"--", "", "Every argument after it is a file, also one that begins with \"-\"."},
    {"--help, -h", "", "Print this help and exit."},
    {"--version", "", "Print the version and exit."},
};

// Status 1 covers both a puzzle without a unique solution and a file left undecided or unread, so
// the status alone does not tell these apart; 2 is for the command line itself.
inline constexpr UsageEntry kSolveExitStatuses[] = {
    {"0", "", "Every file has exactly one solution, and after --help or --version."},
    {"1", "", "A file has none or several, cannot be read, or its search reached the limit."},
    {"2", "",
     "No file was named, an option is not known, or SECONDS is missing or not a whole number "
     "(empty, negative, not digits alone, or too long to read)."},
};
