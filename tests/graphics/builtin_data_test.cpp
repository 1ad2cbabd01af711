// The built-in pictures, cursor shapes and icons: sizes, the band form, frame joints, hot spots.
#include "graphics/builtin_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/pictures.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

using Shape = std::array<uint8_t, 256>;

// Unpacks a 128-byte shape into one index per pixel. The shape is four bands of four rows, and
// each band has 16 words, one a column, low byte first. A word holds four pixels of 4 bits, the
// band's top row in the lowest bits.
Shape Decode(const uint8_t* shape) {
    Shape px{};
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col) {
            // For row 6, column 3 the word is 1 * 16 + 3 = 19, in bytes 38 and 39. The row is the
            // third of its band, so the shift is 8 and the pixel is the low half of byte 39.
            const int word = (row / 4) * 16 + col;
            const int bits = shape[2 * word] | (shape[2 * word + 1] << 8);
            px[row * 16 + col] = static_cast<uint8_t>((bits >> (4 * (row % 4))) & 0xF);
        }
    return px;
}

// The pixels of a 16 x 16 text art file, read independently of the generator.
Shape ReadTextArt(const fs::path& file) {
    std::ifstream in(file);
    std::map<char, int> legend;
    std::string line;
    bool legendSection = false;
    // This loop also consumes the "pixels" line, so the next line read is the first row of the
    // picture. Lines before "legend" are passed over.
    while (std::getline(in, line) && line != "pixels") {
        if (line == "legend") legendSection = true;
        // A line that begins with # is skipped, so # cannot be used as a legend character here.
        if (!legendSection || line.empty() || line == "legend" || line[0] == '#') continue;
        std::istringstream words(line);
        char c = 0;
        int index = 0;
        words >> c >> index;
        legend[c] = index;
    }
    Shape px{};
    // Both at() calls throw on a short row or a character missing from the legend, so bad art
    // fails the test rather than turning into zeros.
    for (int row = 0; row < 16 && std::getline(in, line); ++row)
        for (int col = 0; col < 16; ++col)
            px[row * 16 + col] = static_cast<uint8_t>(legend.at(line.at(col)));
    return px;
}

// Finds the file whose name starts with the number and an underscore. The underscore keeps 4 from
// matching a name that starts with 45_. Directory order is not defined, so a number must belong to
// one file.
fs::path FileNumbered(const std::string& folder, int n) {
    const fs::path dir = fs::path(CEREBRIX_SOURCE_DIR) / "src/graphics/data" / folder;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(std::to_string(n) + "_", 0) == 0)
            return entry.path();
    // An empty path means no file has the number, and callers have to check for it if they go on
    // to open the file.
    return {};
}

// A view of a picture stored row by row. It does not own the pixels, and its accessors do no range
// checks, so callers must stay inside w and h.
struct Pic {
    int w, h;
    const uint8_t* px;
    int at(int x, int y) const { return px[y * w + x]; }
    std::vector<int> Column(int x) const {
        std::vector<int> v;
        for (int y = 0; y < h; ++y) v.push_back(at(x, y));
        return v;
    }
    std::vector<int> Row(int y) const { return std::vector<int>(px + y * w, px + (y + 1) * w); }
};

// Skips the two size bytes to reach the pixels. The number must be a valid one, because the data
// pointer is read without a null check.
Pic Get(int number) {
    const uint8_t* data = PictureData(number);
    return {data[0], data[1], data + 2};
}

