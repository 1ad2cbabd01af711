// Opening only regular files: without blocking first, then checked, then made a plain stream.
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The old program opened whatever stood at the name: a FIFO blocked it for ever, and a folder
// opened and then read as a file of the wrong kind.
FilePtr OpenRegularFile(const std::string& fileName) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    FilePtr file(::fdopen(fd, "rb"));
    if (!file) ::close(fd);
    return file;
}

bool ReadRegularFile(const std::string& fileName, std::string& bytes) {
    const FilePtr file = OpenRegularFile(fileName);
    if (!file) return false;
    bytes.clear();
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, n);
    return std::ferror(file.get()) == 0;
}
