// The keyword table and the command-line rules.
#include "shell/command_line.h"

#include <cstring>

#include "files/game_settings.h"
#include "graphics/graph.h"
#include "puzzle/fair_field.h"

namespace {

constexpr const char* kKeywords[] = {"640x400", "800", "1024", "1280", "vga", "small", "old", "c"};
// The VESA mode each of the first four keywords selects.
constexpr int16_t kVesaModeOfKeyword[] = {0, 2, 3, 4};
constexpr int16_t kSmallFieldSize = 3;
// Beyond the original's keywords, so its table keeps its eight entries and their positions.
constexpr const char* kFairSwitch = "fair";

bool IsFairSwitch(const char* argument) {
    return (argument[0] == '-' || argument[0] == '/') &&
           std::strcmp(argument + 1, kFairSwitch) == 0;
}

}  // namespace

void FillKeywordTable(mStringCollection& table) {
    for (const char* keyword : kKeywords) table.Add(keyword);
}

bool ReadCommandLine(const mStringCollection& table, int argc, char** argv, int16_t* driver,
                     int16_t* mode) {
    bool oldLook = false;
    // The old program copied any "-c" value into its name buffer; we cut it to 255 characters.
    char value[kMaxFileNameLength + 1];
    for (int i = 1; i < argc; ++i) {
        const int16_t k = table.MatchSwitch(argv[i]);
        if (*driver > kDriverVga256 && k >= kKeyword640x400 && k <= kKeyword1280) {
            *mode = kVesaModeOfKeyword[k];
        }
        if (*driver >= kDriverVga256 && k == kKeywordVga) *driver = kDriverVga256;
        if (k == kKeywordSmall) {
            gameSettings.columns = kSmallFieldSize;
            gameSettings.rows = kSmallFieldSize;
        }
        if (k == kKeywordOld) oldLook = true;
        if (IsFairSwitch(argv[i])) fairFields = 1;
        if (table.MatchSwitchWithValue(argv[i], value, sizeof value) == kKeywordConfig) {
            gameSettings.configFileName = value;
        }
    }
    return oldLook;
}
