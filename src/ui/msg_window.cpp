// mMsgWindow: sizing the message box around its texts and buttons, then the modal loop.
#include "ui/msg_window.h"

#include "graphics/graph.h"

namespace {

// Fits the window to its contents before each modal run. Show measures title, text and buttons,
// derives the rectangle from the widest of them, places the message inside it and hands over to
// DoModal. ShowWithIcon and ShowWithPicture only set a field that Show clears again when the
// window closes.
constexpr int16_t kSideSpare = 6;    // pixels beside the content on each side
constexpr int16_t kTitleSpare = 32;  // the title needs room for the corner picture and close box
constexpr int16_t kBodyHeight = 43;  // the window is the title bar plus this, less one
constexpr int16_t kTextBelowTitle = 8;

}  // namespace

mMsgWindow::mMsgWindow(mObject* extra) : message(std::make_unique<mStatic>()) {
    AddChild(message.get());
    if (extra != nullptr) {
        AddChild(extra);
        focus = 1;
    }
}

int16_t mMsgWindow::Show(int16_t x, int16_t y, const char* titleText, const char* text, int16_t n,
                         const char* const* labelList) {
    buttonCount = n;
    labels = labelList;
    title = titleText;
    // textwidth measures in the current style, so the style is set before the title and text are
    // measured.
    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyCentre, kJustifyTop);
    buttonPitch = 0;

    titleWidth = textwidth(title);
    textWidth = textwidth(text);
    const int16_t buttonsWidth = WidestLabelPitch(n, labelList) * n;
    int16_t contentWidth =
        titleWidth + kTitleSpare > textWidth ? titleWidth + kTitleSpare : textWidth;
    if (buttonsWidth > contentWidth) contentWidth = buttonsWidth;

    // With content 150 wide and x 320, left is 320 - 6 - 75 = 239 and right is 320 + 75 + 6 = 401.
    if (x != 0) {
        left = x - kSideSpare - contentWidth / 2;
        right = x + contentWidth / 2 + kSideSpare;
    }
    // The test also keeps a window without buttons from dividing by zero; its pitch stays 0.
    if (n > 0) buttonPitch = contentWidth / n;
    // Halving drops an odd pixel: a title height of 20 gives 63 / 2 = 31, so bottom - top is 62.
    const int16_t halfHeight = (titleHeight + kBodyHeight) / 2;
    if (y != 0) {
        top = y - halfHeight;
        bottom = y + halfHeight;
    }

    message->text = text;
    message->textColor = colorText;
    // Placed from the window's final left and top, which may be the ones kept from before when x
    // or y is 0.
    message->left = left + kSideSpare;
    message->top = top + titleHeight + kTextBelowTitle;

    const int16_t result = DoModal(n, labelList);
    picture = nullptr;
    icon = nullptr;
    return result;
}

int16_t mMsgWindow::ShowWithIcon(int16_t x, int16_t y, const char* titleText, const char* text,
                                 int16_t n, const char* const* labelList, const uint8_t* shape) {
    icon = shape;
    return Show(x, y, titleText, text, n, labelList);
}

int16_t mMsgWindow::ShowWithPicture(int16_t x, int16_t y, const char* titleText, const char* text,
                                    int16_t n, const char* const* labelList,
                                    const mBitmap* bitmap) {
    picture = bitmap;
    return Show(x, y, titleText, text, n, labelList);
}
