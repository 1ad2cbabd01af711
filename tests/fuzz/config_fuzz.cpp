// Fuzz target: the configuration reader on any bytes.
#include <cassert>

#include "files/config_file.h"
#include "files/error_log.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartMachine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    gameSettings = GameSettings{};
    std::FILE* in = fuzz_support::OpenInput(data, size);
    if (!in) return 0;
    LoadConfigFrom(in, "fuzz.cfg");
    std::fclose(in);
    std::remove(kErrorLogName);  // a bad version line appends a record every time
    assert(gameSettings.autosaveFileName.size() <= kMaxFileNameLength);
    for (int bit = 0; bit < kOptionCount; ++bit) assert(Option(gameSettings, bit) <= 1);
    assert(gameSettings.russian <= 1);
    return 0;
}
