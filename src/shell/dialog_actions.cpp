// The main menu's table of dialog actions: the full-screen pages reached from its items.
#include "dialogs/about_box.h"
#include "dialogs/color_options_dialog.h"
#include "dialogs/field_size_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/passwords_dialog.h"
#include "shell/main_menu.h"

std::array<DialogAction, kMainMenuItemCount> dialogActions = [] {
    std::array<DialogAction, kMainMenuItemCount> table{};
    table[kMenuGameOptions] = OptionsDialog;
    table[kMenuColorOptions] = ColorOptionsDialog;
    table[kMenuAbout] = AboutBox;
    table[kMenuSize] = FieldSizeDialog;
    table[kMenuPasswords] = PasswordsDialog;
    return table;
}();
