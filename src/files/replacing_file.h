// A file written beside the one it replaces and put in its place only when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The old program wrote over its files in place, so a failed write left a truncated file;
// a failed write now leaves the previous file as it was.
class ReplacingFile {
  public:
    // Creates a temporary file with a short unique name in the folder of `fileName`.
    explicit ReplacingFile(const std::string& fileName);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Without a successful Commit the temporary file is removed and the old file stays.
    ~ReplacingFile();

    bool IsOpen() const { return descriptor >= 0 || finished; }
    // Once set, nothing more is written and Commit fails.
    bool Failed() const { return failed; }

    void PutByte(uint8_t byte);
    void PutWord(int16_t word);  // little-endian
    void PutBytes(const void* bytes, std::size_t count);

    // Writes, flushes to disk, closes and renames over the old file; false when anything failed.
    bool Commit();

  private:
    friend bool CommitAll(std::initializer_list<ReplacingFile*> files);
    // Everything up to the rename.
    bool Finish();
    bool Rename();

    std::string target;
    std::string folder;
    std::string temporary;
    std::vector<uint8_t> bytes;
    int descriptor = -1;
    bool finished = false;
    bool failed = false;
};

// Replaces all the files or none: each is finished first, then renamed in turn; when a rename
// fails, the files already replaced get their old contents back.
bool CommitAll(std::initializer_list<ReplacingFile*> files);

// The steps of a replacement, for tests that make one of them fail.
enum class ReplaceStep { None, Write, Flush, Close, Rename };
// From now on the `occurrence`-th run of `step` fails as if the system had refused it
// (once; None clears it).
void InjectReplaceFailure(ReplaceStep step, int occurrence = 1);
// Whether finished files and their folder are flushed to disk (on unless turned off: fuzz
// targets rewrite files thousands of times a second and need no lasting copy).
void SyncReplacedFiles(bool on);
