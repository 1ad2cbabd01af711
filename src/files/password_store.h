// The adult-content password store: three files holding scrambled, check-summed records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr char kRequestFileName[] = "abp.req";
inline constexpr char kSetFileName[] = "zyp.set";
inline constexpr char kPasswordFileName[] = "password.xxx";
inline constexpr std::size_t kStoreFileSize = 255;
inline constexpr std::size_t kRecordOffset = 100;
inline constexpr std::size_t kRecordOverhead = 16;  // a record is text length + 16 bytes
inline constexpr int kMaxRecordText = 220;          // readable records hold fewer bytes

// Builds the record of `text` into `record` (capacity bytes) and returns its length, text
// length + 16; 0 for a null text or one that does not fit. Seeds the generator first.
std::size_t ScrambleRecord(uint8_t* record, std::size_t capacity, const char* text);
// Reads a record of at most `available` bytes; true when header and both sums pass. Once the
// header passes (and the text lies within `available`), `text` receives it even if a sum fails.
bool UnscrambleRecord(std::string& text, const uint8_t* record, std::size_t available);

// The names the three new files are written under until all of them are complete; a start that
// finds them puts them in place when they make a whole store, and removes them otherwise.
inline constexpr char kPendingRequestName[] = ".cerebrix-abp.req";
inline constexpr char kPendingSetName[] = ".cerebrix-zyp.set";
inline constexpr char kPendingPasswordName[] = ".cerebrix-password.xxx";

// Writes all three files; true when the next start will find the new store whole, false when it
// will find the old one (nothing could be written, or the text does not fit).
bool SavePasswordStore(const std::string& text);

enum class StoreRead {
    Password,  // `text` holds the password
    None,      // no store yet, or one being rebuilt: the password is the empty text
    Damaged,   // files that no cut explains: no password opens the lock (logged in error.log)
};
// Puts in place or removes what a cut save left, then reads and checks the store.
StoreRead LoadPasswordStore(std::string& text);

// Whether `typed` opens the lock: it is the password, and the store was not found damaged.
bool IsAdultPassword(const char* typed);
