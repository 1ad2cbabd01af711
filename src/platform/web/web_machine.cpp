// The browser backend: the indexed framebuffer shown on the page's canvas.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/adapter.h"
#include "platform/browser_keys.h"
#include "platform/changed_rects.h"
#include "platform/frame_convert.h"
#include "platform/machine_parts.h"
#include "platform/mode_memory.h"
#include "platform/mouse_model.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/web/web_environment.h"
#include "platform/web/web_page.h"

namespace platform {

namespace {

// The page draws at the display's refresh; a frame that answers input goes at once.
constexpr double kPresentEveryMs = 1000.0 / 60;
// A loop that polls without waiting still lets the page deliver its events this often.
constexpr double kLongestBusyMs = 50;
// A loop with nothing to advance sleeps until input, waking this often to look anyway.
constexpr int kInputOnlyWakeMs = 1000;
constexpr int kBackToBackPerMs = 20;

struct Page {
    ChangedRects changes;
    std::vector<uint32_t> rgba;  // what the canvas shows, in the canvas's byte order
    ShownTable table{};
    double lastPresentMs = -1e9;
    double lastYieldMs = 0;

    int pointerX = 0, pointerY = 0;  // the pixel of the mode under the pointer
    ButtonLatch buttons;
    bool alt = false;
    KeyBuffer keys;
    MouseModel model;

    QuitRequest quit;
    bool quitRequested = false;

    // Input the program has not polled, and whether the next frame answers input.
    bool news = false;
    bool edgePolled = false;
    bool answersInput = false;
    int lastButtons = 0;
};

Page& P() {
    static Page p;
    return p;
}

// The page closes or reloads: leave the way a player would, before it goes. Nothing may wait
// from here on, since the page does not come back to a sleeping program.
void RequestQuit() {
    if (!P().quit.Make()) std::exit(0);
}

// Events arrive between the program's sleeps; a quit request is acted on at its next poll.
void PumpEvents() {
    if (P().quitRequested) RequestQuit();
}

void Sleep(int ms, bool wakeOnInput = false) {
    Page& p = P();
    PumpEvents();
    if (p.quit.Running()) return;
    web_wake_on_input(wakeOnInput ? 1 : 0);
    web_sleep(ms);
    web_wake_on_input(0);
    p.lastYieldMs = emscripten_get_now();
    PumpEvents();
}

// Polls that never wait would keep the page from delivering input: give it a moment.
void YieldIfBusy() {
    if (emscripten_get_now() - P().lastYieldMs > kLongestBusyMs) Sleep(0);
}

// The canvas's own byte order is R, G, B, A: the shown table with red and blue swapped.
ShownTable CanvasTable(int colors) {
    ShownTable table = BuildShownTable(colors);
    for (uint32_t& c : table) {
        c = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
    }
    return table;
}

// Only what changed since the last present is converted and put on the canvas: at once when
// it answers input, otherwise at most once a display refresh.
void Present() {
    Page& p = P();
    ModeMemory& mode = CurrentMode();
    if (!mode.IsOpen()) return;
    const double now = emscripten_get_now();
    if (now - p.lastPresentMs < kPresentEveryMs && !p.answersInput && !p.quit.Running()) return;
    p.lastPresentMs = now;
    p.answersInput = false;
    const int w = mode.Width();
    for (const ChangedRect& r : p.changes.Take(mode.Pixels(), w, mode.RowsWritten())) {
        const size_t at = static_cast<size_t>(r.y) * w + r.x;
        ConvertFrame(mode.Pixels() + at, r.w, r.h, w, p.table, &p.rgba[at], w);
        web_put_rect(p.rgba.data(), w, mode.Height(), r.x, r.y, r.w, r.h);
    }
}

// Rows drawn into since the last present: a frame may be waiting to go.
bool FrameWaiting() {
    ModeMemory& mode = CurrentMode();
    if (!mode.IsOpen()) return false;
    const uint8_t* rows = mode.RowsWritten();
    return std::any_of(rows, rows + mode.Height(), [](uint8_t r) { return r != 0; });
}

}  // namespace

const Environment& PageEnvironment() {
    static const Environment environment = [] {
        const std::unique_ptr<char, decltype(&std::free)> adapter(web_query_value("adapter"),
                                                                  &std::free);
        return ParseEnvironment([&](const char* name) -> const char* {
            return std::string_view(name) == "CEREBRIX_ADAPTER" ? adapter.get() : std::getenv(name);
        });
    }();
    return environment;
}

// ---- Display ----

Adapter DetectedAdapter() {
    return PageEnvironment().adapter.value_or(Adapter::Vesa);
}

bool OpenMode(int width, int height, int colors) {
    if (!AdapterShowsMode(DetectedAdapter(), width, height, colors)) return false;
    Page& p = P();
    CurrentMode().Open(width, height, colors);
    p.table = CanvasTable(colors);
    p.changes.Reset(width, height);
    p.rgba.assign(static_cast<size_t>(width) * height, 0);
    web_open_canvas(width, height);
    return true;
}

void CloseMode() {
    CurrentMode().Close();
    P().rgba.clear();
    web_close_canvas();
}

// The page's own icon in the browser's tab.
void SetWindowIcon(const uint8_t* rgba, int size) {
    if (rgba != nullptr && size > 0) web_set_icon(rgba, size);
}

// ---- Mouse ----

bool MousePresent() {
    return true;
}
bool MouseReset() {
    return true;
}

void MouseSetLimits(int minX, int maxX, int minY, int maxY) {
    P().model.SetLimits(minX, maxX, minY, maxY);
}

int MouseButtons() {
    PumpEvents();
    YieldIfBusy();
    Page& p = P();
    const int state = p.buttons.Poll();
    p.edgePolled = state != p.lastButtons;
    if (p.edgePolled) p.answersInput = true;
    p.lastButtons = state;
    p.news = p.buttons.Held() != state;
    return state;
}

void MouseMotion(int& dx, int& dy) {
    PumpEvents();
    dx = dy = 0;
    Page& p = P();
    if (!CurrentMode().IsOpen()) return;
    p.model.MotionTo(p.pointerX, p.pointerY, dx, dy);
}

MouseInfo MouseVersionInfo() {
    // The pointer of the page stands in for a PS/2 mouse on line 12.
    return {8, 20, 4, 12};
}

// ---- Keyboard ----

bool KeyWaiting() {
    PumpEvents();
    YieldIfBusy();
    return !P().keys.Empty();
}

uint16_t ReadKey() {
    PumpEvents();
    while (P().keys.Empty()) {
        Present();
        Sleep(5);
    }
    P().answersInput = true;
    return P().keys.Pop();
}

bool AltHeld() {
    PumpEvents();
    return P().alt;
}

// ---- Clock ----

LocalTime Now() {
    return SystemLocalTime();
}

long SecondsNow() {
    return SystemLocalSeconds();
}

void DelayMs(int ms) {
    PumpEvents();
    Present();
    Sleep(ms > 0 ? ms : 0);
}

// The same clock as the window's: passes due a wait apart, input served at once, and a loop
// with nothing of its own to advance asleep until input comes.
PassStart WaitForPass(PassClock& clock) {
    Page& p = P();
    PumpEvents();
    Present();
    const double now = emscripten_get_now();
    if (clock.waitMs <= 0) {
        if (clock.dueUs < 0 || now * 1000 >= clock.dueUs) {
            clock.dueUs = static_cast<int64_t>(now * 1000) + 1000;
            clock.inSlice = 0;
        }
        if (++clock.inSlice > kBackToBackPerMs) {
            Sleep(1);
            clock.dueUs = static_cast<int64_t>(emscripten_get_now() * 1000) + 1000;
            clock.inSlice = 1;
        }
        return PassStart::Due;
    }
    const int64_t wait = int64_t{clock.waitMs} * 1000;
    const auto nowUs = static_cast<int64_t>(now * 1000);
    if (clock.ownSteps && !clock.cutShort) {
        clock.dueUs =
            clock.dueUs >= 0 && clock.dueUs + wait > nowUs ? clock.dueUs + wait : nowUs + wait;
    } else if (!clock.ownSteps && clock.dueUs == -1) {
        clock.dueUs = nowUs + wait;
    }
    clock.cutShort = false;
    for (;;) {
        const auto t = static_cast<int64_t>(emscripten_get_now() * 1000);
        if (p.news || (clock.readsFirst && p.edgePolled) || p.quitRequested) {
            p.news = p.edgePolled = false;
            if (clock.ownSteps)
                clock.cutShort = true;
            else
                clock.dueUs = t + wait;
            return PassStart::Input;
        }
        if (clock.dueUs >= 0 && t >= clock.dueUs) {
            if (!clock.ownSteps) clock.dueUs = -2;
            return PassStart::Due;
        }
        int ms =
            clock.dueUs >= 0 ? static_cast<int>((clock.dueUs - t + 999) / 1000) : kInputOnlyWakeMs;
        if (FrameWaiting()) {
            const double frameAt = p.lastPresentMs + kPresentEveryMs;
            ms = std::min(ms, std::max(0, static_cast<int>(frameAt - t / 1000.0 + 1)));
        }
        Sleep(ms, true);
        Present();
    }
}

void SetQuitHandler(std::function<void()> handler) {
    P().quit.SetHandler(std::move(handler));
}

}  // namespace platform