TEST(BuiltinDataTest, EveryPictureHasItsFixedSize) {
    for (int n = 1; n <= kBuiltinPictureCount; ++n) {
        const uint8_t* data = PictureData(n);
        ASSERT_NE(data, nullptr) << n;
        // Pictures are numbered from 1 but the size table is indexed from 0. Cursors and icons are
        // numbered from 0, which is why their counts are already out of range below.
        EXPECT_EQ(data[0], kPictureSizes[n - 1].width) << "picture " << n;
        EXPECT_EQ(data[1], kPictureSizes[n - 1].height) << "picture " << n;
    }
    EXPECT_EQ(PictureData(0), nullptr);
    EXPECT_EQ(PictureData(46), nullptr);
    EXPECT_EQ(CursorShapeData(-1), nullptr);
    EXPECT_EQ(CursorShapeData(kBuiltinCursorCount), nullptr);
    EXPECT_EQ(IconShapeData(kBuiltinIconCount), nullptr);
}

TEST(BuiltinDataTest, ShapesDecodeToTheirTextArt) {
    const struct {
        const char* folder;
        int count;
        // Cursors and icons share one packed form, so the accessor is passed as a function pointer
        // and one loop covers both.
        const uint8_t* (*data)(int);
    } kinds[] = {{"cursors", kBuiltinCursorCount, CursorShapeData},
                 {"icons", kBuiltinIconCount, IconShapeData}};
    for (const auto& kind : kinds)
        for (int id = 0; id < kind.count; ++id) {
            const fs::path file = FileNumbered(kind.folder, id);
            ASSERT_FALSE(file.empty()) << kind.folder << " " << id;
            EXPECT_EQ(Decode(kind.data(id)), ReadTextArt(file)) << file;
        }
}

TEST(BuiltinDataTest, ShapesShowOnDarkAndLightBackgrounds) {
    // Weighted brightness in whole numbers. The weights add up to 1000, so the result keeps the
    // range of the channels: with channels up to 255, pure green gives 149 and counts as light,
    // pure red gives 76 and counts as dark.
    const auto luma = [](int index) {
        const platform::Rgb c = platform::Vga256Palette()[index];
        return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    };
    std::vector<std::pair<std::string, Shape>> shapes;
    for (int id = 0; id < kBuiltinCursorCount; ++id)
        shapes.push_back({"cursor " + std::to_string(id), Decode(CursorShapeData(id))});
    for (int n = 0; n < kBuiltinIconCount; ++n)
        shapes.push_back({"icon " + std::to_string(n), Decode(IconShapeData(n))});
    for (const auto& [name, px] : shapes) {
        bool light = false, dark = false;
        for (uint8_t v : px) {
            // Index 0 is transparent and shows the background, so it counts as neither light nor
            // dark.
            if (v == 0) continue;
            light |= luma(v) >= 128;
            dark |= luma(v) < 128;
        }
        EXPECT_TRUE(light && dark) << name;
    }
}

TEST(BuiltinDataTest, CursorsPointAtTheirHotSpots) {
    // Arrows, hand, pencil and pictures touch the top-left corner; the rings of the glass and
    // the sight are centred on (6, 6) across and down.
    for (int id : {0, 1, 2, 3, 4, 5, 6}) {
        const Shape px = Decode(CursorShapeData(id));
        // These four indices are the 2 x 2 block in the top-left corner. One set pixel among them
        // is enough.
        EXPECT_TRUE(px[0] || px[1] || px[16] || px[17]) << "cursor " << id;
    }
    // 0 and 12 lie equally far from 6, so the scans below start at the same distance on both sides
    // of the hot spot.
    constexpr int kHot = 6, kRingEnd = 12;
    for (int id : {7, 8}) {
        const Shape px = Decode(CursorShapeData(id));
        const auto at = [&](int x, int y) { return px[y * 16 + x] != 0; };
        // Each scan walks inwards along the hot spot's row or column to the first set pixel, and
        // stops at the hot spot if there is none. A ring from 1 to 11 would give a distance of 5
        // on both sides.
        int left = 0, right = kRingEnd, top = 0, bottom = kRingEnd;
        while (left < kHot && !at(left, kHot)) ++left;
        while (right > kHot && !at(right, kHot)) --right;
        while (top < kHot && !at(kHot, top)) ++top;
        while (bottom > kHot && !at(kHot, bottom)) --bottom;
        // The ring must be at least 3 pixels from the hot spot. This also fails when the scan
        // found nothing, since left would then be 6.
        EXPECT_LT(left, kHot - 2) << "cursor " << id;
        EXPECT_EQ(kHot - left, right - kHot) << "cursor " << id;
        EXPECT_EQ(kHot - top, bottom - kHot) << "cursor " << id;
    }
}

