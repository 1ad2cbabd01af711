// mPasswordWindow and mPasswordDialog: the fixed windows that collect passwords.
#pragma once

#include <cstdint>
#include <memory>

#include "files/text_table.h"
#include "ui/edit.h"
#include "ui/object.h"
#include "ui/window.h"

// Current password, new one, new one again.
class mPasswordWindow : public mWindow {
  public:
    mPasswordWindow();

    // Ok also for Enter in a field, Closed also for Escape. The fields keep their text.
    ConfirmAnswer Run();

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

    ConfirmAnswer Run();

    std::unique_ptr<mStatic> label;
    std::unique_ptr<mEdit> edit;
};
