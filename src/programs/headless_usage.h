// What cerebrix-headless --help prints before the program's own help.
#pragma once

#include <string_view>

#include "shell/usage_table.h"

// Holds the wording of a command's help as compile-time constants: a synopsis, a description, and
// tables of options, script commands and exit statuses. Nothing here parses or checks input, so
// defaults quoted in the text, such as the start time 2003-02-01 12:00:00, have to be changed
// together with the code that applies them.
inline constexpr std::string_view kHeadlessSynopsis =
    "[--script FILE] [--shots DIR] [--time \"YYYY-MM-DD HH:MM:SS\"] [--] [program arguments]";
inline constexpr std::string_view kHeadlessDescription =
    "Runs the game in the current folder on an in-memory machine whose virtual clock advances "
    "only by the program's own delays, driven by a script of one command a line (blank lines "
    "and lines starting with # are skipped). Each command takes effect at the program's next "
    "mouse or keyboard poll; the program then makes at least two more mouse polls before the "
    "next one applies. When the script ends, the window is closed.";

// The argument keeps its leading space, so option and argument can be joined directly as "--script
// FILE". An option without an argument, such as --, has an empty second string.
inline constexpr UsageEntry kHeadlessOptions[] = {
    {"--script", " FILE", "Read the script from FILE (standard input unless given)."},
    {"--shots", " DIR",
     "Write the shots into DIR, made when missing (the current folder unless "
     "given)."},
    {"--time", " TIME",
     "Start the virtual clock at TIME, \"YYYY-MM-DD HH:MM:SS\" "
     "(2003-02-01 12:00:00 unless given)."},
    {"--", "", "Every argument after it is the program's own."},
};

// Operands stand in the first string here and the second stays empty, unlike in the options.
inline constexpr UsageEntry kHeadlessCommands[] = {
    {"move X Y", "", "The pointer goes to screen pixel (X, Y)."},
    {"down B, up B", "", "Button B (left, right, middle) goes down, up."},
    {"click X Y [B]", "", "Move, down, up (B is left unless given)."},
    {"key K", "",
     "One key: esc, enter, backspace, tab, space, home, end, left, right, up, down, delete, "
     "insert, pgup, pgdn, f1..f12, or a 16-bit BIOS code such as 0x011B."},
    {"type TEXT", "", "The rest of the line as typed characters (UTF-8, sent as code page 866)."},
    {"alt down, alt up", "", "Hold or release Alt."},
    {"wait MS", "", "The program runs on for MS milliseconds of virtual time."},
    {"shot NAME.png", "",
     "The screen as shown now, cursor included, as an 8-bit paletted PNG in the shots folder: "
     "each pixel value is the colour index."},
    {"quit", "", "The window is closed."},
};

// Statuses 2 and 3 lie outside the program's own 0, 1 and 255, so a caller can tell them apart.
inline constexpr UsageEntry kHeadlessExitStatuses[] = {
    {"0, 1, 255", "", "The program's own, listed below."},
    {"2", "", "A bad script or argument (with the line number and the reason)."},
    {"3", "", "Ten minutes of virtual time passed without input."},
};
