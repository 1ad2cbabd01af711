// A file written beside the one it replaces and put in its place only when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The old program wrote over its files in place, so a failed write left a truncated file;
// a failed write now leaves the previous file as it was.
class ReplacingFile {
  public:
    // Opens a temporary file in the folder of `fileName`.
    explicit ReplacingFile(const std::string& fileName);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Without a successful Commit the temporary file is removed and the old file stays.
    ~ReplacingFile();

    bool IsOpen() const { return stream != nullptr; }
    // The stream's error indicator: once set, nothing more is written.
    bool Failed() const;

    void PutByte(uint8_t byte);
    void PutWord(int16_t word);  // little-endian
    void PutBytes(const void* bytes, std::size_t count);

    // Flushes, closes and renames over the old file; false when anything failed.
    bool Commit();

  private:
    std::string target;
    std::string temporary;
    std::FILE* stream = nullptr;
};
