// Opening only regular files: without blocking first, then checked, then made a plain stream.
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as a plainly opened file gets

// The descriptor as a stream when it is a regular file, made blocking again; null otherwise.
FilePtr RegularStream(int fd, const char* mode) {
    if (fd < 0) return nullptr;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    FilePtr file(::fdopen(fd, mode));
    if (!file) ::close(fd);
    return file;
}

}  // namespace

// The old program opened whatever stood at the name: a FIFO blocked it for ever, and a folder
// opened and then read as a file of the wrong kind.
FilePtr OpenRegularFile(const std::string& fileName) {
    return RegularStream(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC),
                         "rb");
}

FilePtr AppendToRegularFile(const std::string& fileName) {
    return RegularStream(
        ::open(fileName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
               kNewFileMode),
        "ab");
}

FilePtr CreateNewFile(const std::string& fileName) {
    const int fd =
        ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return nullptr;
    FilePtr file(::fdopen(fd, "wb"));
    if (!file) ::close(fd);
    return file;
}
