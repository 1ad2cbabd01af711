// Fuzz target: the password store reader on any three files, and the record reader on any bytes.
#include <algorithm>
#include <cassert>
#include <string>
#include <utility>

#include "files/error_log.h"
#include "files/password_store.h"
#include "fuzz_support.h"

namespace {

void WriteFile(const char* name, const uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(name, "wb");
    if (!out) return;
    if (size > 0) std::fwrite(data, 1, size, out);
    std::fclose(out);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartMachine();
    return 0;
}

// Byte 0 chooses the layout: bit 0 makes "zyp.set" a copy of "abp.req", bit 1 leaves
// "password.xxx" out, bit 2 writes the three as the new files a cut save leaves beside a store
// of its own. Then come "abp.req" (255 bytes), "zyp.set" (255 bytes unless a copy) and
// "password.xxx" (the rest).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string text;
    UnscrambleRecord(text, data, size);
    assert(text.size() < static_cast<std::size_t>(kMaxRecordText));
    if (size == 0) return 0;

    const uint8_t layout = data[0];
    const uint8_t* rest = data + 1;
    std::size_t left = size - 1;
    auto take = [&](std::size_t wanted) {
        const std::size_t n = std::min(wanted, left);
        const uint8_t* start = rest;
        rest += n;
        left -= n;
        return std::pair{start, n};
    };
    const bool pending = (layout & 4) != 0;
    for (const char* name : {kPendingRequestName, kPendingSetName, kPendingPasswordName}) {
        std::remove(name);
    }
    if (pending) SavePasswordStore("fuzz");
    const auto request = take(kStoreFileSize);
    WriteFile(pending ? kPendingRequestName : kRequestFileName, request.first, request.second);
    const auto set = (layout & 1) ? request : take(kStoreFileSize);
    WriteFile(pending ? kPendingSetName : kSetFileName, set.first, set.second);
    const char* passwordName = pending ? kPendingPasswordName : kPasswordFileName;
    std::remove(passwordName);
    if (!(layout & 2)) WriteFile(passwordName, rest, left);

    text.clear();
    if (LoadPasswordStore(text) == StoreRead::Password) {
        assert(text.size() < static_cast<std::size_t>(kMaxRecordText));
    }
    std::remove(kErrorLogName);  // a damaged store appends a record every time
    return 0;
}
