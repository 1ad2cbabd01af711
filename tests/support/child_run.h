// One program run to its end by a test, on Linux with fork and exec, on Windows with
// CreateProcess; and the fresh temporary folders such runs work in.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace support {

struct ChildRun {
    std::vector<std::string> argv;  // the program (a path) and its arguments
    std::filesystem::path folder;   // where it runs
    // Environment variables set for it; an empty value unsets the variable.
    std::vector<std::pair<std::string, std::string>> environment;
    std::filesystem::path errorFile;  // its standard error; its standard input is empty
};

// The program's exit status; -1 when it could not be started or did not exit by itself.
int RunToEnd(const ChildRun& run);

// A new empty folder in the system's temporary folder, its name PREFIX and six characters.
std::filesystem::path NewTemporaryFolder(const std::string& prefix);

}  // namespace support
