// The 4:3 picture in a window: placement, nearest-neighbour maps and rectangle conversion.
#include "platform/picture_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// For each of `out` pixels the source pixel under its centre, and for each source pixel the
// first output pixel showing it (with `out` at the end).
void BuildMaps(int source, int out, std::vector<int>& of, std::vector<int>& first) {
    of.resize(static_cast<size_t>(std::max(out, 0)));
    first.assign(static_cast<size_t>(source) + 1, out);
    for (int i = out - 1; i >= 0; --i) {
        const int s = static_cast<int>((2 * static_cast<int64_t>(i) + 1) * source / (2 * out));
        of[i] = s;
        first[s] = i;
    }
    // Source pixels no output pixel shows (a picture smaller than the mode) start where the
    // next one does, so their span is empty.
    for (int s = source - 1; s >= 0; --s) first[s] = std::min(first[s], first[s + 1]);
}

}  // namespace

ChangedRect PictureRect(int outW, int outH) {
    ChangedRect r{0, 0, std::max(outW, 0), std::max(outH, 0)};
    if (r.w * 3 >= r.h * 4)
        r.w = r.h * 4 / 3;
    else
        r.h = r.w * 3 / 4;
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

void PictureScaler::Configure(int modeW, int modeH, int outW, int outH) {
    modeW_ = std::max(modeW, 1);
    modeH_ = std::max(modeH, 1);
    outW_ = std::max(outW, 0);
    outH_ = std::max(outH, 0);
    picture_ = PictureRect(outW_, outH_);
    BuildMaps(modeW_, picture_.w, columnOf_, firstColumn_);
    BuildMaps(modeH_, picture_.h, rowOf_, firstRow_);
    scale_ = picture_.w % modeW_ == 0 ? picture_.w / modeW_ : 0;
}

ChangedRect PictureScaler::OutputOf(const ChangedRect& r) const {
    const int x0 = firstColumn_[r.x], x1 = firstColumn_[r.x + r.w];
    const int y0 = firstRow_[r.y], y1 = firstRow_[r.y + r.h];
    return {picture_.x + x0, picture_.y + y0, x1 - x0, y1 - y0};
}

void PictureScaler::ModePixelAt(int x, int y, int& modeX, int& modeY) const {
    if (picture_.w == 0 || picture_.h == 0) {
        modeX = modeY = 0;
        return;
    }
    modeX = columnOf_[std::clamp(x - picture_.x, 0, picture_.w - 1)];
    modeY = rowOf_[std::clamp(y - picture_.y, 0, picture_.h - 1)];
}

void PictureScaler::Convert(const uint8_t* frame, int srcStride, const ChangedRect& r,
                            const ShownTable& table, uint32_t* out, int outPitch) const {
    const ChangedRect o = OutputOf(r);
    if (o.w <= 0 || o.h <= 0) return;
    const size_t rowBytes = static_cast<size_t>(o.w) * sizeof(uint32_t);
    for (int y = r.y; y < r.y + r.h; ++y) {
        const int first = firstRow_[y], end = firstRow_[y + 1];
        if (first == end) continue;
        const uint8_t* in = frame + static_cast<size_t>(y) * srcStride;
        uint32_t* row = out + static_cast<size_t>(picture_.y + first) * outPitch + o.x;
        if (scale_ == 1) {
            for (int x = 0; x < r.w; ++x) row[x] = table[in[r.x + x]];
        } else if (scale_ == 2) {
            // Twice the size, the usual window: each pixel as one 64-bit store of the pair.
            for (int x = 0; x < r.w; ++x) {
                const uint64_t v = table[in[r.x + x]];
                const uint64_t pair = v | (v << 32);
                std::memcpy(row + 2 * x, &pair, sizeof pair);
            }
        } else if (scale_ > 2) {
            uint32_t* p = row;
            for (int x = r.x; x < r.x + r.w; ++x) {
                const uint32_t v = table[in[x]];
                for (int k = 0; k < scale_; ++k) *p++ = v;
            }
        } else {
            const int* of = columnOf_.data() + (o.x - picture_.x);
            for (int x = 0; x < o.w; ++x) row[x] = table[in[of[x]]];
        }
        for (int copy = first + 1; copy < end; ++copy) {
            std::memcpy(out + static_cast<size_t>(picture_.y + copy) * outPitch + o.x, row,
                        rowBytes);
        }
    }
}

void PictureScaler::FillBars(uint32_t* out, int outPitch, uint32_t black) const {
    for (int y = 0; y < outH_; ++y) {
        uint32_t* row = out + static_cast<size_t>(y) * outPitch;
        if (y < picture_.y || y >= picture_.y + picture_.h) {
            std::fill(row, row + outW_, black);
            continue;
        }
        std::fill(row, row + picture_.x, black);
        std::fill(row + picture_.x + picture_.w, row + outW_, black);
    }
}

}  // namespace platform
