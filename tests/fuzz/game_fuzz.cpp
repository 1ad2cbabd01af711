// Fuzz target: the saved-game reader on any bytes.
#include <cassert>

#include "puzzle/puzzle_field.h"
#include "puzzle_file_fuzz.h"

// Runs once before the first input, so the screen size set here serves every run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartMachine();
    return 0;
}

// The field is examined only after a successful load; marks must then be known values and solution
// cells 0 or 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (fuzz_support::LoadsPuzzleFile(LoadGameFrom, data, size)) {
        for (const auto& column : puzzleField.marks) {
            for (CellMark mark : column) assert(mark >= MarkNone && mark <= MarkBlack);
        }
        for (const auto& column : puzzleField.solution) {
            for (uint8_t cell : column) assert(cell <= 1);
        }
    }
    return 0;
}
