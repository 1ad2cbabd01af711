// cerebrix: the program in a window.
#include <cstdio>

#include "platform/environment.h"
#include "shell/program.h"

// Stops with status 2 on an unusable adapter setting, otherwise returns CerebrixMain's result.
int main(int argc, char** argv) {
    // Without this check, DetectedAdapter() would silently turn an empty adapter into Vesa.
    if (!platform::ProcessEnvironment().adapter) {
        std::fprintf(stderr, "cerebrix: CEREBRIX_ADAPTER must be vesa, vga or ega\n");
        return 2;
    }
    return CerebrixMain(argc, argv);
}
