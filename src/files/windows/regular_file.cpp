// Opening only regular files on Windows: wide names, the handle's kind checked, then a stream.
#include "files/regular_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/utf16.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The handle as a stream when it is a file on disk (not a folder, pipe or device); null
// otherwise. A folder never opens here: that needs FILE_FLAG_BACKUP_SEMANTICS.
FilePtr RegularStream(HANDLE handle, int flags, const char* mode) {
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK ||
        ::GetFileInformationByHandle(handle, &info) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    FilePtr file(::_fdopen(fd, mode));
    if (!file) ::_close(fd);
    return file;
}

}  // namespace

FilePtr OpenRegularFile(const std::string& fileName) {
    const HANDLE handle = ::CreateFileW(platform::Utf16(fileName).c_str(), GENERIC_READ, kShareAll,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return RegularStream(handle, _O_RDONLY, "rb");
}

FilePtr AppendToRegularFile(const std::string& fileName) {
    const HANDLE handle =
        ::CreateFileW(platform::Utf16(fileName).c_str(), FILE_APPEND_DATA, kShareAll, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return RegularStream(handle, _O_WRONLY | _O_APPEND, "ab");
}

FilePtr CreateNewFile(const std::string& fileName) {
    const HANDLE handle = ::CreateFileW(platform::Utf16(fileName).c_str(), GENERIC_WRITE, kShareAll,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    return RegularStream(handle, _O_WRONLY, "wb");
}
