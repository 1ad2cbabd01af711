// The generator's output and the kept file, read as lines; blank lines are left out.
#include "support/pattern_descriptions.h"

#include <cstdio>
#include <filesystem>

namespace support {

namespace {

// Turns a stream into its non-empty lines, for both the generator's pipe and the kept file. Each
// source opens and closes its own stream, and gives an empty vector when it cannot be opened. A
// line is added when its newline is read.
std::vector<std::string> Lines(std::FILE* in) {
    std::vector<std::string> lines;
    std::string line;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        if (c != '\n') {
            line += static_cast<char>(c);
        } else if (!line.empty()) {
            lines.push_back(line);
            line.clear();
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> GeneratePatterns(int count, const std::string& size) {
    // Checked first because popen starts a shell and so succeeds even when the program is missing.
    if (!std::filesystem::exists(kPatternGenerator)) return {};
    const std::string command = std::string(kPatternGenerator) + " --generate " +
                                std::to_string(count) + " " + size + " 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::vector<std::string> lines = Lines(pipe);
    // Also waits for the generator to end, so no child is left behind.
    pclose(pipe);
    return lines;
}

std::vector<std::string> KeptPatterns() {
    std::FILE* in =
        std::fopen(CEREBRIX_SOURCE_DIR "/tests/puzzle/data/pattern_descriptions.txt", "r");
    if (!in) return {};
    std::vector<std::string> lines = Lines(in);
    std::fclose(in);
    return lines;
}

}  // namespace support