// Piece k of a frame set: 0 top, 1 top-right, 2 right, 3 bottom-right, 4 bottom,
// 5 bottom-left, 6 left, 7 top-left.
TEST(BuiltinDataTest, FrameTilesJoinThemselvesAndTheirCorners) {
    for (int first : {kFrameDialogPanel, kFrameSmall, kFrameLong}) {
        // A set is eight pictures with consecutive numbers, so renumbering the pictures has to
        // keep each set together and in this order.
        const Pic top = Get(first), tr = Get(first + 1), right = Get(first + 2),
                  br = Get(first + 3);
        const Pic bottom = Get(first + 4), bl = Get(first + 5), left = Get(first + 6),
                  tl = Get(first + 7);
        SCOPED_TRACE("frame set from " + std::to_string(first));
        // A tile's two ends meet when it is repeated.
        EXPECT_EQ(top.Column(0), top.Column(top.w - 1));
        EXPECT_EQ(bottom.Column(0), bottom.Column(bottom.w - 1));
        EXPECT_EQ(right.Row(0), right.Row(right.h - 1));
        EXPECT_EQ(left.Row(0), left.Row(left.h - 1));
        // Corners are drawn over the tiles' overhang: they must hide it completely.
        for (const Pic* corner : {&tr, &br, &bl, &tl})
            for (int i = 0; i < corner->w * corner->h; ++i) ASSERT_NE(corner->px[i], 0);
        // Edges meet corners of the same thickness.
        EXPECT_EQ(top.h, tl.h);
        EXPECT_EQ(top.h, tr.h);
        EXPECT_EQ(bottom.h, bl.h);
        EXPECT_EQ(right.w, tr.w);
        EXPECT_EQ(left.w, bl.w);
    }
    // The continuous rails (not the field frame's bars) run into their corners unbroken.
    for (int first : {kFrameDialogPanel, kFrameSmall}) {
        const Pic top = Get(first), tr = Get(first + 1), right = Get(first + 2),
                  br = Get(first + 3);
        const Pic bottom = Get(first + 4), bl = Get(first + 5), left = Get(first + 6),
                  tl = Get(first + 7);
        SCOPED_TRACE("frame set from " + std::to_string(first));
        // Here all columns of a tile must be equal, not just its two ends, so the rail looks the
        // same wherever the tiling is cut off.
        for (int x = 1; x < top.w; ++x) EXPECT_EQ(top.Column(x), top.Column(0));
        for (int x = 1; x < bottom.w; ++x) EXPECT_EQ(bottom.Column(x), bottom.Column(0));
        for (int y = 1; y < left.h; ++y) EXPECT_EQ(left.Row(y), left.Row(0));
        for (int y = 1; y < right.h; ++y) EXPECT_EQ(right.Row(y), right.Row(0));
        // Each corner is compared along the side that faces a tile: the top-left corner's last
        // column meets the top tile, its last row the left tile. Comparing vectors compares their
        // lengths too, so thickness is covered as well.
        EXPECT_EQ(tl.Column(tl.w - 1), top.Column(0));
        EXPECT_EQ(tr.Column(0), top.Column(0));
        EXPECT_EQ(bl.Column(bl.w - 1), bottom.Column(0));
        EXPECT_EQ(br.Column(0), bottom.Column(0));
        EXPECT_EQ(tl.Row(tl.h - 1), left.Row(0));
        EXPECT_EQ(bl.Row(0), left.Row(0));
        EXPECT_EQ(tr.Row(tr.h - 1), right.Row(0));
        EXPECT_EQ(br.Row(0), right.Row(0));
    }
}

