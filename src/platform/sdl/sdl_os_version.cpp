// The system's version for the version test at entry: the kernel's release.
#include <sys/utsname.h>

#include <cstdio>

#include "platform/platform.h"

namespace platform {

OsVersion GetOsVersion() {
    utsname u{};
    OsVersion v;
    if (uname(&u) == 0) std::sscanf(u.release, "%d.%d", &v.major, &v.minor);
    return v;
}

}  // namespace platform
