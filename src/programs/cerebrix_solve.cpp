// cerebrix-solve: whether each puzzle file has one solution, and whether line logic finds it.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/game_settings.h"
#include "platform/program_arguments.h"
#include "programs/solve_usage.h"
#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_text_files.h"
#include "puzzle/solve_race.h"
#include "shell/usage_print.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes the named files one at a time: clues come from a text puzzle or are worked out from a
// stored picture, the solver runs against the time limit, and one line goes to standard output. A
// file that can't be used costs only its own line, because the reason travels back as a constant
// text and the run goes on. Once files are checked, the exit status is 0 only if each had exactly
// one solution; arguments that make no sense end the run before a file is opened.
constexpr int kExitAllUnique = 0;
constexpr int kExitNotAllUnique = 1;
constexpr int kExitUsage = 2;
// The limit is given to each file anew, so three hard files may take about thirty seconds in all.
constexpr std::chrono::seconds kDefaultLimit{10};
// Longer than any run will last, yet far from where the clock's arithmetic overflows.
constexpr std::chrono::seconds kNoPracticalLimit{100LL * 365 * 24 * 3600};

struct Arguments {
    bool help = false;
    bool version = false;
    bool sound = true;  // false: an unknown option or a bad --limit value
    std::chrono::seconds limit = kDefaultLimit;
    std::vector<std::string> files;
};

// A whole number of seconds, digits only; a value too large for the clock is no limit at all.
// The old parser took an empty value as 0 and let a large one overflow the deadline.
std::optional<std::chrono::seconds> ParseLimit(std::string_view text) {
    unsigned long long seconds = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, seconds);
    // The end check refuses trailing characters, so "10s" fails although its digits parse. A sign
    // fails too, since from_chars accepts none for an unsigned type.
    if (text.empty() || error != std::errc() || end != last) return std::nullopt;
    // Compared as unsigned, before the conversion to the signed count of seconds. The cap is
    // 3,153,600,000 seconds, about 3.15e18 nanoseconds, roughly a third of what a signed 64-bit
    // count holds.
    if (seconds >= static_cast<unsigned long long>(kNoPracticalLimit.count())) {
        return kNoPracticalLimit;
    }
    return std::chrono::seconds(seconds);
}

// Options may stand anywhere before "--"; everything else is a file.
Arguments ReadArguments(int argc, char** argv) {
    Arguments arguments;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" counts as a file name, and after "--" so does a name that begins with a dash.
        if (!options || arg == "-" || !arg.starts_with('-')) {
            arguments.files.emplace_back(arg);
        } else if (arg == "--") {
            options = false;
        } else if (arg == "--help" || arg == "-h") {
            arguments.help = true;
        } else if (arg == "--version") {
            arguments.version = true;
        } else if (arg == "--limit" || arg.starts_with("--limit=")) {
            std::optional<std::chrono::seconds> limit;
            if (arg != "--limit") {
                // "--limit=30" leaves "30"; "--limit=" leaves an empty text, which ParseLimit
                // refuses.
                limit = ParseLimit(arg.substr(std::strlen("--limit=")));
            } else if (i + 1 < argc) {
                // The next argument is consumed whatever it looks like: in "--limit --help" the
                // second word is a bad limit, not a request for help.
                limit = ParseLimit(argv[++i]);
            }
            // Still empty when the value was bad or when "--limit" stood last. Reading goes on
            // either way, so a later --help is still seen, and the last good limit wins.
            if (limit) {
                arguments.limit = *limit;
            } else {
                arguments.sound = false;
            }
        } else {
            arguments.sound = false;
        }
    }
    return arguments;
}

void Usage(std::FILE* out) {
    // The texts are printed by length, as data() of a view need not end in a null; the precision
    // argument of printf must be an int.
    std::fprintf(out, "Usage: cerebrix-solve %.*s\nCerebrix-solve %s, %.*s.\n",
                 static_cast<int>(kSolveSynopsis.size()), kSolveSynopsis.data(), kVersionText,
                 static_cast<int>(kSolveSummary.size()), kSolveSummary.data());
    std::fprintf(out, "\n");
    PrintWrapped(out, "", kSolveDescription, 0);
    PrintUsageSection(out, "Options:", "", kSolveOptions);
    PrintUsageSection(out, "Exit status:", "", kSolveExitStatuses);
}

// Only the name's letters are lowered, so `ending` must be given in lower case: "A.MAP" matches
// ".map". Just A to Z are folded, whatever the locale.
bool EndsWith(const std::string& name, const char* ending) {
    const size_t n = std::strlen(ending);
    if (name.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        const char c = name[name.size() - n + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i]) return false;
    }
    return true;
}

