// A growable list of owned strings, grown by one entry per string.
#include "shell/string_collection.h"

#include <algorithm>
#include <cstring>
#include <new>

// Holds an array of exactly `count` pointers, each to its own heap copy of a string, and looks
// keywords up by their place in it. Add swaps in an array one slot longer; the lookups scan from
// index 0 and return the first match, so the order of the Add calls fixes the indexes and which of
// two overlapping keywords wins. What At returns belongs to the collection and dies with it.
mStringCollection::~mStringCollection() {
    for (int16_t i = 0; i < count; ++i) delete[] items[i];
    delete[] items;
}

void mStringCollection::Add(const char* text) {
    if (!text) return;
    // Both allocations come before any change to the object, so a failure of either leaves the
    // list as it was.
    char** grown = new (std::nothrow) char*[count + 1];
    if (!grown) return;
    const std::size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (!copy) {
        delete[] grown;
        return;
    }
    std::memcpy(copy, text, length + 1);
    for (int16_t i = 0; i < count; ++i) grown[i] = items[i];
    grown[count] = copy;
    // Frees only the old pointer array; the strings themselves now hang on `grown`.
    delete[] items;
    items = grown;
    ++count;
}

const char* mStringCollection::At(int16_t index) const {
    return index >= 0 && index < count ? items[index] : nullptr;
}

int16_t mStringCollection::IndexOf(const char* text) const {
    if (!text) return -1;
    for (int16_t i = 0; i < count; ++i) {
        if (std::strcmp(items[i], text) == 0) return i;
    }
    return -1;
}

namespace {
bool IsSwitchChar(char c) {
    return c == '-' || c == '/';
}
}  // namespace

int16_t mStringCollection::MatchSwitch(const char* argument) const {
    if (!argument || !IsSwitchChar(argument[0])) return -1;
    return IndexOf(argument + 1);
}

int16_t mStringCollection::MatchSwitchWithValue(const char* argument, char* value,
                                                int valueSize) const {
    if (!argument || !value || valueSize < 1) return -1;
    for (int16_t i = 0; i < count; ++i) {
        const std::size_t length = std::strlen(items[i]);
        // Only the start has to match: with a keyword "c", "-cMY.CFG" gives the value "MY.CFG",
        // but "-cat" would match as well, with "at".
        if (IsSwitchChar(argument[0]) && std::strncmp(argument + 1, items[i], length) == 0) {
            const char* rest = argument + 1 + length;
            const std::size_t restLength =
                std::min(std::strlen(rest), static_cast<std::size_t>(valueSize - 1));
            std::memcpy(value, rest, restLength);
            value[restLength] = '\0';
            return i;
        }
    }
    value[0] = '\0';
    return -1;
}
