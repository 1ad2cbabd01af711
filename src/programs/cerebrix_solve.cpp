// cerebrix-solve: whether each puzzle file has one solution, and whether line logic finds it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "programs/solve_usage.h"
#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_text_files.h"
#include "shell/usage_print.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kExitAllUnique = 0;
constexpr int kExitNotAllUnique = 1;
constexpr int kExitUsage = 2;
constexpr long kDefaultLimitSeconds = 10;

void Usage(std::FILE* out) {
    std::fprintf(out, "usage: cerebrix-solve %.*s\n", static_cast<int>(kSolveSynopsis.size()),
                 kSolveSynopsis.data());
    PrintWrapped(out, "", kSolveDescription, 0);
    PrintUsageSection(out, "Options:", "", kSolveOptions);
    PrintUsageSection(out, "Exit status:", "", kSolveExitStatuses);
}

bool EndsWith(const std::string& name, const char* ending) {
    const size_t n = std::strlen(ending);
    if (name.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        const char c = name[name.size() - n + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i]) return false;
    }
    return true;
}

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
    if (IsPuzzleTextName(name)) {
        TextPuzzleRead read;
        const ImportResult result = ReadPuzzleTextFile(name, read);
        if (result != ImportResult::Loaded) {
            problem = ImportError(result);
            return false;
        }
        clues = read.puzzle->clues;
        return true;
    }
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
    if (picture.columns < 1 || picture.rows < 1) {
        problem = "an empty field";
        return false;
    }
    clues = CluesOfPicture(picture);
    return true;
}

const char* OutcomeText(SolveOutcome outcome) {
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
    if (!ReadClues(name, clues, problem)) {
        std::printf("%s: %s\n", name.c_str(), problem);
        return false;
    }
    const Clock::time_point start = Clock::now();
    const SolveReport report = SolveNonogram(clues, limit);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%s: %d x %d, %s, line logic %s, %.2f ms\n", name.c_str(), clues.columns,
                clues.rows, OutcomeText(report.outcome),
                report.lineLogicSuffices ? "suffices" : "does not suffice", ms);
    return report.outcome == SolveOutcome::Unique;
}

}  // namespace

int main(int argc, char** argv) {
    long limitSeconds = kDefaultLimitSeconds;
    int first = 1;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        Usage(stdout);
        return kExitAllUnique;
    }
    if (argc > 2 && std::strcmp(argv[1], "--limit") == 0) {
        char* end = nullptr;
        limitSeconds = std::strtol(argv[2], &end, 10);
        if (*end != '\0' || limitSeconds < 0) {
            Usage(stderr);
            return kExitUsage;
        }
        first = 3;
    }
    if (first >= argc) {
        Usage(stderr);
        return kExitUsage;
    }
    bool allUnique = true;
    for (int i = first; i < argc; ++i) {
        if (!Report(argv[i], std::chrono::seconds(limitSeconds))) allUnique = false;
    }
    return allUnique ? kExitAllUnique : kExitNotAllUnique;
}
