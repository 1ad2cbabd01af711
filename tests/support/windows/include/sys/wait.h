// The process calls of <sys/wait.h> for the test program cross-built for Windows: there is no
// fork there, so no child is ever waited for (see posix_shims.h).
#pragma once

#include <sys/types.h>

#include <cerrno>

inline pid_t waitpid(pid_t, int*, int) {
    errno = ECHILD;
    return -1;
}

#define WUNTRACED 2
#define WIFEXITED(status) (((status)&0x7F) == 0)
#define WEXITSTATUS(status) (((status) >> 8) & 0xFF)
#define WIFSIGNALED(status) (((status)&0x7F) != 0 && ((status)&0x7F) != 0x7F)
#define WIFSTOPPED(status) (((status)&0xFF) == 0x7F)
