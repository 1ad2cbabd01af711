// The command-line keywords and how they change the graphics mode and the settings.
#pragma once

#include <cstdint>

#include "shell/shell_objects.h"
#include "shell/string_collection.h"

// Keyword positions: the position in the table is the meaning.
enum Keyword : int16_t {
    kKeyword640x400 = 0,
    kKeyword800,
    kKeyword1024,
    kKeyword1280,
    kKeywordVga,
    kKeywordSmall,
    kKeywordOld,
    kKeywordConfig,
};

// Adds the eight keywords in their order.
void FillKeywordTable(mStringCollection& table);
// Applies argv[1..argc-1] to the detected driver and mode, configFileName and the current
// field size; true when the old look was asked for.
bool ReadCommandLine(const mStringCollection& table, int argc, char** argv, int16_t* driver,
                     int16_t* mode);

// The same on the program's keyword table.
inline void FillKeywordTable() {
    FillKeywordTable(keywordTable);
}
inline bool ReadCommandLine(int argc, char** argv, int16_t* driver, int16_t* mode) {
    return ReadCommandLine(keywordTable, argc, argv, driver, mode);
}
