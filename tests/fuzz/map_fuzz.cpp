// Fuzz target: the map reader on any bytes.
#include <cassert>

#include "game/field_layout.h"
#include "puzzle/puzzle_field.h"
#include "puzzle_file_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartMachine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (fuzz_support::LoadsPuzzleFile(LoadMapFrom, data, size)) {
        // The size must match the screen that StartMachine sets up.
        assert(FieldFitsScreen(puzzleField.columnCount, puzzleField.rowCount, 1280, 1024));
        // A newly loaded map must leave something to solve; only a field without columns is
        // exempt.
        assert(!AllCellsMarked() || puzzleField.columnCount == 0);
    }
    return 0;
}
