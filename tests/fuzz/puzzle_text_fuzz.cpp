// Fuzz target: the text puzzle import on any bytes, the first byte choosing the format.
#include <cassert>
#include <string_view>

#include "fuzz_support.h"
#include "game/field_layout.h"
#include "game/field_loading.h"
#include "puzzle/puzzle_field.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartMachine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Only the lowest bit chooses, so bytes 2 and 4 pick the same format; the remaining bytes are
    // the text, which is empty for a one-byte input.
    const bool description = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const ImportReport report = ImportPuzzleText(text, description);
    if (report.result == ImportResult::Loaded) {
        assert(FieldFitsScreen(puzzleField.columnCount, puzzleField.rowCount, 1280, 1024));
        // An imported puzzle must still have unmarked cells, with no exception for an empty field.
        assert(!AllCellsMarked());
    }
    return 0;
}
