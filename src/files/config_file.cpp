// The configuration file: a version line, the options, colours, autosave name and default size.
#include "files/config_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "files/error_log.h"
#include "files/game_settings.h"
#include "files/password_store.h"
#include "files/random.h"
#include "files/regular_file.h"
#include "files/replacing_file.h"

namespace {

constexpr int kVersionBufferSize = 5;
constexpr uint8_t kLineFeed = 0x0A;

// Version texts from which a layout holds its later items.
constexpr char kVersionLanguage[] = "0.52";    // bits 6, 7; colours 3, 4
constexpr char kVersionBackground[] = "0.53";  // bit 8; colour 5
constexpr char kVersionAutosave[] = "0.54";    // bit 9; colours 6, 7; the autosave name
constexpr char kVersionFieldSize[] = "0.55";   // bit 10; the default field size

constexpr int16_t kFallbackSize = 10;
constexpr int16_t kFallbackPercent = 65;

// A little-endian word; false (and `word` unchanged) when the file ends first.
bool ReadWord(std::FILE* in, int16_t& word) {
    const int low = std::fgetc(in);
    if (low == EOF) return false;
    const int high = std::fgetc(in);
    if (high == EOF) return false;
    word = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    return true;
}

void ReadColors(std::FILE* in, int first, int last) {
    for (int slot = first; slot <= last; ++slot) ReadWord(in, ColorSlot(gameSettings, slot));
}

void SetOptions(uint16_t word, int firstBit, int lastBit) {
    for (int bit = firstBit; bit <= lastBit; ++bit) {
        Option(gameSettings, bit) = (word >> bit) & 1;
    }
}

// A name that stays in the folder: no separator (of either system), no "." or "..", no control
// character, and not empty.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// One of the files the program keeps beside its games: the configuration in use, the password
// store, the error log. The old program replaced it with the game when it was left unfinished.
bool IsOwnFile(const std::string& name, const std::string& configFileName) {
    for (const char* own : {kRequestFileName, kSetFileName, kPasswordFileName, kErrorLogName}) {
        if (SameNameIgnoringCase(name, own)) return true;
    }
    std::string_view config = configFileName;
    while (config.starts_with("./")) config.remove_prefix(2);
    if (SameNameIgnoringCase(name, config)) return true;
    // The configuration named by another path that leads to the same file.
    std::error_code error;
    return std::filesystem::equivalent(name, configFileName, error) && !error;
}

void ReadAutosaveName(std::FILE* in, const std::string& configFileName) {
    int16_t length = 0;
    if (!ReadWord(in, length)) return;
    // The old program read any stored length into its 255-byte name buffer; a longer name
    // overran it. We keep the first 255 bytes and skip the rest, so the size fields that
    // follow are read from their place; a negative length is an empty name.
    std::string name;
    for (int i = 0; i < length; ++i) {
        const int c = std::fgetc(in);
        if (c == EOF) return;
        if (name.size() < kMaxFileNameLength) name += static_cast<char>(c);
    }
    // The old program used the stored name as a path, so "../x" or "/x" made leaving a game
    // replace a file outside the folder, and an empty one meant no game was ever autosaved;
    // such a name is not taken, and a fresh one is made.
    if (!IsPlainFileName(name) || IsOwnFile(name, configFileName)) {
        gameSettings.autosaveNameStored = 0;
        return;
    }
    gameSettings.autosaveFileName = name;
    gameSettings.autosaveNameStored = 1;
}

void ReadDefaultSize(std::FILE* in) {
    int16_t value = 0;
    if (ReadWord(in, value)) gameSettings.defaultColumns = value < 2 ? kFallbackSize : value;
    if (ReadWord(in, value)) gameSettings.defaultRows = value < 2 ? kFallbackSize : value;
    if (ReadWord(in, value)) {
        gameSettings.defaultPercent = value <= 0 || value >= 100 ? kFallbackPercent : value;
    }
}

}  // namespace

