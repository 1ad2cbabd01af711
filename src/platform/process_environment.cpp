// This process's environment switches.
#include <cstdlib>

#include "platform/environment.h"

namespace platform {

const Environment& ProcessEnvironment() {
    static const Environment environment =
        ParseEnvironment([](const char* name) { return std::getenv(name); });
    return environment;
}

}  // namespace platform
