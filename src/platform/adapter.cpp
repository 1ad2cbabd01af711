// The adapter setting and the modes each adapter can show.
#include "platform/adapter.h"

namespace platform {

bool AdapterShowsMode(Adapter adapter, int width, int height, int colors) {
    for (const DisplayMode& m : kDisplayModes) {
        if (m.width != width || m.height != height || m.colors != colors) continue;
        switch (adapter) {
            case Adapter::Vesa:
                return true;
            case Adapter::Vga:
                return m.number < kFirstVesaMode;
            case Adapter::Ega:
                return m.width == 640 && m.height == 350;
        }
    }
    return false;
}

}  // namespace platform
