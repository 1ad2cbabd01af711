// Files the program reads: only regular files, opened without waiting on anything else.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// `fileName` opened for binary reading when it is a regular file; null otherwise, so that a
// folder, a FIFO or a device is "cannot open" like a missing file.
FilePtr OpenRegularFile(const std::string& fileName);
// `fileName` opened for appending, created when missing; null unless it is a regular file.
FilePtr AppendToRegularFile(const std::string& fileName);
// `fileName` created for binary writing; null when anything stands at that name already.
FilePtr CreateNewFile(const std::string& fileName);
// The whole regular file into `bytes`; false when it cannot be opened or read to its end.
bool ReadRegularFile(const std::string& fileName, std::string& bytes);
