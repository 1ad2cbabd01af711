// A file written beside the one it replaces and put in its place only when complete.
#include "files/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace {

constexpr int kNameAttempts = 100;
constexpr int kSuffixLength = 6;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as a plainly opened file gets
constexpr mode_t kPermissionBits = 07777;

bool syncing = true;
ReplaceStep injectedStep = ReplaceStep::None;
int injectedCountdown = 0;

// True when the test seam says this run of `step` fails.
bool Injected(ReplaceStep step) {
    if (step != injectedStep || --injectedCountdown > 0) return false;
    injectedStep = ReplaceStep::None;
    return true;
}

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

// A second link to `target` under a fresh name; `name` stays empty when none can be made.
void LinkUnique(const std::string& folder, const std::string& target, std::string& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = UniqueName(folder);
        if (::link(target.c_str(), name.c_str()) == 0) return;
        if (errno != EEXIST) break;
    }
    name.clear();
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    if (Injected(ReplaceStep::Write)) return false;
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
    if (!syncing) return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SyncReplacedFiles(bool on) {
    syncing = on;
}

void InjectReplaceFailure(ReplaceStep step, int occurrence) {
    injectedStep = step;
    injectedCountdown = occurrence;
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

ReplacingFile::~ReplacingFile() {
    if (descriptor >= 0) ::close(descriptor);
    if (!temporary.empty()) ::unlink(temporary.c_str());
}

void ReplacingFile::PutByte(uint8_t byte) {
    if (!failed) bytes.push_back(byte);
}

void ReplacingFile::PutWord(int16_t word) {
    const auto bits = static_cast<uint16_t>(word);
    PutByte(static_cast<uint8_t>(bits & 0xFF));
    PutByte(static_cast<uint8_t>(bits >> 8));
}

void ReplacingFile::PutBytes(const void* data, std::size_t count) {
    const auto* first = static_cast<const uint8_t*>(data);
    if (!failed && count > 0) bytes.insert(bytes.end(), first, first + count);
}

bool ReplacingFile::Finish() {
    if (failed || descriptor < 0) return false;
    bool ok = WriteAll(descriptor, bytes);
    ok = ok && !Injected(ReplaceStep::Flush) && (!syncing || ::fsync(descriptor) == 0);
    const bool closed = ::close(descriptor) == 0 && !Injected(ReplaceStep::Close);
    descriptor = -1;
    failed = !(ok && closed);
    finished = !failed;
    return finished;
}

bool ReplacingFile::Rename() {
    if (!finished || Injected(ReplaceStep::Rename) ||
        std::rename(temporary.c_str(), target.c_str()) != 0) {
        return false;
    }
    temporary.clear();
    SyncFolder(folder);
    return true;
}

bool ReplacingFile::Commit() {
    return Finish() && Rename();
}

bool CommitAll(std::initializer_list<ReplacingFile*> files) {
    for (ReplacingFile* file : files) {
        if (!file->Finish()) return false;
    }
    // A second name for each old file, so that a later failure can put it back.
    struct Old {
        bool existed = false;
        std::string backup;
    };
    std::vector<Old> olds;
    for (ReplacingFile* file : files) {
        Old old;
        struct stat status {};
        old.existed = ::lstat(file->target.c_str(), &status) == 0;
        if (old.existed) LinkUnique(file->folder, file->target, old.backup);
        olds.push_back(old);
    }
    std::size_t replaced = 0;
    for (ReplacingFile* file : files) {
        if (!file->Rename()) break;
        ++replaced;
    }
    const bool all = replaced == files.size();
    std::size_t index = 0;
    for (ReplacingFile* file : files) {
        const Old& old = olds[index++];
        if (!all && index <= replaced) {
            if (!old.existed) {
                ::unlink(file->target.c_str());
            } else if (!old.backup.empty()) {
                std::rename(old.backup.c_str(), file->target.c_str());
            }
            SyncFolder(file->folder);
        }
        if (!old.backup.empty()) ::unlink(old.backup.c_str());
    }
    return all;
}
