// oBorder: a growable list of hot-area rectangles.
#include "input/border.h"

#include <algorithm>
#include <cstdint>

oBorder::oBorder(int16_t n) {
    Resize(n);
}

void oBorder::Resize(int16_t n) {
    entries.resize(std::max<int16_t>(n, 0));
}

bool oBorder::Set(int16_t i, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // The last index would need a count beyond 16 bits: that growth fails like any other.
    if (i == INT16_MAX) return false;
    if (i >= Count()) Resize(static_cast<int16_t>(i + 1));
    if (!InRange(i)) return false;
    entries[i] = Rect{left, top, right, bottom};
    return true;
}

int16_t oBorder::GetLeft(int16_t i) const {
    return InRange(i) ? entries[i].left : 0;
}
int16_t oBorder::GetTop(int16_t i) const {
    return InRange(i) ? entries[i].top : 0;
}
int16_t oBorder::GetRight(int16_t i) const {
    return InRange(i) ? entries[i].right : 0;
}
int16_t oBorder::GetBottom(int16_t i) const {
    return InRange(i) ? entries[i].bottom : 0;
}

void oBorder::Get(int16_t i, int16_t* left, int16_t* top, int16_t* right, int16_t* bottom) const {
    if (!InRange(i)) return;
    *left = entries[i].left;
    *top = entries[i].top;
    *right = entries[i].right;
    *bottom = entries[i].bottom;
}