// Returns string literals, so the caller may keep the pointer without owning it.
const char* LoadError(LoadResult result) {
    switch (result) {
        case LoadCantOpen:
            return "cannot be opened";
        case LoadBadKind:
            return "not a map or saved game of this program";
        case LoadNewerVersion:
            return "written by a newer version";
        case LoadIoError:
            return "read error";
        default:
            return "cannot be read";
    }
}

const char* ImportError(ImportResult result) {
    switch (result) {
        case ImportResult::CantOpen:
            return "cannot be opened";
        case ImportResult::IoError:
            return "read error";
        case ImportResult::GoalMismatch:
            return "its picture does not match its clues";
        default:
            return "malformed puzzle file";
    }
}

// The clues of a file, or a reason it has none.
bool ReadClues(const std::string& name, NonogramClues& clues, const char*& problem) {
    // The name alone picks the reader; the contents are not looked at to find the kind.
    if (IsPuzzleTextName(name)) {
        TextPuzzleRead read;
        const ImportResult result = ReadPuzzleTextFile(name, read);
        if (result != ImportResult::Loaded) {
            problem = ImportError(result);
            return false;
        }
        // The puzzle is dereferenced only after the result was Loaded.
        clues = read.puzzle->clues;
        return true;
    }
    // Tells ReadPuzzlePicture which of two kinds to expect: true for .map, false for both .sav and
    // .asv.
    const bool map = EndsWith(name, ".map");
    if (!map && !EndsWith(name, ".sav") && !EndsWith(name, ".asv")) {
        problem = "not a .map, .sav, .asv, .non or .txt file";
        return false;
    }
    Picture picture;
    const LoadResult result = ReadPuzzlePicture(name, map, picture);
    if (result != LoadOk) {
        problem = LoadError(result);
        return false;
    }
    // A file can load and still hold no cells; it is stopped here, before clues are made from it.
    if (picture.columns < 1 || picture.rows < 1) {
        problem = "an empty field";
        return false;
    }
    clues = CluesOfPicture(picture);
    return true;
}

const char* OutcomeText(SolveOutcome outcome) {
    // Without a default, a compiler can warn when an outcome is added and not handled here. The
    // empty text after the switch serves a value outside the enumeration.
    switch (outcome) {
        case SolveOutcome::NoSolution:
            return "no solution";
        case SolveOutcome::Unique:
            return "one solution";
        case SolveOutcome::Several:
            return "more than one solution";
        case SolveOutcome::GaveUp:
            return "gave up at the time limit";
    }
    return "";
}

// One line for the file; true when it has exactly one solution.
bool Report(const std::string& name, std::chrono::seconds limit) {
    NonogramClues clues;
    const char* problem = nullptr;
    // ReadClues sets `problem` on each path that returns false, which the %s below relies on.
    if (!ReadClues(name, clues, problem)) {
        std::printf("%s: %s\n", name.c_str(), problem);
        return false;
    }
    // Timing starts after the file is read, so the milliseconds cover solving only. The steady
    // clock keeps them right if the system time is changed meanwhile.
    const Clock::time_point start = Clock::now();
    const SolveReport report = SolveNonogramRacing(clues, limit);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%s: %d x %d, %s, line logic %s, %.2f ms\n", name.c_str(), clues.columns,
                clues.rows, OutcomeText(report.outcome),
                report.lineLogicSuffices ? "suffices" : "does not suffice", ms);
    // Giving up at the limit counts as not unique, so a short --limit can turn the exit status to
    // 1.
    return report.outcome == SolveOutcome::Unique;
}

}  // namespace

int main(int argc, char** argv) {
    platform::Utf8Arguments(argc, argv);
    const Arguments arguments = ReadArguments(argc, argv);
    // Help and version come before the check for errors, so they answer even beside an unknown
    // option. Usage that was asked for goes to standard output with status 0, otherwise to
    // standard error with status 2.
    if (arguments.help) {
        Usage(stdout);
        return kExitAllUnique;
    }
    if (arguments.version) {
        std::printf("cerebrix-solve %s\n", kVersionText);
        return kExitAllUnique;
    }
    if (!arguments.sound || arguments.files.empty()) {
        Usage(stderr);
        return kExitUsage;
    }
    bool allUnique = true;
    for (const std::string& file : arguments.files) {
        // Report runs first and the flag is only ever cleared, so a failure neither stops the loop
        // nor is undone by a later success.
        if (!Report(file, arguments.limit)) allUnique = false;
    }
    return allUnique ? kExitAllUnique : kExitNotAllUnique;
}
