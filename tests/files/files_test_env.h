// Helpers for the file tests: a private working folder, byte files, a clean settings record.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/game_settings.h"
#include "platform/headless/headless.h"

namespace files_test {

using Bytes = std::vector<uint8_t>;

// Runs each test in a fresh temporary folder on the headless clock, with default settings.
class FileTest : public ::testing::Test {
  protected:
    // The starting folder is remembered before the switch, as TearDown must return to it. The
    // settings are a global record and are reset so that no test sees values from the one before.
    void SetUp() override {
        headless::Reset();
        previous = std::filesystem::current_path();
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for tests within one process.
        folder = std::filesystem::temp_directory_path() /
                 ("cerebrix-files-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by an aborted run may already have this name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        gameSettings = GameSettings{};
    }
    void TearDown() override {
        // The test folder is left before it is deleted, so the process never stands in a removed
        // folder.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path previous;
    std::filesystem::path folder;
    static inline int counter = 0;
};

inline Bytes ReadBytes(const std::string& name) {
    // A file that cannot be opened reads as empty, so tests that care about the difference ask
    // Exists.
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline bool Exists(const std::string& name) {
    return std::filesystem::exists(name);
}

// Names of the files in the current folder.
inline std::vector<std::string> FolderNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order; sorting lets tests compare with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// Stores the low byte first. The unsigned step gives negative values their two's complement bytes:
// -3 becomes FD FF.
inline void AppendWord(Bytes& bytes, int16_t word) {
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(word) & 0xFF));
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(word) >> 8));
}

inline void AppendText(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

}  // namespace files_test
