// mPasswordWindow and mPasswordDialog: fixed geometry, colours and masks; texts from the table.
#include "ui/password_window.h"

#include "files/text_table.h"

namespace {

// Builds two password windows whose layout is fixed at construction, while their captions are
// filled in at each Run. Until then the labels have null text. The windows own their labels and
// fields and pass plain pointers to AddChild. Run blocks in DoModal; the typed passwords are then
// read from the fields, which nothing here clears between runs.
constexpr int16_t kButtonCount = 2;  // OK, Cancel

// Window colours for the 256-colour palette, shared by both windows.
void SetPasswordColors(mWindow& window) {
    // Sets only the colours both windows share; each constructor adds its own title colours.
    window.colorLight = 30;
    window.colorDark = 22;
    window.colorButton = 79;
    window.colorButtonLight = 77;
    window.colorButtonDark = 33;
}

std::unique_ptr<mStatic> MakeLabel(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    auto label = std::make_unique<mStatic>();
    label->left = left;
    label->top = top;
    label->right = right;
    label->bottom = bottom;
    return label;
}

// The mask changes only what is drawn; the field's text holds the real characters.
std::unique_ptr<mEdit> MakeField(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                 char mask) {
    auto edit = std::make_unique<mEdit>(left, top, right, bottom);
    edit->maskChar = mask;
    return edit;
}

}  // namespace

// Each field starts 5 pixels below its label, and the three pairs are 40 pixels apart: labels at
// 120, 160 and 200, fields at 135, 175 and 215.
mPasswordWindow::mPasswordWindow()
    : labelCurrent(MakeLabel(60, 120, 300, 130)),
      labelNew(MakeLabel(60, 160, 300, 170)),
      labelRepeat(MakeLabel(60, 200, 300, 210)),
      editCurrent(MakeField(60, 135, 200, 150, '*')),
      editNew(MakeField(60, 175, 200, 190, '*')),
      editRepeat(MakeField(60, 215, 200, 230, '*')) {
    SetRect(50, 100, 400, 280);
    SetPasswordColors(*this);
    colorTitleBar = 53;
    colorTitleText = 108;
    // Elements are added as labels first, then fields, each group from top to bottom.
    AddChild(labelCurrent.get());
    AddChild(labelNew.get());
    AddChild(labelRepeat.get());
    AddChild(editCurrent.get());
    AddChild(editNew.get());
    AddChild(editRepeat.get());
}

ConfirmAnswer mPasswordWindow::Run() {
    title = textTable.passwordTitle;
    labelCurrent->text = textTable.currentPassword;
    labelNew->text = textTable.newPassword;
    labelRepeat->text = textTable.repeatPassword;
    // A count of 2 takes the first two confirm labels. The cast needs ConfirmAnswer to use the
    // same numbers as DoModal's results.
    return static_cast<ConfirmAnswer>(DoModal(kButtonCount, textTable.confirmLabels.data()));
}

mPasswordDialog::mPasswordDialog()
    : label(MakeLabel(160, 120, 300, 130)), edit(MakeField(160, 135, 300, 150, '#')) {
    SetRect(150, 100, 370, 180);
    SetPasswordColors(*this);
    colorTitleBar = 130;
    colorTitleText = 38;
    AddChild(label.get());
    AddChild(edit.get());
}

ConfirmAnswer mPasswordDialog::Run() {
    title = textTable.adultContent;
    label->text = textTable.currentPassword;
    return static_cast<ConfirmAnswer>(DoModal(kButtonCount, textTable.confirmLabels.data()));
}
