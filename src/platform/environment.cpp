// Reading the environment switches.
#include "platform/environment.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

std::optional<Adapter> ParseAdapterName(const char* text) {
    if (text == nullptr) return Adapter::Vesa;
    const std::string_view name(text);
    if (name.empty() || name == "vesa") return Adapter::Vesa;
    if (name == "vga") return Adapter::Vga;
    if (name == "ega") return Adapter::Ega;
    return std::nullopt;
}

}  // namespace

Environment ParseEnvironment(const char* adapter, const char* noMouse) {
    return Environment{
        .adapter = ParseAdapterName(adapter),
        .noMouse = noMouse != nullptr && std::string_view(noMouse) == "1",
    };
}

const Environment& ProcessEnvironment() {
    static const Environment environment =
        ParseEnvironment(std::getenv("CEREBRIX_ADAPTER"), std::getenv("CEREBRIX_NO_MOUSE"));
    return environment;
}

}  // namespace platform
