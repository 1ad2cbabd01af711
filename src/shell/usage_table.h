// The switches, environment variables, files and exit statuses that --help and the manual show.
#pragma once

#include <string_view>

// Fixed text rows for the usage output, grouped in one table per section and shown by
// PrintUsageSection in table order. The Windows help takes some rows by index and replaces the
// text of others by name, so moving or renaming a row here can change what it prints. The views
// point at string literals, which live as long as the program, so rows can be copied freely.
struct UsageEntry {
    std::string_view name;
    std::string_view argument;  // the value written after the name, empty for none
    std::string_view text;
};

// Set into the middle of a sentence by PrintHelp, after the version and a comma and before a full
// stop, hence the small first letter and no stop of its own.
inline constexpr std::string_view kUsageSummary = "a picture-logic puzzle game";
// Said once above the switches: the original ones are written either way.
inline constexpr std::string_view kUsageSwitchNote =
    "Each one-dash switch may also begin with \"/\"; a switch the program does not know is "
    "ignored, and a later switch overrides an earlier one.";

// Name and argument are printed with nothing between them, so "-c" and "FILE" appear as "-cFILE".
// The Windows help looks up "--home" by its exact name to replace the text; under another name the
// row would keep its $XDG_DATA_HOME wording there, and no error would tell.
inline constexpr UsageEntry kUsageSwitches[] = {
    {"-640x400", "", "Screen mode 640 x 400 (on a VESA card)."},
    {"-800", "", "Screen mode 800 x 600 (on a VESA card)."},
    {"-1024", "", "Screen mode 1024 x 768 (on a VESA card)."},
    {"-1280", "", "Screen mode 1280 x 1024 (on a VESA card)."},
    {"-vga", "", "Screen mode 320 x 200 with 256 colours (on a VGA or VESA card)."},
    {"-old", "", "The old main-menu look and the short highlight."},
    {"-small", "",
     "A 3 x 3 field; the default size from the configuration replaces it at start-up."},
    {"-c", "FILE", "Read and write the configuration FILE instead of DEFAULT.CFG."},
    {"-fair", "",
     "New random fields are drawn again until line logic alone solves one, for at most a "
     "quarter of a second; after that the last one drawn is played."},
    {"--home", "",
     "Keep every file in $XDG_DATA_HOME/cerebrix, made when missing, instead of the current "
     "folder."},
    {"--help", "", "Print the switches, the environment variables and the files, and exit."},
    {"--version", "", "Print the version and exit."},
};

// The Windows help copies rows 0, 1 and 5 by position and puts its own in place of rows 2 to 4. A
// static_assert there checks the names of the three it takes, so inserting or moving a row before
// them stops that build until the indexes are adjusted.
inline constexpr UsageEntry kUsageEnvironment[] = {
    {"CEREBRIX_ADAPTER", "", "The display card the program finds: vesa (the default), vga or ega."},
    {"CEREBRIX_NO_MOUSE", "", "Set to 1, the program finds no mouse (and ends with status 1)."},
    {"XDG_DATA_HOME", "",
     "With --home, the folder that holds the cerebrix folder; ~/.local/share when unset or not "
     "an absolute path."},
    {"HOME", "", "With --home and no XDG_DATA_HOME, the home folder."},
    {"LC_ALL, LC_MESSAGES, LANG", "",
     "With --home, when DEFAULT.CFG does not exist yet: the first of them that is set gives the "
     "language, Russian for ru (ru_RU.UTF-8 and the like), English for any other; DEFAULT.CFG "
     "is then written with it."},
    {"SDL_VIDEODRIVER", "",
     "The window's video driver; only when it is set does SDL's offscreen or dummy driver count "
     "as a display."},
};

// The Windows help has a note of its own naming %APPDATA%, so a change of wording here has to be
// repeated there.
inline constexpr std::string_view kUsageFilesNote =
    "All in the current folder, or with --home in $XDG_DATA_HOME/cerebrix:";

// "*.map" is matched by its exact name in the Windows help, which replaces its text. The
// ".starter-maps" row repeats the value of kOfferedMapsList by hand, so the two must be changed
// together.
inline constexpr UsageEntry kUsageFiles[] = {
    {"DEFAULT.CFG", "",
     "The settings (another name with -c), written when a dialog applies them, when a run "
     "first names its autosave, and with --home at the first start."},
    {"*.asv", "", "The autosave: the game last left unfinished, eight random letters as its name."},
    {"*.map", "",
     "Maps drawn in the editor, and with --home the starter maps of share/cerebrix/maps, copied "
     "at the first start."},
    {".starter-maps", "",
     "With --home, the starter maps already copied once, so that a deleted one stays deleted."},
    {"*.sav", "", "Saved games."},
    {"*.non, *.txt", "",
     "Puzzles kept as text that Load starts as a fresh game: nonogram files, and one-line "
     "descriptions such as 10x10:2/1.1/... (columns, then rows)."},
    {"abp.req, zyp.set, password.xxx", "", "The password that guards the reward picture."},
    {"error.log", "", "Internal failures, appended."},
};

// The statuses are plain text, not tied to the code that returns them: StartUp's 1 for missing
// graphics or mouse, for example, is a constant of its own in startup.cpp. A new status needs a
// row here by hand.
inline constexpr UsageEntry kUsageExitStatuses[] = {
    {"0", "",
     "A normal end, also when the window is closed, the display goes away or a hang-up, "
     "terminate or interrupt signal comes (an unfinished game is autosaved first), and after "
     "--help or --version."},
    {"1", "",
     "No display, no mouse, an operating system older than version 3, a data folder that "
     "cannot be made, or one of the ends above while an unfinished game could not be "
     "autosaved (said on standard error and in error.log)."},
    {"2", "", "CEREBRIX_ADAPTER is not vesa, vga or ega."},
    {"255", "", "No memory for a puzzle field."},
};
