// The adult-content password store: "abp.req", its copy "zyp.set" and "password.xxx".
#include "files/password_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "files/game_settings.h"
#include "files/random.h"
#include "files/regular_file.h"
#include "files/replacing_file.h"

namespace {

constexpr std::size_t kKeyLength = sizeof scrambleKey - 1;
static_assert(kKeyLength == 7);

constexpr int16_t kKeyKindBuiltIn = 0;

// Record layout.
constexpr std::size_t kMaskOffset = 0;
constexpr std::size_t kNoiseOffset = 1;
constexpr std::size_t kNoiseCount = 5;
constexpr std::size_t kKeyKindOffset = 6;
constexpr std::size_t kStartOffset = 8;
constexpr std::size_t kLengthOffset = 10;
constexpr std::size_t kTextOffset = 12;

// Random ranges: base plus a value below the span.
constexpr int kMaskBase = 0x5F, kMaskSpan = 0x20;
constexpr int kNoiseBase[kNoiseCount] = {0x10, 0x41, 0x07, 0x80, 0x23};
constexpr int kNoiseSpan[kNoiseCount] = {0x30, 0x20, 0x60, 0x40, 0x18};
constexpr int kFillerBase = 1, kFillerSpan = 0x1F;
constexpr int kTrailerSpan = 0x10;

constexpr uint8_t kSumConstantA = 0x5A;
constexpr uint8_t kSumConstantB = 0xC3;

// The version characters that follow the record in "password.xxx".
constexpr char kTrailerVersion[] = {kVersionText[0], kVersionText[2], kVersionText[3]};

int16_t GetWord(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

void SetWord(uint8_t* p, int16_t word) {
    const auto bits = static_cast<uint16_t>(word);
    p[0] = static_cast<uint8_t>(bits & 0xFF);
    p[1] = static_cast<uint8_t>(bits >> 8);
}

int16_t CheckSum(const uint8_t* bytes, std::size_t count, uint8_t constant) {
    uint16_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += static_cast<uint16_t>(static_cast<int8_t>(bytes[i] ^ constant));
    }
    return static_cast<int16_t>(sum);
}

uint8_t RandomIn(int base, int span) {
    return static_cast<uint8_t>(base + RandomBelow(span));
}

uint8_t KeyByte(int start, std::size_t i) {
    return static_cast<uint8_t>(scrambleKey[(start + i) % kKeyLength]);
}

// The first min(length, limit) bytes of a file; false when it does not open.
bool ReadFile(const char* name, std::size_t limit, std::vector<uint8_t>& bytes, long& fileLength) {
    const FilePtr in = OpenRegularFile(name);
    if (!in) return false;
    fileLength = -1;
    if (std::fseek(in.get(), 0, SEEK_END) == 0) fileLength = std::ftell(in.get());
    std::rewind(in.get());
    bytes.assign(limit, 0);
    const std::size_t wanted =
        fileLength < 0 ? 0 : std::min(static_cast<std::size_t>(fileLength), limit);
    bytes.resize(std::fread(bytes.data(), 1, wanted, in.get()));
    return true;
}

// A store file of exactly the right length, or nothing.
bool ReadStoreFile(const char* name, std::vector<uint8_t>& bytes) {
    long length = 0;
    return ReadFile(name, kStoreFileSize, bytes, length) &&
           length == static_cast<long>(kStoreFileSize) && bytes.size() == kStoreFileSize;
}

}  // namespace

std::size_t ScrambleRecord(uint8_t* record, std::size_t capacity, const char* text) {
    if (!text) return 0;
    const std::size_t length = std::strlen(text);
    if (length >= static_cast<std::size_t>(kMaxRecordText) || length + kRecordOverhead > capacity) {
        return 0;
    }
    SeedRandomFromClock();
    const uint8_t mask = RandomIn(kMaskBase, kMaskSpan);
    record[kMaskOffset] = mask;
    for (std::size_t i = 0; i < kNoiseCount; ++i) {
        record[kNoiseOffset + i] = RandomIn(kNoiseBase[i], kNoiseSpan[i]);
    }
    const int start = RandomBelow(static_cast<int>(kKeyLength));
    SetWord(record + kKeyKindOffset, kKeyKindBuiltIn);
    SetWord(record + kStartOffset, static_cast<int16_t>(start));
    SetWord(record + kLengthOffset, static_cast<int16_t>(length));
    for (std::size_t i = 0; i < length; ++i) {
        record[kTextOffset + i] = static_cast<uint8_t>(text[i]) ^ (KeyByte(start, i) & mask);
    }
    const std::size_t covered = kTextOffset + length;
    SetWord(record + covered, CheckSum(record, covered, kSumConstantA));
    SetWord(record + covered + 2, CheckSum(record, covered, kSumConstantB));
    return length + kRecordOverhead;
}

