// The machine under the program: display, mouse driver, keyboard, clock, OS version, quit.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// ---- Display -------------------------------------------------------------

enum class Adapter { Vesa, Vga, Ega };

// What detection finds; taken from CEREBRIX_ADAPTER (vesa, vga, ega; default vesa).
Adapter DetectedAdapter();

// Opens a mode of the given size and colour count (16 or 256). False when the
// machine cannot show it (an EGA has no 256-colour mode, a VGA no VESA mode, no
// display at all).
bool OpenMode(int width, int height, int colors);
// Back to text mode; the framebuffer is gone.
void CloseMode();
bool ModeOpen();

// One byte per pixel, row after row, Stride() bytes a row; null while closed.
uint8_t* Framebuffer();
int Width();
int Height();
int Stride();
int Colors();
// One byte a row of the framebuffer, Height() of them; null while closed. Whoever writes a
// row sets its byte: a backend that shows the frame compares only the rows marked since it
// last looked, and clears them.
uint8_t* RowsWritten();

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};
// The colour an index shows in the open mode: the VGA default 256-colour table,
// or in 16-colour modes the EGA table (indices above 15 shown as their nearest).
Rgb ShownColor(uint8_t index);
const Rgb* Vga256Palette();  // 256 entries
const Rgb* Ega16Palette();   // 16 entries

// The program's icon for the window that shows the modes: size x size pixels, four bytes each
// (red, green, blue, alpha). Copied; a machine without windows ignores it. Never drawn into
// the framebuffer.
void SetWindowIcon(const uint8_t* rgba, int size);

// The language the program now speaks (Russian or English). The browser's page puts its own
// words around the picture in it; a machine with no words of its own ignores it.
void SetInterfaceLanguage(bool russian);

// ---- Mouse driver --------------------------------------------------------

bool MousePresent();
// Reset; true when a driver answers.
bool MouseReset();
void MouseSetLimits(int minX, int maxX, int minY, int maxY);
// Bit 0 left, bit 1 right, bit 2 middle. Each call is one poll.
int MouseButtons();
// Motion counts since the last call.
void MouseMotion(int& dx, int& dy);
struct MouseInfo {
    int major = 0, minor = 0, type = 0, irq = 0;
};
MouseInfo MouseVersionInfo();

// ---- Keyboard ------------------------------------------------------------

// 16-bit BIOS key codes: scan code high byte, character low byte.
bool KeyWaiting();
uint16_t ReadKey();  // waits for a key
bool AltHeld();

// ---- Clock ---------------------------------------------------------------

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
LocalTime Now();
long SecondsNow();
// The program's fixed waits: the window backend presents the frame here.
void DelayMs(int ms);

// ---- Pass clock ----

// One screen loop's clock: its passes are due `waitMs` apart, kept to those times however
// long each pass takes and however often input comes between them. A loop whose passes
// advance nothing by themselves (no animation step, no counter) has `ownSteps` false: only
// input makes its next pass worth running. `waitMs` 0 runs the passes back to back, as many
// a millisecond as a machine allows without taking a core for it.
struct PassClock {
    int waitMs = 0;
    bool ownSteps = true;
    // The pass reads the mouse before its wait: a button change it read is answered at once.
    bool readsFirst = false;
    // The machine's own between two waits.
    int64_t dueUs = -1;
    bool cutShort = false;
    int inSlice = 0;
};

enum class PassStart {
    Due,    // the wait passed: the pass advances what it advances by itself
    Input,  // input came first: the pass serves it and leaves its own steps to the due pass
};

// The wait before a pass. The frame drawn so far is shown: at once when it answers input,
// otherwise at most once a display refresh; a frame that changed nothing is not sent.
PassStart WaitForPass(PassClock& clock);

// ---- Operating system ----------------------------------------------------

struct OsVersion {
    int major = 0, minor = 0, oem = 0;
};
// Fixed DOS values (6.22, OEM 255), the same on every host and in every backend.
OsVersion GetOsVersion();

// ---- Quit request --------------------------------------------------------

// Called when the window is closed (or a script ends); it is expected not to return.
void SetQuitHandler(std::function<void()> handler);

}  // namespace platform
