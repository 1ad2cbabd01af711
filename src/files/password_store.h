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

// Writes all three files; false when any of them could not be written (the old one stays).
bool SavePasswordStore(const std::string& text);
// Reads and checks the store; on true `text` holds the password.
bool LoadPasswordStore(std::string& text);