bool UnscrambleRecord(std::string& text, const uint8_t* record, std::size_t available) {
    if (available < kTextOffset) return false;
    const int16_t kind = GetWord(record + kKeyKindOffset);
    const int16_t start = GetWord(record + kStartOffset);
    const int16_t length = GetWord(record + kLengthOffset);
    if (kind != kKeyKindBuiltIn || start < 0 || start >= static_cast<int16_t>(kKeyLength) ||
        length < 0 || length >= kMaxRecordText) {
        return false;
    }
    // The old program trusted L and read (and wrote) past the end of its buffers; a record
    // that does not lie wholly within the bytes at hand cannot be read.
    const std::size_t covered = kTextOffset + static_cast<std::size_t>(length);
    if (covered + 4 > available) return false;
    const uint8_t mask = record[kMaskOffset];
    text.clear();
    for (std::size_t i = 0; i < static_cast<std::size_t>(length); ++i) {
        const auto c = static_cast<char>(record[kTextOffset + i] ^ (KeyByte(start, i) & mask));
        if (c == '\0') break;  // the text is a zero-terminated one
        text += c;
    }
    return GetWord(record + covered) == CheckSum(record, covered, kSumConstantA) &&
           GetWord(record + covered + 2) == CheckSum(record, covered, kSumConstantB);
}

bool SavePasswordStore(const std::string& text) {
    uint8_t buffer[kStoreFileSize] = {};
    const std::size_t length =
        ScrambleRecord(buffer + kRecordOffset, kStoreFileSize - kRecordOffset, text.c_str());
    // The old program built a record of any length into its 255-byte buffer; a text that
    // does not fit is not stored, and the old store stays.
    if (length == 0) return false;
    for (std::size_t i = 0; i < kRecordOffset; ++i) buffer[i] = RandomIn(kFillerBase, kFillerSpan);
    for (std::size_t i = kRecordOffset + length; i < kStoreFileSize; ++i) {
        buffer[i] = RandomIn(kFillerBase, kFillerSpan);
    }
    ReplacingFile request(kRequestFileName), set(kSetFileName), password(kPasswordFileName);
    request.PutBytes(buffer, kStoreFileSize);
    set.PutBytes(buffer, kStoreFileSize);

    const std::size_t recordLength = ScrambleRecord(buffer, kStoreFileSize, text.c_str());
    std::size_t end = recordLength;
    for (char c : kTrailerVersion) buffer[end++] = static_cast<uint8_t>(c);
    buffer[end++] = RandomIn(0, kTrailerSpan);
    buffer[end++] = RandomIn(0, kTrailerSpan);
    password.PutBytes(buffer, end);
    // The old program replaced the files one by one; one it could not write left the store
    // mixed, which the next start read as a reset request that emptied the password.
    return CommitAll({&request, &set, &password});
}

bool LoadPasswordStore(std::string& text) {
    std::vector<uint8_t> request, set, password;
    const bool requestOk = ReadStoreFile(kRequestFileName, request);
    const bool setOk = ReadStoreFile(kSetFileName, set);
    long passwordLength = 0;
    const bool passwordExists =
        ReadFile(kPasswordFileName, kStoreFileSize, password, passwordLength);
    if (!requestOk || !setOk) return false;

    std::string textA;
    const bool okA =
        UnscrambleRecord(textA, request.data() + kRecordOffset, kStoreFileSize - kRecordOffset);
    const bool same = request == set;
    bool ok = true;
    std::string textC;
    if (passwordExists) ok = UnscrambleRecord(textC, password.data(), password.size());
    ok = ok && okA;

    if (same) {
        if (passwordExists) {
            if (!ok || textA != textC) return false;
            text = textC;
            return true;
        }
        if (ok) SavePasswordStore(textA);
        return false;
    }
    // A reset request: "abp.req" holds the reset code and "zyp.set" differs from it.
    if (okA) ok = ok && textA == passwordResetCode;
    if (!ok) return false;
    if (!passwordExists) text.clear();
    SavePasswordStore(text);
    return true;
}
