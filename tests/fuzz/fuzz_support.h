// Shared set-up of the file-reader fuzz targets: a headless machine and an in-memory stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "files/game_settings.h"
#include "files/replacing_file.h"
#include "graphics/graph.h"
#include "platform/headless/headless.h"

namespace fuzz_support {

// The largest screen, so every size the formats allow is tried against the fit rule.
inline void StartMachine() {
    headless::Reset();
    SyncReplacedFiles(false);
    graphState.screenWidth = 1280;
    graphState.screenHeight = 1024;
}

// The input as a read-only stream; null for an empty input, which fmemopen refuses.
inline std::FILE* OpenInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return std::tmpfile();
    return fmemopen(const_cast<uint8_t*>(data), size, "rb");
}

}  // namespace fuzz_support
