// The parts of an 8-bit frame that differ from the frame a screen shows, as a few rectangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct ChangedRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ChangedRect&) const = default;
};

// Keeps a copy of the frame last shown and, at each present, finds what was drawn since:
//
//     ChangedRects changes;
//     changes.Reset(width, height);             // a new mode: the first Take is everything
//     ...
//     for (const ChangedRect& r : changes.Take(framebuffer, stride, rowsWritten))
//         convert and send r;                    // nothing to do when the list is empty
//     changes.ShowAll();                        // after a resize, an expose, a lost surface
//
// The frame is compared in kTile x kTile tiles (tiles at the right and bottom edges are cut to
// the frame), so a pixel that changes costs one small rectangle, not a band of rows. Changed
// tiles side by side and runs of the same width one above the other merge into one rectangle;
// when more than kMaxRects would remain, the tiles are sent as fewer, larger rectangles. The
// rectangles never overlap, cover every changed pixel, lie inside the frame, and go from top
// to bottom. Take copies them into the shown frame, so the next Take compares with what the
// screen now holds. Plain C++, no backend: the window and the browser canvas both use it.
class ChangedRects {
  public:
    static constexpr int kTile = 8;
    static constexpr std::size_t kMaxRects = 32;

    // A frame of width x height pixels; the next Take returns the whole frame.
    void Reset(int width, int height);
    // The next Take returns the whole frame once (what the screen shows is no longer known).
    void ShowAll() { all_ = true; }
    // The rectangles in which `frame` (width x height bytes, `stride` bytes a row) differs
    // from the frame last shown; they are now shown. Valid until the next call. With
    // `rowsWritten` (a byte a row), rows whose byte is 0 are taken as unchanged without
    // comparing, and every byte is 0 afterwards.
    const std::vector<ChangedRect>& Take(const uint8_t* frame, int stride,
                                         uint8_t* rowsWritten = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The frame as last taken (width x height bytes, width bytes a row).
    const std::vector<uint8_t>& Shown() const { return shown_; }

  private:
    struct Run {
        int tx0, tx1, ty0, ty1;  // tiles [tx0, tx1) x [ty0, ty1)
    };

    void MarkRow(const uint8_t* drawn, int tileRow, int y);
    void MergeTiles();
    void CopyToShown(const uint8_t* frame, int stride, const ChangedRect& r);

    int width_ = 0, height_ = 0;
    int tilesX_ = 0, tilesY_ = 0;
    bool all_ = true;
    std::vector<uint8_t> shown_;
    std::vector<uint8_t> dirty_;     // tilesX_ x tilesY_, 1 where a tile changed
    std::vector<uint8_t> dirtyRow_;  // tilesY_, 1 where a tile of that row changed
    std::vector<ChangedRect> rects_;
    // MergeTiles's lists, kept so that a frame's present allocates nothing.
    std::vector<Run> done_, open_, next_;
};

}  // namespace platform
