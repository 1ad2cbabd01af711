// Draws every built-in picture, cursor shape and icon, enlarged, into one PNG for looking at.
//
// usage: contact_sheet OUTPUT.png
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/builtin_data.h"
#include "platform/platform.h"

namespace {

// Lays the built-in pictures out in rows on one sheet of palette numbers, then writes the sheet as
// an RGB PNG. Main places the numbered pictures first, below them a band of cursors, and below
// that the icons with sample frames to their right. Shapes pass through DecodeShape and frames
// through FramePicture, so that Sheet::Picture gets plain bytes, one per pixel, in each case. The
// palette is applied only in Write, after all drawing is done.
constexpr int kSheetWidth = 1280;
constexpr int kSheetHeight = 1000;
constexpr int kPictureScale = 3;
constexpr int kShapeScale = 4;
constexpr int kGap = 8;
constexpr uint8_t kSheetColor = 19;

// Backdrop of each picture: the colour of the screen it is drawn on.
uint8_t Backdrop(int number) {
    switch (number) {
        case 2:
            return 27;  // speckled results strip
        case 8:
        case 9:
        case 37:
            return 205;  // game-screen background
        case 4:          // a white cell
        case 5:
        case 10:  // About panel
        case 36:
        case 41:
            return 15;
        case 6:
            return 1;  // a set check box
        case 7:
            return 4;  // a clear check box
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
            return 247;
        case 42:
        case 43:
        case 44:
            return 7;  // message window
        default:
            // 20 to 35 are the other two frame sets of eight pieces that main assembles from 20
            // and 28; 12 to 19 above are the first.
            return number >= 20 && number <= 35 ? 205 : 0;
    }
}

// One string for each digit: fifteen cells, three to a row and five rows from the top, where '1'
// is a filled cell.
const std::array<const char*, 10> kDigits = {
    "111101101101111", "010110010010111", "110001010100111", "110001010001110", "101101111001001",
    "111100110001110", "011100111101111", "111001010010010", "111101111101111", "111101111001110"};

class Sheet {
  public:
    Sheet() : pixels_(kSheetWidth * kSheetHeight, kSheetColor) {}

    void Set(int x, int y, uint8_t c) {
        // Fill, and through it Number and Picture, draws by way of Set, so whatever falls off the
        // sheet is dropped here instead of being written outside pixels_.
        if (x >= 0 && y >= 0 && x < kSheetWidth && y < kSheetHeight)
            pixels_[y * kSheetWidth + x] = c;
    }
    void Fill(int x, int y, int w, int h, uint8_t c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) Set(x + i, y + j, c);
    }
    void Number(int x, int y, int n) {
        const std::string text = std::to_string(n);
        for (char ch : text) {
            const char* glyph = kDigits[ch - '0'];
            // Cell k is in column k % 3 and row k / 3, two pixels square: cell 7 is column 1, row
            // 2, drawn at x + 2, y + 4. A digit is thus 6 wide and 10 high, and the step of 8
            // leaves a gap of 2. A negative n has no glyph for its sign.
            for (int k = 0; k < 15; ++k)
                if (glyph[k] == '1') Fill(x + (k % 3) * 2, y + (k / 3) * 2, 2, 2, 30);
            x += 8;
        }
    }
    // Draws a w x h picture of colour indices (0 transparent) at scale s over `backdrop`.
    void Picture(int x, int y, int w, int h, const uint8_t* px, int s, uint8_t backdrop) {
        // The backdrop goes 2 pixels beyond the picture on every side and shows through where a
        // pixel is 0.
        Fill(x - 2, y - 2, w * s + 4, h * s + 4, backdrop);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (px[r * w + c] != 0) Fill(x + c * s, y + r * s, s, s, px[r * w + c]);
    }
    bool Write(const char* path) const {
        FILE* file = std::fopen(path, "wb");
        if (!file) return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // libpng reports an error by jumping back to this point, so a failure in any of the calls
        // below ends in this branch.
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(file);
            return false;
        }
        png_init_io(png, file);
        png_set_IHDR(png, info, kSheetWidth, kSheetHeight, 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const platform::Rgb* palette = platform::Vga256Palette();
        std::vector<uint8_t> row(kSheetWidth * 3);
        for (int y = 0; y < kSheetHeight; ++y) {
            for (int x = 0; x < kSheetWidth; ++x) {
                const platform::Rgb rgb = palette[pixels_[y * kSheetWidth + x]];
                row[x * 3] = rgb.r;
                row[x * 3 + 1] = rgb.g;
                row[x * 3 + 2] = rgb.b;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        // Buffered data may reach the disk only when the file is closed, so a full disk can first
        // show up here.
        return std::fclose(file) == 0;
    }

  private:
    std::vector<uint8_t> pixels_;
};

// Unpacks the 4-bit band form into 16 x 16 colour numbers.
std::array<uint8_t, 256> DecodeShape(const uint8_t* shape) {
    std::array<uint8_t, 256> px{};
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            // A band is four rows high and has one 16-bit word, low byte first, for each of its 16
            // columns. Row 6, column 3 is in band 1: word 16 + 3 = 19, bytes 38 and 39.
            const int word = (row / 4) * 16 + col;
            const uint16_t bits =
                static_cast<uint16_t>(shape[2 * word] | (shape[2 * word + 1] << 8));
            // Within a word the lowest four bits are the band's top row. Row 6 is the third row of
            // its band, so its colour is found by shifting 8 bits.
            px[row * 16 + col] = (bits >> (4 * (row % 4))) & 0xF;
        }
    }
    return px;
}

