// Shared by the map and saved-game targets: a reader of the puzzle file format on any bytes.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_support.h"
#include "game/field_loading.h"

namespace fuzz_support {

// Reads the input with `load`; true when it read a field. A result the reader does not name is
// a fault.
inline bool LoadsPuzzleFile(LoadResult (*load)(std::FILE*), const uint8_t* data, std::size_t size) {
    std::FILE* in = OpenInput(data, size);
    if (!in) return false;
    const LoadResult result = load(in);
    std::fclose(in);
    assert(result >= LoadOk && result <= LoadIoError);
    return result == LoadOk;
}

}  // namespace fuzz_support
