// A file written beside the one it replaces and put in its place only when complete.
#include "files/replacing_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <random>

#include "files/replace_seam.h"

namespace {

constexpr int kNameAttempts = 100;
constexpr int kSuffixLength = 6;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as a plainly opened file gets
constexpr mode_t kPermissionBits = 07777;

std::string FolderOf(const std::string& fileName) {
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return fileName.substr(0, slash);
}

std::string UniqueName(const std::string& folder) {
    static std::minstd_rand generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
    std::string name = folder + "/.cerebrix-";
    for (int i = 0; i < kSuffixLength; ++i) name += kLetters[letter(generator)];
    return name;
}

// A short name of our own beside the target, created exclusively: a file or link already
// standing there makes us pick another name rather than write through it.
int CreateUnique(const std::string& folder, std::string& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = UniqueName(folder);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    name.clear();
    return -1;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    if (ReplaceStepInjected(ReplaceStep::Write)) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename itself is only lasting once the folder is on disk too; a folder that cannot be
// flushed (some file systems refuse) is no failure of the save.
void SyncFolder(const std::string& folder) {
    if (!ReplaceSyncOn()) return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void StopForReplaceTest() {
    std::raise(SIGSTOP);
}

// The old program wrote NAME.tmp: too long a name for a 252-byte target, and a user's file or
// a link standing at that name was truncated or written through.
ReplacingFile::ReplacingFile(const std::string& fileName)
    : target(fileName), folder(FolderOf(fileName)) {
    if (fileName.empty()) return;
    descriptor = CreateUnique(folder, temporary);
    if (descriptor < 0) {
        failed = true;
        return;
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(descriptor, old.st_mode & kPermissionBits);
    }
}

ReplacingFile::ReplacingFile(const std::string& fileName, const std::string& temporaryName)
    : target(fileName), folder(FolderOf(fileName)), temporary(folder + "/" + temporaryName) {
    // What a cut run left here is stale: a save in progress holds the folder's lock.
    ::unlink(temporary.c_str());
    descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        kNewFileMode);
    if (descriptor < 0) {
        temporary.clear();
        failed = true;
        return;
    }
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(descriptor, old.st_mode & kPermissionBits);
    }
}

ReplacingFile::~ReplacingFile() {
    if (descriptor >= 0) ::close(descriptor);
    if (!temporary.empty()) ::unlink(temporary.c_str());
}

bool ReplacingFile::Finish() {
    if (failed || descriptor < 0) return false;
    bool ok = WriteAll(descriptor, bytes);
    ok = ok && !ReplaceStepInjected(ReplaceStep::Flush) &&
         (!ReplaceSyncOn() || ::fsync(descriptor) == 0);
    const bool closed = ::close(descriptor) == 0 && !ReplaceStepInjected(ReplaceStep::Close);
    descriptor = -1;
    failed = !(ok && closed);
    finished = !failed;
    return finished;
}

bool MoveIntoPlace(const std::string& from, const std::string& to) {
    if (ReplaceStepInjected(ReplaceStep::Rename) || std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    SyncFolder(FolderOf(to));
    return true;
}

FolderLock::FolderLock(const std::string& folder)
    : descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // A file system without locks still lets the program run; only the guard is lost.
    if (descriptor >= 0) ::flock(descriptor, LOCK_EX);
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}
