// oBorder: a growable list of rectangles used as hot areas.
#pragma once

#include <cstdint>
#include <vector>

#include "input/rect.h"

class oBorder {
  public:
    explicit oBorder(int16_t n = 0);

    // Keeps the first min(old, n) entries; n below 0 counts as 0.
    void Resize(int16_t n);
    // Grows the list to reach i when needed; false for a negative i.
    bool Set(int16_t i, int16_t left, int16_t top, int16_t right, int16_t bottom);
    // 0 for an index out of range.
    int16_t GetLeft(int16_t i) const;
    int16_t GetTop(int16_t i) const;
    int16_t GetRight(int16_t i) const;
    int16_t GetBottom(int16_t i) const;
    // Writes nothing for an index out of range.
    void Get(int16_t i, int16_t* left, int16_t* top, int16_t* right, int16_t* bottom) const;
    int16_t Count() const { return static_cast<int16_t>(entries.size()); }
    bool HasItems() const { return !entries.empty(); }
    // The entries, for FindArea and the frame drawing; null when empty.
    const Rect* Items() const { return entries.empty() ? nullptr : entries.data(); }

  private:
    bool InRange(int16_t i) const { return i >= 0 && i < Count(); }

    std::vector<Rect> entries;
};