// One of the built-in frame sets around a w x h area, assembled the way the toolkit tiles it.
std::vector<uint8_t> FramePicture(int first, int w, int h, uint8_t fill) {
    std::vector<uint8_t> px(w * h, fill);
    const auto piece = [&](int k, int left, int top) {
        // Picture data starts with a byte for the width and one for the height; the pixels follow
        // row by row.
        const uint8_t* data = PictureData(first + k);
        for (int r = 0; r < data[1]; ++r)
            for (int c = 0; c < data[0]; ++c) {
                const uint8_t v = data[2 + r * data[0] + c];
                if (v != 0 && left + c >= 0 && left + c < w && top + r >= 0 && top + r < h)
                    px[(top + r) * w + left + c] = v;
            }
    };
    const auto pw = [&](int k) { return static_cast<int>(PictureData(first + k)[0]); };
    const auto ph = [&](int k) { return static_cast<int>(PictureData(first + k)[1]); };
    const int right = w, bottom = h;
    // The pieces go clockwise: top edge, top right corner, right edge and so on, with the top left
    // corner last. An edge's tiles may run into the corner they are heading for, because that
    // corner is drawn afterwards and covers them. Changing the order would leave tile ends on top
    // of the corners.
    for (int x = pw(7); x < right - pw(0); x += pw(0)) piece(0, x, 0);
    piece(1, right - pw(1), 0);
    for (int y = ph(1); y < bottom - ph(2); y += ph(2)) piece(2, right - pw(2), y);
    piece(3, right - pw(3), bottom - ph(3));
    for (int x = right - pw(3) - pw(4); x > 0; x -= pw(4)) piece(4, x, bottom - ph(4));
    piece(5, 0, bottom - ph(5));
    for (int y = bottom - ph(5) - ph(6); y > 0; y -= ph(6)) piece(6, 0, y);
    piece(7, 0, 0);
    return px;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact_sheet OUTPUT.png\n");
        return 2;
    }
    Sheet sheet;
    int x = kGap, y = kGap + 12, rowHeight = 0;
    for (int n = 1; n <= kBuiltinPictureCount; ++n) {
        const uint8_t* data = PictureData(n);
        const int w = data[0], h = data[1];
        // A picture must fit with its gap: at x = 1160 one 40 wide needs 1160 + 120 + 8 = 1288,
        // more than 1280, so it starts a new row below the tallest picture of this one.
        if (x + w * kPictureScale + kGap > kSheetWidth) {
            x = kGap;
            y += rowHeight + kGap + 12;
            rowHeight = 0;
        }
        sheet.Number(x, y - 12, n);
        sheet.Picture(x, y, w, h, data + 2, kPictureScale, Backdrop(n));
        x += w * kPictureScale + 2 * kGap;
        rowHeight = std::max(rowHeight, h * kPictureScale);
    }
    // Cursors, then icons, each on a dark and on a light backdrop.
    y += rowHeight + 2 * kGap + 12;
    const auto shapeRow = [&](int count, const uint8_t* (*shapeData)(int), int top) {
        int left = kGap;
        for (int id = 0; id < count; ++id) {
            const std::array<uint8_t, 256> px = DecodeShape(shapeData(id));
            sheet.Number(left, top - 12, id);
            sheet.Picture(left, top, 16, 16, px.data(), kShapeScale, 0);
            sheet.Picture(left, top + 16 * kShapeScale + kGap, 16, 16, px.data(), kShapeScale, 15);
            left += 16 * kShapeScale + 2 * kGap;
        }
        return left;
    };
    shapeRow(kBuiltinCursorCount, CursorShapeData, y);
    // Steps over both copies of the cursors, each 64 high with a gap of 8, and leaves 12 pixels
    // for the next row's numbers: 144 + 16 + 12 = 172.
    y += 2 * (16 * kShapeScale + kGap) + 2 * kGap + 12;
    const int iconsEnd = shapeRow(kBuiltinIconCount, IconShapeData, y);
    // The three frame sets at a few lengths, to show that the tiles join.
    int left = iconsEnd + kGap;
    for (const auto& [first, fill] : {std::pair{12, 247}, std::pair{20, 205}, std::pair{28, 29}}) {
        int top = y;
        for (const auto& [w, h] : {std::pair{33, 21}, std::pair{47, 30}}) {
            const std::vector<uint8_t> px = FramePicture(first, w, h, static_cast<uint8_t>(fill));
            sheet.Picture(left, top, w, h, px.data(), kPictureScale, 0);
            top += h * kPictureScale + kGap;
        }
        // 47 is the wider of the two sample widths, so the next set clears both.
        left += 47 * kPictureScale + 2 * kGap;
    }
    if (!sheet.Write(argv[1])) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