bool VersionAtLeast(const char* version, const char* reference) {
    const std::size_t shorter = std::min(std::strlen(version), std::strlen(reference));
    for (std::size_t i = 0; i < shorter; ++i) {
        const auto v = static_cast<unsigned char>(version[i]);
        const auto r = static_cast<unsigned char>(reference[i]);
        if (v > r) return true;
        if (v < r) return false;
    }
    return true;
}

bool LoadConfigFrom(std::FILE* in, const std::string& fileName) {
    uint8_t buffer[kVersionBufferSize + 1] = {};
    int count = 0;
    while (count < kVersionBufferSize) {
        const int c = std::fgetc(in);
        if (c == EOF) break;
        buffer[count++] = static_cast<uint8_t>(c);
        if (c == kLineFeed) break;
    }
    const bool formatOk = buffer[2] <= static_cast<uint8_t>(kVersionText[2]) && buffer[1] == '.' &&
                          count > 0 && buffer[count - 1] == kLineFeed;
    if (!formatOk) LogConfigFormatError(fileName.c_str(), buffer, count, std::ferror(in) != 0);
    if (count > 0) buffer[count - 1] = 0;
    const char* version = reinterpret_cast<const char*>(buffer);

    // The old program took a missing option word as 0, clearing options 0 to 5; a file that
    // ends early now leaves everything it does not hold as it was.
    int16_t word = 0;
    if (ReadWord(in, word)) {
        const auto options = static_cast<uint16_t>(word);
        SetOptions(options, 0, 5);
        if (VersionAtLeast(version, kVersionLanguage)) {
            SetOptions(options, 6, 7);
            gameSettings.russian = gameSettings.useEnglish ? 0 : 1;
        }
        if (VersionAtLeast(version, kVersionBackground)) SetOptions(options, 8, 8);
        if (VersionAtLeast(version, kVersionAutosave)) SetOptions(options, 9, 9);
        if (VersionAtLeast(version, kVersionFieldSize)) SetOptions(options, 10, 10);
    }

    ReadColors(in, 0, 2);
    if (VersionAtLeast(version, kVersionLanguage)) ReadColors(in, 3, 4);
    if (VersionAtLeast(version, kVersionBackground)) ReadColors(in, 5, 5);
    if (VersionAtLeast(version, kVersionAutosave)) {
        ReadColors(in, 6, 7);
        ReadAutosaveName(in, fileName);
    }
    if (VersionAtLeast(version, kVersionFieldSize)) ReadDefaultSize(in);
    return std::ferror(in) == 0;
}

bool LoadConfig(const std::string& fileName) {
    const FilePtr in = OpenRegularFile(fileName);
    return in && LoadConfigFrom(in.get(), fileName);
}

bool SaveConfig(const std::string& fileName) {
    ReplacingFile out(fileName);
    if (!out.IsOpen()) return false;
    out.PutBytes(kVersionText, std::strlen(kVersionText));
    out.PutByte(kLineFeed);
    uint16_t options = 0;
    for (int bit = 0; bit < kOptionCount; ++bit) {
        if (Option(gameSettings, bit)) options |= static_cast<uint16_t>(1u << bit);
    }
    out.PutWord(static_cast<int16_t>(options));
    for (int slot = 0; slot < kColorSlotCount; ++slot) out.PutWord(ColorSlot(gameSettings, slot));
    const std::string& name = gameSettings.autosaveFileName;
    const std::size_t length = std::min(name.size(), kMaxFileNameLength);
    out.PutWord(static_cast<int16_t>(length));
    out.PutBytes(name.data(), length);
    out.PutWord(gameSettings.defaultColumns);
    out.PutWord(gameSettings.defaultRows);
    out.PutWord(gameSettings.defaultPercent);
    // Only a file that is really in place records the name.
    if (!out.Commit()) return false;
    gameSettings.autosaveNameStored = 1;
    return true;
}

void MakeAutosaveName() {
    std::string name = "xxxxxxxx.asv";
    SeedRandomFromClock();
    for (char& c : name) {
        if (c == 'x') c = static_cast<char>('a' + RandomBelow(26));
    }
    gameSettings.autosaveFileName = name;
}
