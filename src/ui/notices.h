// Notices and questions in the general message window at the screen centre.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "files/text_table.h"

class mBitmap;

// The first `buttons` labels of the list (none: only the close box) and a message icon
// (kIconInfo...); the answer is the place of the label chosen.
int16_t ShowAtCentre(const char* title, const char* text, int16_t buttons,
                     const char* const* labels, int icon);

template <typename Answer, size_t N>
Answer AskAtCentre(const char* title, const char* text, int16_t buttons,
                   const std::array<const char*, N>& labels, int icon) {
    return static_cast<Answer>(ShowAtCentre(title, text, buttons, labels.data(), icon));
}

// Buttons from the confirm list ("OK", "Cancel", "No").
ConfirmAnswer Confirm(const char* title, const char* text, int16_t buttons, int icon);
// One "OK" button.
void Notice(const char* title, const char* text, int icon);
// One "OK" button and a picture in the corner instead of an icon.
void NoticeWithPicture(const char* title, const char* text, const mBitmap* picture);
// The message of a failed "Save", also shown when the autosave or the password store could not
// be written.
void SaveErrorNotice();
