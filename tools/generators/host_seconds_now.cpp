// The clock of mapgen when it is built for the build machine without a backend: the headless
// backend's fixed start (2003-02-01 12:00), so the maps are the native build's to the byte.
#include "platform/platform.h"

namespace platform {

long SecondsNow() {
    return 1044100800;
}

}  // namespace platform
