// SavedScreen: getimage into a block sized by what it writes, putimage back.
#include "input/saved_screen.h"

#include <new>

#include "graphics/graph.h"

// The old program sized these blocks with imagesize, which stops at 65535 while getimage
// writes the whole rectangle: a larger window overran it. We size them by what is written.
bool SavedScreen::Save(const Rect& rect) {
    Discard();
    try {
        pixels.assign(SavedRectBytes(rect.left, rect.top, rect.right, rect.bottom), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    area = rect;
    getimage(rect.left, rect.top, rect.right, rect.bottom, pixels.data());
    return true;
}

void SavedScreen::Restore() {
    if (!IsSaved()) return;
    putimage(area.left, area.top, pixels.data(), kCopyPut);
    Discard();
}

// The block is kept for the next save: the cursor saves and puts back its square every pass.
void SavedScreen::Discard() {
    pixels.clear();
}
