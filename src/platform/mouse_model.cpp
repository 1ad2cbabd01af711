// The program's cursor position as the mouse driver sees it.
#include "platform/mouse_model.h"

#include <algorithm>

namespace platform {

void MouseModel::Reset() {
    *this = MouseModel{};
}

void MouseModel::SetLimits(int minX, int maxX, int minY, int maxY) {
    minX_ = std::min(minX, maxX);
    maxX_ = std::max(minX, maxX);
    minY_ = std::min(minY, maxY);
    maxY_ = std::max(minY, maxY);
}

void MouseModel::MotionTo(int targetX, int targetY, int& dx, int& dy) {
    const int x = std::clamp(targetX, minX_, maxX_);
    const int y = std::clamp(targetY, minY_, maxY_);
    dx = x - x_;
    dy = y - y_;
    x_ = x;
    y_ = y;
}

}  // namespace platform