TEST(BuiltinDataTest, CellMarksLeaveTheCellColourVisible) {
    // The cell bevel covers row 0 and column 0; the cell's own colour must still show around
    // the mark, so most of each mark is transparent.
    for (int n : {kPictureRightMark, kPictureWrongMark}) {
        const Pic p = Get(n);
        int clear = 0;
        for (int i = 0; i < p.w * p.h; ++i) clear += p.px[i] == 0;
        EXPECT_GT(clear, p.w * p.h / 2) << n;
        // The loop assumes marks of at least 16 x 16, because at() does not check its range.
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(p.at(i, 0), 0) << n;
            EXPECT_EQ(p.at(0, i), 0) << n;
        }
    }
    // Round stars on the dark menu: their corners are transparent.
    for (int n : {kPictureSmallStar, kPictureLargeStar}) {
        const Pic p = Get(n);
        // Indices are never negative, so the sum is 0 only when all four corners are.
        EXPECT_EQ(p.at(0, 0) + p.at(p.w - 1, 0) + p.at(0, p.h - 1) + p.at(p.w - 1, p.h - 1), 0)
            << n;
    }
}

// The generator refuses broken art, which stops the build.
TEST(BuiltinDataTest, GeneratorRejectsBrokenArt) {
    const fs::path source = fs::path(CEREBRIX_SOURCE_DIR) / "src/graphics/data";
    // One folder a process: the plain and sanitized trees run their tests at the same time.
    const fs::path work =
        fs::temp_directory_path() / ("cerebrix_picgen_test-" + std::to_string(getpid()));
    const std::string picgen = (fs::path(CEREBRIX_BINARY_DIR) / "picgen").string();
    // Runs the generator on the work folder and returns the status of the command, 0 for success.
    // Error output is dropped because most runs here are meant to fail.
    const auto run = [&] {
        const std::string command =
            picgen + " " + work.string() + " " + (work / "out.cpp").string() + " 2>/dev/null";
        return std::system(command.c_str());
    };
    // Every case starts from a new copy of the real art, so faults do not add up and the source
    // tree is never edited. An out.cpp from an earlier run goes too.
    const auto fresh = [&] {
        fs::remove_all(work);
        fs::create_directories(work);
        for (const char* folder : {"pictures", "cursors", "icons"})
            fs::copy(source / folder, work / folder, fs::copy_options::recursive);
    };
    fresh();
    // The untouched copy must pass first. Otherwise the refusals below could come from the setup
    // and would prove nothing about the faults.
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(fs::exists(work / "out.cpp"));

    // Only the name is kept, because the edits go to the copy in the work folder.
    const fs::path star = FileNumbered("pictures", 45).filename();
    const auto edit = [&](const std::string& from, const std::string& to) {
        std::ifstream in(work / "pictures" / star);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const size_t at = s.find(from);
        // If the art no longer contains the text, this reports it and leaves the lambda with the
        // file unchanged. It does not end the test itself.
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the generator reads it.
        std::ofstream(work / "pictures" / star) << s;
    };
    // The "pixels" line is part of the searched text so that the change hits the first row of the
    // picture and not the legend above it.
    const struct {
        const char* what;
        std::string from, to;
    } faults[] = {
        {"size other than the table's", "size 7 7", "size 8 7"},
        {"unknown legend character", "\npixels\n...", "\npixels\n..?"},
        {"short row", "\npixels\n...", "\npixels\n.."},
    };
    for (const auto& fault : faults) {
        fresh();
        edit(fault.from, fault.to);
        EXPECT_NE(run(), 0) << fault.what;
    }
    fresh();
    fs::remove(work / "cursors" / FileNumbered("cursors", 8).filename());
    EXPECT_NE(run(), 0) << "missing cursor";
    fs::remove_all(work);
}

}  // namespace
