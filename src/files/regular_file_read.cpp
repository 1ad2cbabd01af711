// Reading a regular file whole, on any system.
#include "files/regular_file.h"

bool ReadRegularFile(const std::string& fileName, std::string& bytes) {
    const FilePtr file = OpenRegularFile(fileName);
    if (!file) return false;
    bytes.clear();
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, n);
    return std::ferror(file.get()) == 0;
}
