// The toolkit's windows drawn over a backdrop for the golden pictures: each writes its shots into
// dir.
#pragma once

#include <filesystem>

namespace window_scenes {

using Dir = std::filesystem::path;

void MessageWindow(const Dir& dir);    // window_message.png
void FileNameWindow(const Dir& dir);   // window_file_name.png
void PasswordWindows(const Dir& dir);  // window_password.png, window_password_dialog.png
void MainMenuPopup(const Dir& dir);    // window_popup_menu.png

}  // namespace window_scenes