// ---- What the page calls (between the program's sleeps) ----

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_pointer(int x, int y) {
    platform::Page& p = platform::P();
    p.news = true;
    p.pointerX = std::clamp(x, 0, std::max(platform::Width() - 1, 0));
    p.pointerY = std::clamp(y, 0, std::max(platform::Height() - 1, 0));
}

EMSCRIPTEN_KEEPALIVE void web_button(int bit, int down) {
    platform::Page& p = platform::P();
    p.news = true;
    if (down)
        p.buttons.Press(bit);
    else
        p.buttons.Release(bit);
}

// True when the key was the program's, so the page keeps it from the browser.
EMSCRIPTEN_KEEPALIVE int web_key(const char* key, const char* code, int shift, int ctrl, int alt,
                                 int meta) {
    platform::Page& p = platform::P();
    p.alt = alt != 0;
    const uint16_t bios =
        platform::BiosCodeForBrowserKey(key, code, {shift != 0, ctrl != 0, alt != 0, meta != 0});
    if (bios == 0) return 0;
    p.keys.Push(bios);
    p.news = true;
    return 1;
}

EMSCRIPTEN_KEEPALIVE void web_alt(int held) {
    platform::P().alt = held != 0;
}

// The page lost the keyboard and pointer: nothing stays held.
EMSCRIPTEN_KEEPALIVE void web_release_all() {
    platform::Page& p = platform::P();
    for (int bit : {1, 2, 4}) {
        if (p.buttons.Held() & bit) p.buttons.Release(bit);
    }
    p.alt = false;
}

EMSCRIPTEN_KEEPALIVE void web_canvas_lost() {
    platform::P().changes.ShowAll();
}

EMSCRIPTEN_KEEPALIVE void web_quit_request() {
    platform::P().quitRequested = true;
}

}  // extern "C"
