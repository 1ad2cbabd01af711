// The adult-content password store: "abp.req", its copy "zyp.set" and "password.xxx".
#include "files/password_store.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "files/error_log.h"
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

// One file of the store: whether it is there, its length and its first 255 bytes.
struct StoreFile {
    bool exists = false;
    long length = -1;
    std::vector<uint8_t> bytes;

    bool Full() const { return exists && length == static_cast<long>(kStoreFileSize); }
};

struct StoreFiles {
    StoreFile request, set, password;
};

constexpr std::array<const char*, 3> kStoreNames = {kRequestFileName, kSetFileName,
                                                    kPasswordFileName};
constexpr std::array<const char*, 3> kPendingNames = {kPendingRequestName, kPendingSetName,
                                                      kPendingPasswordName};

StoreFile ReadFile(const char* name) {
    StoreFile file;
    const FilePtr in = OpenRegularFile(name);
    if (!in) return file;
    file.exists = true;
    if (std::fseek(in.get(), 0, SEEK_END) == 0) file.length = std::ftell(in.get());
    std::rewind(in.get());
    const std::size_t wanted =
        file.length < 0 ? 0 : std::min(static_cast<std::size_t>(file.length), kStoreFileSize);
    file.bytes.assign(wanted, 0);
    file.bytes.resize(std::fread(file.bytes.data(), 1, wanted, in.get()));
    return file;
}

StoreFiles ReadFiles(const std::array<const char*, 3>& names) {
    return {ReadFile(names[0]), ReadFile(names[1]), ReadFile(names[2])};
}

bool EntryExists(const char* name) {
    std::error_code error;
    return std::filesystem::symlink_status(name, error).type() !=
           std::filesystem::file_type::not_found;
}

enum class Verdict { Whole, NoStore, Rebuild, Reset, Damaged };

struct Judgement {
    Verdict verdict = Verdict::Damaged;
    std::string text;
    const char* reason = "";
};

Judgement Damaged(const char* reason) {
    return {Verdict::Damaged, {}, reason};
}

// What the three files say, by the rules of the store.
Judgement Judge(const StoreFiles& files) {
    if (!files.request.exists && !files.set.exists && !files.password.exists) {
        return {Verdict::NoStore, {}, ""};
    }
    if (!files.request.Full() || !files.set.Full()) {
        return Damaged("abp.req or zyp.set is missing or not 255 bytes long");
    }
    std::string textA;
    const bool okA = UnscrambleRecord(textA, files.request.bytes.data() + kRecordOffset,
                                      kStoreFileSize - kRecordOffset);
    std::string textC;
    const bool okC = files.password.exists && UnscrambleRecord(textC, files.password.bytes.data(),
                                                               files.password.bytes.size());
    if (files.request.bytes == files.set.bytes) {
        if (!files.password.exists) {
            if (okA) return {Verdict::Rebuild, textA, ""};
            return Damaged("the record of abp.req does not read back");
        }
        if (okA && okC && textA == textC) return {Verdict::Whole, textC, ""};
        return Damaged("the records of abp.req and password.xxx do not read back alike");
    }
    // A reset request: "abp.req" holds the reset code and "zyp.set" differs from it.
    if (okA && textA == passwordResetCode && (!files.password.exists || okC)) {
        return {Verdict::Reset, {}, ""};
    }
    return Damaged("abp.req and zyp.set differ and hold no reset request");
}

// A whole store whose "password.xxx" also ends as written: what a save leaves before its renames.
bool CompleteStore(const StoreFiles& files) {
    if (Judge(files).verdict != Verdict::Whole) return false;
    const std::vector<uint8_t>& bytes = files.password.bytes;
    const auto length = static_cast<std::size_t>(GetWord(bytes.data() + kLengthOffset));
    const std::size_t trailer = length + kRecordOverhead;
    return files.password.length == static_cast<long>(trailer + sizeof kTrailerVersion + 2) &&
           std::equal(std::begin(kTrailerVersion), std::end(kTrailerVersion),
                      bytes.begin() + static_cast<std::ptrdiff_t>(trailer));
}

// What a cut save left: all three new files complete are put in place (the store is theirs),
// anything less is removed (the old files were never touched). Gives the store as it stands,
// read through the new files where a rename still fails.
StoreFiles ReadAfterCut() {
    const FolderLock lock(".");
    std::array<bool, 3> pending{};
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i] = EntryExists(kPendingNames[i]);
    if (pending == std::array<bool, 3>{}) return ReadFiles(kStoreNames);

    std::array<const char*, 3> names = kStoreNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (pending[i]) names[i] = kPendingNames[i];
    }
    StoreFiles candidate = ReadFiles(names);
    if (CompleteStore(candidate)) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (pending[i] && !MoveIntoPlace(kPendingNames[i], kStoreNames[i])) break;
        }
        return candidate;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (pending[i]) std::remove(kPendingNames[i]);
    }
    return ReadFiles(kStoreNames);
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
    const FolderLock lock(".");
    ReplacingFile request(kRequestFileName, kPendingRequestName);
    ReplacingFile set(kSetFileName, kPendingSetName);
    ReplacingFile password(kPasswordFileName, kPendingPasswordName);
    request.PutBytes(buffer, kStoreFileSize);
    set.PutBytes(buffer, kStoreFileSize);

    const std::size_t recordLength = ScrambleRecord(buffer, kStoreFileSize, text.c_str());
    std::size_t end = recordLength;
    for (char c : kTrailerVersion) buffer[end++] = static_cast<uint8_t>(c);
    buffer[end++] = RandomIn(0, kTrailerSpan);
    buffer[end++] = RandomIn(0, kTrailerSpan);
    password.PutBytes(buffer, end);
    // The old program replaced the files one by one, so a cut or a failure between them left a
    // mixed store that the next start read as no password. Until all three new files are
    // complete the old store stands; from then on the new one does, and a start after a cut
    // between the renames puts the rest in place.
    if (!request.Finish() || !set.Finish() || !password.Finish()) return false;
    request.KeepTemporary();
    set.KeepTemporary();
    password.KeepTemporary();
    for (std::size_t i = 0; i < kStoreNames.size(); ++i) {
        if (!MoveIntoPlace(kPendingNames[i], kStoreNames[i])) break;
    }
    return true;
}

StoreRead LoadPasswordStore(std::string& text) {
    const Judgement judgement = Judge(ReadAfterCut());
    switch (judgement.verdict) {
        case Verdict::Whole:
            text = judgement.text;
            return StoreRead::Password;
        case Verdict::NoStore:
            return StoreRead::None;
        case Verdict::Rebuild:
            // "password.xxx" alone is missing: this run has no password, the next the old one.
            SavePasswordStore(judgement.text);
            return StoreRead::None;
        case Verdict::Reset:
            text.clear();
            SavePasswordStore(text);
            return StoreRead::Password;
        case Verdict::Damaged:
            break;
    }
    // The old program read such a store as no password, which opened the lock to anyone who
    // changed a byte or deleted a file; it now stays closed, and the log says why.
    LogFailure(std::string("Password store damaged: ") + judgement.reason +
               "; the reward stays locked.");
    return StoreRead::Damaged;
}

bool IsAdultPassword(const char* typed) {
    return !gameSettings.passwordStoreDamaged && typed && gameSettings.adultPassword == typed;
}
