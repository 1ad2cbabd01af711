// A file written beside the one it replaces and put in its place only when complete: the
// Windows calls, wide names throughout.
#include "files/replacing_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <functional>
#include <random>

#include "files/replace_seam.h"
#include "platform/utf16.h"

namespace {

constexpr int kNameAttempts = 100;
constexpr int kSuffixLength = 6;

std::string FolderOf(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash == std::string::npos) return ".";
    if (slash == 0 || (slash == 2 && fileName[1] == ':')) return fileName.substr(0, slash + 1);
    return fileName.substr(0, slash);
}

std::string UniqueName(const std::string& folder) {
    static std::minstd_rand generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
    std::string name = folder;
    if (name.back() != '/' && name.back() != '\\') name += '/';
    name += ".cerebrix-";
    for (int i = 0; i < kSuffixLength; ++i) name += kLetters[letter(generator)];
    return name;
}

// Created exclusively: whatever already stands at a name (a file, a link) makes us pick another.
int CreateUnique(const std::string& folder, std::string& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = UniqueName(folder);
        const int fd = ::_wopen(platform::Utf16(name).c_str(),
                                _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                _S_IREAD | _S_IWRITE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    name.clear();
    return -1;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    if (ReplaceStepInjected(ReplaceStep::Write)) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1U << 30);
        const int n = ::_write(fd, bytes.data() + done, static_cast<unsigned>(chunk));
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces `target` in one step that reaches the disk before it returns.
bool MoveOver(const std::string& from, const std::string& target) {
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | (ReplaceSyncOn() ? MOVEFILE_WRITE_THROUGH : 0);
    return ::MoveFileExW(platform::Utf16(from).c_str(), platform::Utf16(target).c_str(), flags) !=
           0;
}

void Remove(const std::string& name) {
    ::DeleteFileW(platform::Utf16(name).c_str());
}

}  // namespace

// Windows has no SIGSTOP: the thread waits here for the test to end the process.
void StopForReplaceTest() {
    ::SuspendThread(::GetCurrentThread());
}

// A new file gets the folder's inherited permissions, as a plainly created one does there.
ReplacingFile::ReplacingFile(const std::string& fileName)
    : target(fileName), folder(FolderOf(fileName)) {
    if (fileName.empty()) return;
    descriptor = CreateUnique(folder, temporary);
    if (descriptor < 0) failed = true;
}

ReplacingFile::ReplacingFile(const std::string& fileName, const std::string& temporaryName)
    : target(fileName), folder(FolderOf(fileName)), temporary(folder + "/" + temporaryName) {
    // What a cut run left here is stale: a save in progress holds the folder's lock.
    Remove(temporary);
    descriptor =
        ::_wopen(platform::Utf16(temporary).c_str(),
                 _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) {
        temporary.clear();
        failed = true;
    }
}

ReplacingFile::~ReplacingFile() {
    if (descriptor >= 0) ::_close(descriptor);
    if (!temporary.empty()) Remove(temporary);
}

bool ReplacingFile::Finish() {
    if (failed || descriptor < 0) return false;
    bool ok = WriteAll(descriptor, bytes);
    // _commit is FlushFileBuffers on the file's handle.
    ok = ok && !ReplaceStepInjected(ReplaceStep::Flush) &&
         (!ReplaceSyncOn() || ::_commit(descriptor) == 0);
    const bool closed = ::_close(descriptor) == 0 && !ReplaceStepInjected(ReplaceStep::Close);
    descriptor = -1;
    failed = !(ok && closed);
    finished = !failed;
    return finished;
}

bool MoveIntoPlace(const std::string& from, const std::string& to) {
    return !ReplaceStepInjected(ReplaceStep::Rename) && MoveOver(from, to);
}

// Windows locks files, not folders: a mutex named after the folder's full path stands for it,
// held by this process alone while the lock lives.
FolderLock::FolderLock(const std::string& folder) {
    const std::wstring wide = platform::Utf16(folder);
    std::wstring full(MAX_PATH, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), MAX_PATH, full.data(), nullptr);
    full.resize(length < MAX_PATH ? length : 0);
    if (full.empty()) full = wide;
    ::CharLowerBuffW(full.data(), static_cast<DWORD>(full.size()));
    const std::wstring name =
        L"Local\\cerebrix-folder-" + std::to_wstring(std::hash<std::wstring>{}(full));
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
    // Without a mutex the program still runs; only the guard is lost.
    if (mutex == nullptr) return;
    const DWORD waited = ::WaitForSingleObject(mutex, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        ::CloseHandle(mutex);
        return;
    }
    // Kernel handles hold 32 significant bits, so that 32- and 64-bit programs can share them.
    descriptor = ::HandleToLong(mutex);
}

FolderLock::~FolderLock() {
    if (descriptor == -1) return;
    const HANDLE mutex = ::LongToHandle(descriptor);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
}
