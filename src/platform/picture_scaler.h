// A mode's 4:3 picture placed and scaled in a window's 32-bit pixels, a rectangle at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/changed_rects.h"
#include "platform/frame_convert.h"

namespace platform {

// The largest 4:3 rectangle centred in an output of outW x outH pixels.
ChangedRect PictureRect(int outW, int outH);

// Shows a mode of modeW x modeH pixels as the 4:3 picture in the middle of an output of
// outW x outH pixels (a window surface), black bars around it. Each output pixel shows the
// mode pixel under its centre; where the picture is a whole multiple of the mode both ways,
// every mode pixel becomes the same k x k block. Column and row maps are made once here, so
// converting a rectangle is one table look-up a mode pixel and a row copy for repeated rows.
class PictureScaler {
  public:
    void Configure(int modeW, int modeH, int outW, int outH);

    const ChangedRect& Picture() const { return picture_; }
    int OutWidth() const { return outW_; }
    int OutHeight() const { return outH_; }
    // The output pixels that show the mode rectangle r (empty when none do).
    ChangedRect OutputOf(const ChangedRect& r) const;
    // The mode pixel shown at output pixel (x, y), clamped to the mode.
    void ModePixelAt(int x, int y, int& modeX, int& modeY) const;

    // Converts mode rectangle r of `frame` (srcStride bytes a row) through `table` into
    // `out` (outW x outH pixels, outPitch pixels a row) at OutputOf(r).
    void Convert(const uint8_t* frame, int srcStride, const ChangedRect& r, const ShownTable& table,
                 uint32_t* out, int outPitch) const;
    // Paints everything outside the picture with `black`.
    void FillBars(uint32_t* out, int outPitch, uint32_t black) const;

  private:
    int modeW_ = 0, modeH_ = 0, outW_ = 0, outH_ = 0;
    ChangedRect picture_;
    int scale_ = 0;                 // the whole multiple across, or 0 for the column map
    std::vector<int> columnOf_;     // picture column -> mode column
    std::vector<int> rowOf_;        // picture row -> mode row
    std::vector<int> firstColumn_;  // mode column -> first picture column showing it (+ end)
    std::vector<int> firstRow_;     // mode row -> first picture row showing it (+ end)
};

}  // namespace platform
