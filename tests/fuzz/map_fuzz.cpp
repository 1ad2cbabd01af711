// Fuzz target: the map reader on any bytes.
#include <cassert>

#include "fuzz_support.h"
#include "game/puzzle_field.h"
#include "game/puzzle_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartMachine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::FILE* in = fuzz_support::OpenInput(data, size);
    if (!in) return 0;
    const LoadResult result = LoadMapFrom(in);
    std::fclose(in);
    assert(result >= LoadOk && result <= LoadIoError);
    if (result == LoadOk) {
        assert(FieldFitsScreen(puzzleField.columnCount, puzzleField.rowCount, 1280, 1024));
        assert(!AllCellsMarked() || puzzleField.columnCount == 0);
    }
    return 0;
}
