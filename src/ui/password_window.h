// mPasswordWindow and mPasswordDialog: the fixed windows that collect passwords.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/edit.h"
#include "ui/object.h"
#include "ui/window.h"

// Current password, new one, new one again.
class mPasswordWindow : public mWindow {
  public:
    mPasswordWindow();

    // 1 OK or Enter in a field, 2 Cancel, 0 close box or Esc. The fields keep their text.
    int16_t Run();

    std::unique_ptr<mStatic> labelCurrent;
    std::unique_ptr<mStatic> labelNew;
    std::unique_ptr<mStatic> labelRepeat;
    std::unique_ptr<mEdit> editCurrent;
    std::unique_ptr<mEdit> editNew;
    std::unique_ptr<mEdit> editRepeat;
};

// The current password only.
class mPasswordDialog : public mWindow {
  public:
    mPasswordDialog();

    int16_t Run();

    std::unique_ptr<mStatic> label;
    std::unique_ptr<mEdit> edit;
};
