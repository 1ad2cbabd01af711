// Motion counts that bring the program's own cursor to a pointer position.
#pragma once

namespace platform {

// The program adds each reading of the motion counters to its cursor position and clamps it
// to the limits it gave the driver. Modelling that position lets a backend report exactly the
// counts that put the cursor on a given pixel.
class MouseModel {
  public:
    void Reset();
    void SetLimits(int minX, int maxX, int minY, int maxY);
    // Counts that take the modelled position to the target (clamped); the model follows.
    void MotionTo(int targetX, int targetY, int& dx, int& dy);
    int X() const { return x_; }
    int Y() const { return y_; }

  private:
    int x_ = 0, y_ = 0;
    int minX_ = 0, maxX_ = 32767, minY_ = 0, maxY_ = 32767;
};

}  // namespace platform
