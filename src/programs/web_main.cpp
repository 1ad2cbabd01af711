// cerebrix in a browser: the page's query string as the environment and the command line.
#include <cstdio>
#include <cstdlib>

#include "platform/web/web_environment.h"
#include "platform/web/web_page.h"
#include "shell/program.h"

namespace {
constexpr char kEmbeddedMaps[] = "/usr/share/cerebrix/maps";
}

int main(int argc, char** argv) {
    int status = 2;
    if (!platform::PageEnvironment().adapter) {
        std::fprintf(stderr, "cerebrix: ?adapter= must be vesa, vga or ega\n");
    } else {
        // The home folder is kept whole, so the data folder of --home is kept too.
        const char* home = std::getenv("HOME");
        if (!web_start_storage(home != nullptr && home[0] == '/' ? home : "/home/web_user")) {
            std::fprintf(stderr, "cerebrix: the browser keeps no files here; nothing is saved\n");
        }
        // A first visit speaks the browser's language (the page sets LANG from it), and is
        // offered the maps built into the module (cmake/web).
        status = CerebrixMain(argc, argv, {}, FirstStartLanguage::FromLocale,
                              ShippedMaps{kEmbeddedMaps, true});
    }
    std::exit(status);
}
