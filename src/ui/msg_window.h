// mMsgWindow: the message box sized around a title, one line of text and its buttons.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/object.h"
#include "ui/window.h"

class mBitmap;

class mMsgWindow : public mWindow {
  public:
    // The message is element 0; an extra element (an entry field) becomes element 1 and
    // takes the focus at each showing.
    explicit mMsgWindow(mObject* extra = nullptr);

    // Centres the window on (x, y) around its contents; x or y 0 keeps that extent.
    // Returns the DoModal result.
    int16_t Show(int16_t x, int16_t y, const char* titleText, const char* text, int16_t n,
                 const char* const* labelList);
    // The icon or picture lasts for this showing only.
    int16_t ShowWithIcon(int16_t x, int16_t y, const char* titleText, const char* text, int16_t n,
                         const char* const* labelList, const uint8_t* shape);
    int16_t ShowWithPicture(int16_t x, int16_t y, const char* titleText, const char* text,
                            int16_t n, const char* const* labelList, const mBitmap* bitmap);

    std::unique_ptr<mStatic> message;
};
