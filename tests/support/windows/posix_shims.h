// The few POSIX calls the shared tests make, for the test program cross-built for Windows
// (given to every test file by the Windows build). Windows has no FIFOs, no cookie streams
// and no fork: those calls fail, and the tests that need them are left out of the run by name.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifndef SIGKILL
#define SIGKILL 9
#endif

inline pid_t fork() {
    errno = ENOSYS;
    return -1;
}

inline int kill(pid_t, int) {
    errno = ENOSYS;
    return -1;
}

inline int setenv(const char* name, const char* value, int overwrite) {
    if (overwrite == 0 && std::getenv(name) != nullptr) return 0;
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) {
    return _putenv_s(name, "") == 0 ? 0 : -1;
}

inline int mkfifo(const char*, int) {
    errno = ENOSYS;
    return -1;
}

inline int mkfifo(const wchar_t*, int) {
    errno = ENOSYS;
    return -1;
}

struct cookie_io_functions_t {
    ssize_t (*read)(void*, char*, size_t) = nullptr;
    ssize_t (*write)(void*, const char*, size_t) = nullptr;
    int (*seek)(void*, long long*, int) = nullptr;
    int (*close)(void*) = nullptr;
};

inline std::FILE* fopencookie(void*, const char*, cookie_io_functions_t) {
    errno = ENOSYS;
    return nullptr;
}
