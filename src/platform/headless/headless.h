// In-process control of the headless machine: reset, scripted input, shots, pixel reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace headless {

// Thrown by a quit request (the `quit` command, or the end of a loaded script)
// while Setup::throwOnQuit is set, or when the program registered no handler.
// Lets a test unwind out of any modal loop.
struct QuitRequested {};

// Thrown when ten minutes of virtual time pass without a script command applied.
struct TimedOut {};

struct Setup {
    platform::Adapter adapter = platform::Adapter::Vesa;
    platform::LocalTime start{2003, 2, 1, 12, 0, 0};
    bool mouse = true;  // false: no mouse driver answers
    // True: a quit request throws QuitRequested instead of calling the program's handler.
    bool throwOnQuit = true;
    // True: once a loaded script has been played to its end, the next poll requests quit.
    bool quitAtScriptEnd = true;
};

// Closes the mode, empties the script, key queue and buttons, puts the pointer and the
// program's modelled position at (0, 0), sets the clock to `start` and zeroes the counters.
// The quit handler the program registered is kept.
void Reset(const Setup& setup = {});

struct ScriptError {
    int line = 0;  // 1-based, counted in the text given
    std::string reason;
};
// Checks the whole text and, when it is valid, appends its commands to the script.
// Each command applies at the program's next mouse or keyboard poll; the next one waits
// until the program has read the buttons (the read that sees a button change) and made two
// more mouse polls after that read, so a pass that sees one change never sees the next. A
// program blocked in ReadKey, or one that polls only the keyboard for a second of virtual
// time, lets the next command through.
std::optional<ScriptError> LoadScript(std::string_view text);
// Every loaded command has been applied.
bool ScriptDone();

// Folder that `shot NAME.png` writes into ("." at reset).
void SetShotsDir(const std::string& dir);
// Writes the framebuffer as shown now as an 8-bit paletted PNG (pixel value = colour
// index, palette = the colours shown). False when no mode is open or the file fails.
bool WriteShot(const std::string& path);

// Colour index of a framebuffer pixel; 0 outside the mode or while closed.
uint8_t PixelAt(int x, int y);

// Where the scripted pointer is, and where the program's cursor is modelled to be.
struct Point {
    int x = 0, y = 0;
};
Point Pointer();
Point ModelledCursor();

// A mouse button that goes down (`down`) or up at virtual time `atMs`, as a real machine's
// input comes, rather than at a poll as a script command does: a pass wait that spans it ends
// there. Buttons given for one time come as a real mouse's would (a press and release together
// are seen as two polls). For tests of the pass clock; scripts keep their poll rule.
void ButtonAt(int64_t atMs, int bit, bool down);

long MousePolls();     // MouseButtons and MouseMotion calls since reset
long KeyboardPolls();  // KeyWaiting, ReadKey and AltHeld calls since reset
int64_t VirtualMs();   // virtual milliseconds since reset

}  // namespace headless
