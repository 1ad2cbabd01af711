// SavedScreen: the pixels under a window, pop-up or cursor, kept until they are put back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "input/rect.h"

class SavedScreen {
  public:
    // Saves the rectangle (edges included) in place of anything saved before; false, with
    // nothing saved, when there is no memory for it.
    bool Save(const Rect& rect);
    // Puts the pixels back where they were taken and forgets them; nothing when none are saved.
    void Restore();
    // Forgets the pixels without putting them back: the screen they belong to is gone.
    void Discard();

    bool IsSaved() const { return !pixels.empty(); }
    const Rect& Area() const { return area; }
    size_t Bytes() const { return pixels.size(); }

  private:
    Rect area;
    std::vector<uint8_t> pixels;  // as getimage writes them
};
