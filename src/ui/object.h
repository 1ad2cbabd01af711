// The element classes: the mObject base, mStatic text, mImage picture and mObjectList.
#pragma once

#include <cstdint>
#include <vector>

class mBitmap;

// Base of every element a window holds; all operations do nothing here.
class mObject {
  public:
    mObject() = default;
    virtual ~mObject() = default;

    virtual void Prepare() {}
    virtual void Finish() {}
    virtual void FocusIn() {}
    virtual void FocusOut() {}
    virtual void Draw() {}
    virtual void Poll() {}

    int16_t left = 10;
    int16_t top = 10;
    int16_t right = 100;
    int16_t bottom = 100;
    uint8_t acceptRequest = 0;  // asks the window to end with result 1
    uint8_t cancelRequest = 0;  // asks the window to end with result 0
    uint8_t focusable = 1;
    uint8_t focused = 0;
};

// One line of text; drawing fits the rectangle to the text.
class mStatic : public mObject {
  public:
    mStatic();
    void Draw() override;

    const char* text = nullptr;  // not owned
    int16_t font = 0;
    int16_t size = 1;
    int16_t textColor = 16;
};

// A picture drawn at (left, top); Prepare fits the rectangle to it.
class mImage : public mObject {
  public:
    explicit mImage(const mBitmap* picture);
    void Prepare() override;
    void Draw() override;

    const mBitmap* bitmap;  // not owned, may be null
};

// The elements of a window, in the order they were added; the elements are not owned.
class mObjectList {
  public:
    // A null element is ignored; the same element may be added twice.
    void Add(mObject* element);
    int16_t Count() const { return static_cast<int16_t>(items.size()); }
    mObject* operator[](int16_t i) const { return items[i]; }

    std::vector<mObject*> items;
};
