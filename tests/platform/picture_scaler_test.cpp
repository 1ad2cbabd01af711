// The 4:3 picture in a window's pixels: every output pixel, whole or changed rectangles.
#include "platform/picture_scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::ChangedRect;
using platform::PictureScaler;
constexpr uint32_t kBlack = 0xFF000000u;

struct Case {
    int modeW, modeH, outW, outH;
};

// Mode sizes in windows of every kind: whole multiples, stretched rows, 16:9 full screen,
// smaller than the mode.
const Case kCases[] = {
    {640, 480, 1280, 960}, {640, 480, 640, 480},   {320, 200, 1280, 960},
    {640, 350, 1280, 960}, {640, 480, 1920, 1080}, {800, 600, 1000, 500},
    {640, 400, 600, 700},  {1280, 1024, 640, 480}, {1024, 768, 1366, 768},
};

const platform::ShownTable& Table() {
    static const platform::ShownTable table = [] {
        platform::ShownTable t{};
        for (int i = 0; i < 256; ++i) t[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010203 + 1);
        return t;
    }();
    return table;
}

// What an output pixel must show, worked out from the pixel centre on its own.
uint32_t Expected(const Case& c, const std::vector<uint8_t>& frame, int x, int y) {
    const ChangedRect p = platform::PictureRect(c.outW, c.outH);
    if (x < p.x || x >= p.x + p.w || y < p.y || y >= p.y + p.h) return kBlack;
    const int mx = static_cast<int>(std::floor((x - p.x + 0.5) * c.modeW / p.w));
    const int my = static_cast<int>(std::floor((y - p.y + 0.5) * c.modeH / p.h));
    return Table()[frame[static_cast<size_t>(my) * c.modeW + mx]];
}

// The first output pixel that differs from what it must show, or "" when none does.
std::string FirstWrongPixel(const Case& c, const std::vector<uint8_t>& frame,
                            const std::vector<uint32_t>& out, int pitch) {
    for (int y = 0; y < c.outH; ++y) {
        for (int x = 0; x < c.outW; ++x) {
            if (out[static_cast<size_t>(y) * pitch + x] != Expected(c, frame, x, y))
                return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

TEST(PictureScaler, EveryOutputPixelShowsTheModePixelUnderItsCentreAndBarsAreBlack) {
    std::mt19937 random(5);
    const platform::ShownTable table = Table();
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << c.modeW << "x" << c.modeH << " in " << c.outW << "x" << c.outH);
        std::vector<uint8_t> frame(static_cast<size_t>(c.modeW) * c.modeH);
        for (uint8_t& v : frame) v = static_cast<uint8_t>(random());
        const int pitch = c.outW + 3;
        std::vector<uint32_t> out(static_cast<size_t>(pitch) * c.outH, 0x12345678u);
        PictureScaler scaler;
        scaler.Configure(c.modeW, c.modeH, c.outW, c.outH);
        scaler.FillBars(out.data(), pitch, kBlack);
        scaler.Convert(frame.data(), c.modeW, {0, 0, c.modeW, c.modeH}, table, out.data(), pitch);
        const ChangedRect whole = scaler.OutputOf({0, 0, c.modeW, c.modeH});
        EXPECT_EQ(whole.w, scaler.Picture().w);
        EXPECT_EQ(whole.h, scaler.Picture().h);
        EXPECT_EQ(FirstWrongPixel(c, frame, out, pitch), "");
        // The pointer's mapping names the pixel the picture shows there.
        const ChangedRect p = scaler.Picture();
        for (int y = p.y; y < p.y + p.h; y += 7) {
            for (int x = p.x; x < p.x + p.w; x += 5) {
                int mx = 0, my = 0;
                scaler.ModePixelAt(x, y, mx, my);
                ASSERT_EQ(table[frame[static_cast<size_t>(my) * c.modeW + mx]],
                          out[static_cast<size_t>(y) * pitch + x]);
            }
        }

        // Changed rectangles alone bring the output to the new frame, touching nothing else.
        std::vector<ChangedRect> changed;
        for (int i = 0; i < 6; ++i) {
            const int w = 1 + static_cast<int>(random() % 40),
                      h = 1 + static_cast<int>(random() % 30);
            changed.push_back({static_cast<int>(random() % (c.modeW - w)),
                               static_cast<int>(random() % (c.modeH - h)), w, h});
        }
        changed.push_back({c.modeW - 1, c.modeH - 1, 1, 1});
        for (const ChangedRect& r : changed) {
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    frame[static_cast<size_t>(y) * c.modeW + x] = static_cast<uint8_t>(random());
            scaler.Convert(frame.data(), c.modeW, r, table, out.data(), pitch);
        }
        EXPECT_EQ(FirstWrongPixel(c, frame, out, pitch), "") << "after the changes";
        for (int y = 0; y < c.outH; ++y)
            ASSERT_EQ(out[static_cast<size_t>(y) * pitch + c.outW], 0x12345678u);  // pitch pad
    }
}

TEST(PictureScaler, WholeMultiplesGiveEveryModePixelTheSameSquare) {
    PictureScaler scaler;
    scaler.Configure(640, 480, 1280, 960);
    EXPECT_EQ(scaler.OutputOf({100, 50, 1, 1}), (ChangedRect{200, 100, 2, 2}));
    scaler.Configure(320, 200, 1280, 960);  // four across; 4.8 rows down
    EXPECT_EQ(scaler.OutputOf({10, 0, 3, 1}).w, 12);
    scaler.Configure(640, 480, 1920, 1080);  // 16:9 full screen: bars of 240 either side
    EXPECT_EQ(scaler.Picture(), (ChangedRect{240, 0, 1440, 1080}));
}

}  // namespace
