// Fuzz target: the saved-game reader on any bytes.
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
    const LoadResult result = LoadGameFrom(in);
    std::fclose(in);
    assert(result >= LoadOk && result <= LoadIoError);
    if (result == LoadOk) {
        for (const auto& column : puzzleField.marks) {
            for (CellMark mark : column) assert(mark >= MarkNone && mark <= MarkBlack);
        }
        for (const auto& column : puzzleField.solution) {
            for (uint8_t cell : column) assert(cell <= 1);
        }
    }
    return 0;
}
