// Changed tiles of a frame, merged into a few rectangles.
#include "platform/changed_rects.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Compares each presented frame with a kept copy of the last one and reports the differences as
// rectangles. Reset sizes the buffers and makes the first Take return everything. Later calls flag
// changed tiles in MarkRow, turn the flags into rectangles in MergeTiles, bring the copy up to
// date with CopyToShown, and clear the flags last. Between calls every flag is therefore zero,
// which MarkRow and MergeTiles rely on.
void ChangedRects::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounded up so that a cut tile at the edge counts: width 20 gives (20 + 7) / 8 = 3 tiles, the
    // last 4 pixels wide.
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    shown_.assign(static_cast<size_t>(width_) * height_, 0);
    dirty_.assign(static_cast<size_t>(tilesX_) * tilesY_, 0);
    dirtyRow_.assign(static_cast<size_t>(tilesY_), 0);
    rects_.clear();
    all_ = true;
}

const std::vector<ChangedRect>& ChangedRects::Take(const uint8_t* frame, int stride,
                                                   uint8_t* rowsWritten) {
    rects_.clear();
    // Returns before all_ is cleared, so a null frame does not use up a pending full redraw.
    if (width_ == 0 || height_ == 0 || frame == nullptr) return rects_;
    if (all_) {
        all_ = false;
        rects_.push_back({0, 0, width_, height_});
        CopyToShown(frame, stride, rects_.front());
        if (rowsWritten != nullptr) std::fill_n(rowsWritten, height_, uint8_t{0});
        return rects_;
    }
    bool any = false;
    for (int ty = 0; ty < tilesY_; ++ty) {
        const int y0 = ty * kTile;
        const int y1 = std::min(y0 + kTile, height_);
        for (int y = y0; y < y1; ++y) {
            if (rowsWritten != nullptr) {
                // A row nobody wrote is the row shown.
                if (rowsWritten[y] == 0) continue;
                rowsWritten[y] = 0;
            }
            const uint8_t* drawn = frame + static_cast<size_t>(y) * stride;
            // One compare of the whole row skips the tile work for rows redrawn with the same
            // pixels.
            if (std::memcmp(drawn, shown_.data() + static_cast<size_t>(y) * width_,
                            static_cast<size_t>(width_)) == 0)
                continue;
            MarkRow(drawn, ty, y);
            dirtyRow_[ty] = 1;
            any = true;
        }
    }
    if (!any) return rects_;
    MergeTiles();
    // Copying the rectangles alone is enough, because they cover every marked tile.
    for (const ChangedRect& r : rects_) CopyToShown(frame, stride, r);
    for (int ty = 0; ty < tilesY_; ++ty) {
        if (dirtyRow_[ty] == 0) continue;
        dirtyRow_[ty] = 0;
        std::fill_n(dirty_.begin() + static_cast<ptrdiff_t>(ty) * tilesX_, tilesX_, uint8_t{0});
    }
    return rects_;
}

void ChangedRects::MarkRow(const uint8_t* drawn, int tileRow, int y) {
    uint8_t* marks = dirty_.data() + static_cast<size_t>(tileRow) * tilesX_;
    const uint8_t* shown = shown_.data() + static_cast<size_t>(y) * width_;
    for (int tx = 0; tx < tilesX_; ++tx) {
        // An earlier pixel row of this tile row already marked the tile.
        if (marks[tx] != 0) continue;
        const int x = tx * kTile;
        const int n = std::min(kTile, width_ - x);
        bool differs = false;
        // A full tile row is compared as one 8-byte word, through memcpy because the pointers may
        // be unaligned. A narrower edge tile must not read 8 bytes, which would run past the row.
        if (n == kTile) {
            static_assert(kTile == sizeof(uint64_t));
            uint64_t wa = 0, wb = 0;
            std::memcpy(&wa, drawn + x, sizeof wa);
            std::memcpy(&wb, shown + x, sizeof wb);
            differs = wa != wb;
        } else {
            differs = std::memcmp(drawn + x, shown + x, static_cast<size_t>(n)) != 0;
        }
        if (differs) marks[tx] = 1;
    }
}

