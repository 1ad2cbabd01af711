// The operating-system version test at entry.
#include "files/os_version.h"

#include "platform/platform.h"

// Accepts major version 3 and up, keeping the version numbers cut to their low bytes.
DosVersion dosVersion;

namespace {
constexpr int kOldestMajorVersion = 3;
}

bool PassesOsVersionTest() {
    const platform::OsVersion v = platform::GetOsVersion();
    // Version 2.11 is refused here, before any write, so dosVersion stays unchanged.
    if (v.major < kOldestMajorVersion) return false;
    dosVersion.major = static_cast<uint8_t>(v.major);
    dosVersion.minor = static_cast<uint8_t>(v.minor);
    dosVersion.oem = static_cast<uint8_t>(v.oem);
    return true;
}
