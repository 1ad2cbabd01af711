// A file written beside the one it replaces and put in its place only when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The old program wrote over its files in place, so a failed write left a truncated file;
// a failed write now leaves the previous file as it was.
class ReplacingFile {
  public:
    // Creates a temporary file with a short unique name in the folder of `fileName`.
    explicit ReplacingFile(const std::string& fileName);
    // The same under the fixed name `temporaryName` in that folder, so that a later run can
    // find it; a file left at that name is removed first.
    ReplacingFile(const std::string& fileName, const std::string& temporaryName);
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
    // Everything but the rename: the complete file stands at its temporary name.
    bool Finish();
    // From now on the temporary file outlives this object (whoever keeps it puts it in place).
    void KeepTemporary() { temporary.clear(); }

  private:
    bool Rename();

    std::string target;
    std::string folder;
    std::string temporary;
    std::vector<uint8_t> bytes;
    int descriptor = -1;
    bool finished = false;
    bool failed = false;
};

// Renames `from` over `to` and flushes their folder; false when the rename failed.
bool MoveIntoPlace(const std::string& from, const std::string& to);

// Holds the folder to this process while it lives, so that two runs of the program in one
// folder do not write and clear up the same fixed temporary files at once.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    int descriptor = -1;
};

// The steps of a replacement, for tests that make one of them fail or cut the program there.
enum class ReplaceStep { None, Write, Flush, Close, Rename };
enum class ReplaceFault {
    Fail,        // that run fails as if the system had refused it
    FailOnward,  // that run and every later one fail (a folder gone read-only, a full disk)
    Stop,        // the process stops itself there (SIGSTOP), for a test to kill it
};
// From now on the `occurrence`-th run of `step` meets `fault` (None clears it).
void InjectReplaceFailure(ReplaceStep step, int occurrence = 1,
                          ReplaceFault fault = ReplaceFault::Fail);
// Whether finished files and their folder are flushed to disk (on unless turned off: fuzz
// targets rewrite files thousands of times a second and need no lasting copy).
void SyncReplacedFiles(bool on);