// Runs of changed tiles in each tile row, then runs of the same columns in following rows, as
// one rectangle each; past kMaxRects, one bounding rectangle for each equal group of tile rows.
void ChangedRects::MergeTiles() {
    done_.clear();
    open_.clear();
    for (int ty = 0; ty < tilesY_; ++ty) {
        const uint8_t* marks = dirty_.data() + static_cast<size_t>(ty) * tilesX_;
        next_.clear();
        if (dirtyRow_[ty] == 0) {  // what was open ends above this row
            done_.insert(done_.end(), open_.begin(), open_.end());
            open_.clear();
            continue;
        }
        for (int tx = 0; tx < tilesX_;) {
            if (marks[tx] == 0) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < tilesX_ && marks[tx] != 0) ++tx;
            // Only a run with exactly the same columns is extended; a wider or narrower one starts
            // a new rectangle.
            auto above = std::find_if(open_.begin(), open_.end(),
                                      [&](const Run& o) { return o.tx0 == start && o.tx1 == tx; });
            if (above != open_.end()) {
                above->ty1 = ty + 1;
                next_.push_back(*above);
                // Copied to next_ first, then emptied, so the loop below does not also close it as
                // finished.
                above->tx1 = above->tx0;  // taken: it continues in `next_`
            } else {
                next_.push_back({start, tx, ty, ty + 1});
            }
        }
        for (const Run& o : open_) {
            if (o.tx1 != o.tx0) done_.push_back(o);
        }
        open_.swap(next_);
    }
    // Runs that reach the last tile row have no row below to close them.
    done_.insert(done_.end(), open_.begin(), open_.end());

    if (done_.size() > kMaxRects) {
        done_.clear();
        // Rounded up to keep the groups within kMaxRects: 60 tile rows give (60 + 31) / 32 = 2
        // rows a group, so 30 boxes at most.
        const int group = (tilesY_ + static_cast<int>(kMaxRects) - 1) / static_cast<int>(kMaxRects);
        for (int g0 = 0; g0 < tilesY_; g0 += group) {
            // Starts inside out, so the first marked tile sets all four sides and a group without
            // marks fails the test below.
            Run box{tilesX_, 0, tilesY_, 0};
            for (int ty = g0; ty < std::min(g0 + group, tilesY_); ++ty) {
                const uint8_t* marks = dirty_.data() + static_cast<size_t>(ty) * tilesX_;
                for (int tx = 0; tx < tilesX_; ++tx) {
                    if (marks[tx] == 0) continue;
                    box = {std::min(box.tx0, tx), std::max(box.tx1, tx + 1), std::min(box.ty0, ty),
                           std::max(box.ty1, ty + 1)};
                }
            }
            if (box.tx0 < box.tx1) done_.push_back(box);
        }
    }
    // Runs were stored in the order they ended, not the order they began.
    std::sort(done_.begin(), done_.end(), [](const Run& a, const Run& b) {
        return a.ty0 != b.ty0 ? a.ty0 < b.ty0 : a.tx0 < b.tx0;
    });
    for (const Run& o : done_) {
        // Tiles become pixels, cut to the frame: in a 20-pixel width, columns [1, 3) give x = 8
        // and w = min(24, 20) - 8 = 12.
        const int x = o.tx0 * kTile, y = o.ty0 * kTile;
        rects_.push_back(
            {x, y, std::min(o.tx1 * kTile, width_) - x, std::min(o.ty1 * kTile, height_) - y});
    }
}

void ChangedRects::CopyToShown(const uint8_t* frame, int stride, const ChangedRect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::memcpy(shown_.data() + static_cast<size_t>(y) * width_ + r.x,
                    frame + static_cast<size_t>(y) * stride + r.x, static_cast<size_t>(r.w));
    }
}

}  // namespace platform
