// A growable list of owned strings.
#pragma once

#include <cstdint>

class mStringCollection {
  public:
    mStringCollection() = default;
    mStringCollection(const mStringCollection&) = delete;
    mStringCollection& operator=(const mStringCollection&) = delete;
    virtual ~mStringCollection();

    // Appends a copy; a null text or a failed allocation adds nothing.
    void Add(const char* text);
    int16_t Count() const { return count; }
    const char* At(int16_t index) const;
    // First string equal to text (byte-wise), or -1.
    int16_t IndexOf(const char* text) const;
    // "-" or "/" then exactly a keyword: its index, else -1.
    int16_t MatchSwitch(const char* argument) const;
    // "-" or "/", a keyword, then anything: the index, with the rest copied into `value`
    // (at most valueSize - 1 bytes); -1 and an empty value when nothing matches.
    int16_t MatchSwitchWithValue(const char* argument, char* value, int valueSize) const;

    int16_t count = 0;
    char** items = nullptr;
};
