// mMsgWindow: sizing around its texts, the extra entry field and the one-showing corner picture.
#include "ui/msg_window.h"

#include <gtest/gtest.h>

#include <cstring>

#include "graphics/bitmap.h"
#include "ui/edit.h"
#include "ui/message_windows.h"
#include "window_test_support.h"

namespace {

// Shows message windows under scripted input and checks their size, position, result and extra
// contents. A script has to be loaded before the Show call, which keeps control until a key ends
// the window; the layout can still be read from the window's fields afterwards. Button n uses
// label n, so the first entry belongs to no button.
const char* const kLabels[] = {"", "OK", "Cancel", "No"};

class MsgWindowTest : public window_test::ScreenTest {};

TEST_F(MsgWindowTest, ShowSizesAndCentresTheWindowAroundItsText) {
    mMsgWindow window;
    Play("key esc\n");
    // The 28 characters take 224 pixels, and 12 for the margins make the window 236 wide: 320 -
    // 118 = 202 on the left, 438 on the right. Two buttons share the 224, which gives the pitch of
    // 112. Esc answers 0.
    EXPECT_EQ(window.Show(320, 240, "Test", "Do you want to quit program?", 2, kLabels), 0);
    EXPECT_EQ(window.titleWidth, 32);
    EXPECT_EQ(window.textWidth, 224);
    EXPECT_EQ(window.left, 202);
    EXPECT_EQ(window.right, 438);
    EXPECT_EQ(window.buttonPitch, 112);
    EXPECT_EQ(window.top, 211);
    EXPECT_EQ(window.bottom, 269);
    EXPECT_EQ(window.message->left, 208);
    EXPECT_EQ(window.message->top, 235);
    // Buttons spread over the content: "OK" centred at 202 + 56.
    EXPECT_EQ((window.buttonAreas.GetLeft(1) + window.buttonAreas.GetRight(1)) / 2, 258);
}

TEST_F(MsgWindowTest, WidthIsTheWidestOfTitleTextAndButtons) {
    struct Case {
        const char* title;
        const char* text;
        int16_t n;
        int width;  // right - left
    } cases[] = {
        {"A long title here", "Short", 1, 136 + 32 + 12},  // title + 32
        {"T", "Four", 3, 52 * 3 + 12},                     // three buttons at pitch 52
        {"Title", "Eight ch", 0, 5 * 8 + 32 + 12},         // no buttons at all
    };
    // The title's extra 32 counts before the widths are compared: in the last row 40 + 32 = 72
    // beats the 64 of the longer text. The 12 for the margins is added to the winner.
    for (const Case& c : cases) {
        mMsgWindow window;
        Play("key esc\n");
        window.Show(320, 240, c.title, c.text, c.n, kLabels);
        EXPECT_EQ(window.right - window.left, c.width) << c.title;
    }
}

TEST_F(MsgWindowTest, ZeroPositionKeepsTheRectangleAndTheFieldTakesTheKeys) {
    // The file-name window as start-up places it.
    constexpr Rect r = kFileNameWindowRect, e = kFileNameEditRect;
    mEdit edit(e.left, e.top, e.right, e.bottom);
    mMsgWindow window(&edit);
    // The rectangle has to be set before Show, because position 0, 0 makes Show keep what is
    // there.
    PlaceAsFileNameWindow(window);
    edit.SetText("");
    // The field has the focus from the start; the window leaves Enter to it.
    Play("type game1\nwait 200\nkey enter\n");
    // Enter pressed in the field gives the same answer as the first button.
    EXPECT_EQ(window.Show(0, 0, "Save map", "Type file name:", 2, kLabels), 1);
    EXPECT_STREQ(edit.text, "game1");
    EXPECT_EQ(window.left, r.left);
    EXPECT_EQ(window.top, r.top);
    EXPECT_EQ(window.right, r.right);
    EXPECT_EQ(window.bottom, r.bottom);
    EXPECT_EQ(window.focus, 1);
}

TEST_F(MsgWindowTest, CornerPictureAndIconLastOneShowing) {
    mBitmap picture(16, 16);
    // No pixel has the value 255, so the whole square is drawn in colour 4.
    picture.transparent = 255;
    for (auto& column : picture.columns) column.assign(16, 4);
    uint8_t icon[128] = {};
    mMsgWindow window;

    // The pointer is parked far from the centred window so that the cursor can't cover the pixel
    // read below.
    Play("move 600 400\nshot with_picture.png\nkey esc\n");
    window.ShowWithPicture(320, 240, "Test", "Text", 1, kLabels, &picture);
    EXPECT_EQ(Shot("with_picture.png").At(window.left + 5, window.top + 5), 4);
    // The same window is shown again below, so a pointer left here would bring the picture back.
    EXPECT_EQ(window.picture, nullptr);

    Play("move 600 400\nshot without_picture.png\nkey esc\n");
    window.Show(320, 240, "Test", "Text", 1, kLabels);
    EXPECT_NE(Shot("without_picture.png").At(window.left + 5, window.top + 5), 4);

    Play("key esc\n");
    window.ShowWithIcon(320, 240, "Test", "Text", 1, kLabels, icon);
    EXPECT_EQ(window.icon, nullptr);
}

}  // namespace
