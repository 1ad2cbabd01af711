// cerebrix: the program in a window.
#include "platform/environment.h"
#include "platform/program_arguments.h"
#include "shell/program.h"

// Converts the arguments before anything reads them, then hands CerebrixMain a complaint that is
// empty when an adapter is set.
int main(int argc, char** argv) {
    platform::Utf8Arguments(argc, argv);
    const bool adapterKnown = platform::ProcessEnvironment().adapter.has_value();
    return CerebrixMain(argc, argv,
                        adapterKnown ? "" : "CEREBRIX_ADAPTER must be vesa, vga or ega");
}
