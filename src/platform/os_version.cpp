// The DOS version every backend reports: no host of today has one, and a kernel's or browser's
// numbers would read as another system (7.x as Windows, 10 and up as OS/2).
#include "platform/platform.h"

namespace platform {

namespace {
// MS-DOS 6.22, the last version the game was made for; OEM number 255 is Microsoft's.
constexpr OsVersion kReportedVersion{6, 22, 255};
}  // namespace

OsVersion GetOsVersion() {
    return kReportedVersion;
}

}  // namespace platform
