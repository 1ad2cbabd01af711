// A sheet of every glyph of the built-in fonts, drawn on 1280 x 1024 for the golden pictures.
#pragma once

#include <filesystem>

// Writes font_sheet.png into dir.
void DrawFontSheet(const std::filesystem::path& dir);
