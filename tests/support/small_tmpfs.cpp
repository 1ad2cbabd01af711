// A small tmpfs of a test's own (only where the test may mount one): a full disk, no inodes left.
#include "support/small_tmpfs.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <vector>

namespace support {

// The constructor makes a folder if none is given and mounts on it, and the destructor undoes just
// what was done. A refused mount is only recorded in the mounted flag.
SmallTmpfs::SmallTmpfs(const std::string& options, const std::filesystem::path& at)
    : path(at), options(options), own(at.empty()) {
    // The process id separates parallel test programs, the counter the mounts within one.
    static int counter = 0;
    if (own) {
        path = std::filesystem::temp_directory_path() /
               ("cerebrix-tmpfs-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallTmpfs::~SmallTmpfs() {
    // Detaching works even while files are open, and must come before the folder is removed.
    if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    std::error_code error;
    if (own) std::filesystem::remove_all(path, error);
}

void SmallTmpfs::Fill() const {
    const int fd = ::open((path / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    // Whole blocks go fast; single bytes then take up any remainder.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

bool SmallTmpfs::MakeReadOnly() const {
    return ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, options.c_str()) == 0;
}

}  // namespace support
