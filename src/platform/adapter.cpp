// The adapter setting and the modes each adapter can show.
#include "platform/adapter.h"

#include <cstdlib>

namespace platform {

namespace {

struct Mode {
    int width, height, colors;
    bool vesa;
};

constexpr Mode kModes[] = {
    {320, 200, 256, false}, {640, 350, 16, false},  {640, 480, 16, false},   {800, 600, 16, true},
    {1024, 768, 16, true},  {1280, 1024, 16, true}, {640, 400, 256, true},   {640, 480, 256, true},
    {800, 600, 256, true},  {1024, 768, 256, true}, {1280, 1024, 256, true},
};

}  // namespace

std::optional<Adapter> ParseAdapterName(const char* text) {
    if (text == nullptr) return Adapter::Vesa;
    const std::string_view name(text);
    if (name.empty() || name == "vesa") return Adapter::Vesa;
    if (name == "vga") return Adapter::Vga;
    if (name == "ega") return Adapter::Ega;
    return std::nullopt;
}

std::optional<Adapter> AdapterFromEnvironment() {
    return ParseAdapterName(std::getenv("CEREBRIX_ADAPTER"));
}

bool AdapterShowsMode(Adapter adapter, int width, int height, int colors) {
    for (const Mode& m : kModes) {
        if (m.width != width || m.height != height || m.colors != colors) continue;
        switch (adapter) {
            case Adapter::Vesa:
                return true;
            case Adapter::Vga:
                return !m.vesa;
            case Adapter::Ega:
                return m.width == 640 && m.height == 350;
        }
    }
    return false;
}

}  // namespace platform
