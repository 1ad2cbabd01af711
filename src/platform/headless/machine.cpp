// The headless machine: in-memory display, scripted mouse and keyboard, virtual clock.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/adapter.h"
#include "platform/environment.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/headless/shot.h"
#include "platform/machine_parts.h"
#include "platform/mode_memory.h"
#include "platform/mouse_model.h"
#include "platform/palette.h"
#include "platform/platform.h"

namespace headless {

namespace {

constexpr int64_t kIdleLimitMs = 10LL * 60 * 1000;
// A program that polls only the keyboard for this long gets the next command anyway.
constexpr int64_t kKeyboardOnlyGapMs = 1000;
// Polling costs time too: a loop that never waits still reaches its time-out.
constexpr long kPollsPerMs = 100;
constexpr int kMousePollsBetweenCommands = 2;

struct Machine {
    Setup setup;
    platform::QuitRequest quit;
    std::string shotsDir = ".";

    // Script and the timing of its commands.
    std::deque<Step> script;
    bool scriptLoaded = false;
    bool endQuitSent = false;
    long mousePolls = 0, keyboardPolls = 0;
    // The program has read the buttons since the last command applied, and the mouse poll
    // count just after that read: a change is seen there, and the pass has to go on from it.
    bool commandSeen = true;
    long mousePollsAtSeen = -kMousePollsBetweenCommands;
    int64_t msAtApply = 0;
    int64_t waitUntilMs = -1;
    long pollsSinceDelay = 0;

    // Input state.
    int buttons = 0;
    bool alt = false;
    std::deque<uint16_t> keys;
    Point pointer;
    platform::MouseModel model;

    // Buttons that come at a time of their own (ButtonAt), in time order.
    struct TimedButton {
        int64_t atMs;
        int bit;
        bool down;
    };
    std::deque<TimedButton> timed;
    platform::ButtonLatch timedButtons;
    int lastTimedButtons = 0;
    bool timedEdge = false;  // the last button poll saw a timed button change

    // Clock.
    int64_t virtualMs = 0;
    int64_t lastInputMs = 0;
};

// The machine as the program first finds it: static objects (the mouse object among them)
// look at it before main runs, so the environment's settings apply from the start.
Machine& M() {
    static Machine machine = [] {
        Machine m;
        const platform::Environment& environment = platform::ProcessEnvironment();
        m.setup.adapter = environment.adapter.value_or(platform::Adapter::Vesa);
        m.setup.mouse = !environment.noMouse;
        return m;
    }();
    return machine;
}

// ---- Clock arithmetic (proleptic Gregorian, no time zone: the machine's local time) ----

int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

platform::LocalTime CivilFromSeconds(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int64_t y = yoe + era * 400 + (m <= 2);
    platform::LocalTime t;
    t.year = static_cast<int>(y);
    t.month = m;
    t.day = d;
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int64_t StartSeconds() {
    const platform::LocalTime& s = M().setup.start;
    return DaysFromCivil(s.year, s.month, s.day) * 86400 + s.hour * 3600 + s.minute * 60 + s.second;
}

int64_t CurrentSeconds() {
    return StartSeconds() + M().virtualMs / 1000;
}

// ---- Script player ----

// The handler may poll while it saves the game; it is never entered a second time.
void RequestQuit() {
    Machine& m = M();
    if (m.quit.Running()) return;
    if (m.setup.throwOnQuit || !m.quit.HasHandler()) throw QuitRequested{};
    m.quit.Make();
}

void CheckIdle() {
    Machine& m = M();
    const int64_t quietSince = std::max(m.lastInputMs, m.waitUntilMs);
    if (m.virtualMs - quietSince >= kIdleLimitMs) throw TimedOut{};
}

void AdvanceClock(int64_t ms) {
    M().virtualMs += ms;
    CheckIdle();
}

std::string ShotPath(const std::string& name) {
    const std::string& dir = M().shotsDir;
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

void Apply(const Step& s) {
    Machine& m = M();
    switch (s.kind) {
        case StepKind::Move:
            m.pointer = {s.x, s.y};
            break;
        case StepKind::Down:
            m.buttons |= s.buttonBit;
            break;
        case StepKind::Up:
            m.buttons &= ~s.buttonBit;
            break;
        case StepKind::Keys:
            m.keys.insert(m.keys.end(), s.keys.begin(), s.keys.end());
            break;
        case StepKind::AltDown:
            m.alt = true;
            break;
        case StepKind::AltUp:
            m.alt = false;
            break;
        case StepKind::Wait:
            m.waitUntilMs = m.virtualMs + s.ms;
            break;
        case StepKind::Shot:
            if (!WriteShot(ShotPath(s.name))) {
                std::fprintf(stderr, "cerebrix-headless: line %d: cannot write shot %s\n", s.line,
                             s.name.c_str());
            }
            break;
        case StepKind::Quit:
            RequestQuit();
            break;
    }
}

enum class PollKind { Buttons, Motion, Keyboard, BlockedKeyRead };

// The mouse polls are counted from the first button read at or after the command, not from the
// command itself: one applied at the end of a pass would otherwise let the next one apply in the
// very pass that sees it (a release and a key in one pass, and the window closing on that
// release swallows the key).
bool GapPassed(PollKind kind) {
    const Machine& m = M();
    if (kind == PollKind::BlockedKeyRead) return true;
    if (m.commandSeen && m.mousePolls - m.mousePollsAtSeen >= kMousePollsBetweenCommands) {
        return true;
    }
    return kind == PollKind::Keyboard && m.virtualMs - m.msAtApply >= kKeyboardOnlyGapMs;
}

void CountPoll(PollKind kind) {
    Machine& m = M();
    if (kind == PollKind::Buttons && !m.commandSeen) {
        m.commandSeen = true;
        m.mousePollsAtSeen = m.mousePolls + 1;
    }
    if (kind == PollKind::Buttons || kind == PollKind::Motion)
        ++m.mousePolls;
    else
        ++m.keyboardPolls;
}

// The timed buttons whose time has come.
bool ApplyTimed() {
    Machine& m = M();
    bool any = false;
    while (!m.timed.empty() && m.timed.front().atMs <= m.virtualMs) {
        const Machine::TimedButton b = m.timed.front();
        m.timed.pop_front();
        if (b.down)
            m.timedButtons.Press(b.bit);
        else
            m.timedButtons.Release(b.bit);
        m.lastInputMs = m.virtualMs;
        any = true;
    }
    return any;
}

// Runs at every poll, before the poll reads the machine's state.
void Poll(PollKind kind) {
    Machine& m = M();
    ApplyTimed();
    if (++m.pollsSinceDelay >= kPollsPerMs) {
        m.pollsSinceDelay = 0;
        AdvanceClock(1);
    }
    bool apply = true;
    if (m.waitUntilMs >= 0) {
        if (m.virtualMs < m.waitUntilMs)
            apply = false;
        else
            m.waitUntilMs = -1;
    }
    if (apply && GapPassed(kind)) {
        if (!m.script.empty()) {
            const Step step = m.script.front();
            m.script.pop_front();
            m.commandSeen = false;
            m.msAtApply = m.virtualMs;
            m.lastInputMs = m.virtualMs;
            CountPoll(kind);
            Apply(step);
            return;
        }
        if (m.scriptLoaded && m.setup.quitAtScriptEnd && !m.endQuitSent) {
            m.endQuitSent = true;
            CountPoll(kind);
            RequestQuit();
            return;
        }
    }
    CountPoll(kind);
}

}  // namespace

// ---- Control for tests and the headless program ----

void Reset(const Setup& setup) {
    Machine& m = M();
    platform::QuitRequest quit = std::move(m.quit);
    m = Machine{};
    platform::CurrentMode().Close();
    m.setup = setup;
    m.quit = std::move(quit);
}

std::optional<ScriptError> LoadScript(std::string_view text) {
    ParseResult parsed = ParseScript(text);
    if (parsed.error) return ScriptError{parsed.error->line, parsed.error->reason};
    Machine& m = M();
    m.script.insert(m.script.end(), parsed.steps.begin(), parsed.steps.end());
    m.scriptLoaded = true;
    m.endQuitSent = false;
    return std::nullopt;
}

bool ScriptDone() {
    return M().script.empty() && M().waitUntilMs < 0;
}

void SetShotsDir(const std::string& dir) {
    M().shotsDir = dir;
}

bool WriteShot(const std::string& path) {
    const platform::ModeMemory& mode = platform::CurrentMode();
    if (!mode.IsOpen()) return false;
    platform::Rgb palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = platform::PaletteColor(mode.Colors(), static_cast<uint8_t>(i));
    return WritePalettedPng(path, mode.Pixels(), mode.Width(), mode.Height(), mode.Width(),
                            palette);
}

uint8_t PixelAt(int x, int y) {
    const platform::ModeMemory& mode = platform::CurrentMode();
    if (!mode.IsOpen() || x < 0 || y < 0 || x >= mode.Width() || y >= mode.Height()) return 0;
    return mode.Pixels()[static_cast<size_t>(y) * mode.Width() + x];
}

void ButtonAt(int64_t atMs, int bit, bool down) {
    Machine& m = M();
    const auto later =
        std::upper_bound(m.timed.begin(), m.timed.end(), atMs,
                         [](int64_t at, const Machine::TimedButton& b) { return at < b.atMs; });
    m.timed.insert(later, {atMs, bit, down});
}

Point Pointer() {
    return M().pointer;
}
Point ModelledCursor() {
    return {M().model.X(), M().model.Y()};
}
long MousePolls() {
    return M().mousePolls;
}
long KeyboardPolls() {
    return M().keyboardPolls;
}
int64_t VirtualMs() {
    return M().virtualMs;
}

}  // namespace headless

// ---- The platform interface ----

namespace platform {

using headless::M;

Adapter DetectedAdapter() {
    return M().setup.adapter;
}

bool OpenMode(int width, int height, int colors) {
    if (!AdapterShowsMode(M().setup.adapter, width, height, colors)) return false;
    CurrentMode().Open(width, height, colors);
    return true;
}

void CloseMode() {
    CurrentMode().Close();
}

void SetWindowIcon(const uint8_t*, int) {}
void SetInterfaceLanguage(bool) {}

bool MousePresent() {
    return M().setup.mouse;
}
bool MouseReset() {
    return M().setup.mouse;
}

void MouseSetLimits(int minX, int maxX, int minY, int maxY) {
    M().model.SetLimits(minX, maxX, minY, maxY);
}

int MouseButtons() {
    headless::Poll(headless::PollKind::Buttons);
    headless::Machine& m = M();
    const int timed = m.timedButtons.Poll();
    m.timedEdge = timed != m.lastTimedButtons;
    m.lastTimedButtons = timed;
    return m.setup.mouse ? m.buttons | timed : 0;
}

void MouseMotion(int& dx, int& dy) {
    headless::Poll(headless::PollKind::Motion);
    dx = dy = 0;
    if (!M().setup.mouse) return;
    M().model.MotionTo(M().pointer.x, M().pointer.y, dx, dy);
}

MouseInfo MouseVersionInfo() {
    if (!M().setup.mouse) return {};
    // A PS/2 mouse driver of the time, on interrupt line 12.
    return {8, 20, 4, 12};
}

bool KeyWaiting() {
    headless::Poll(headless::PollKind::Keyboard);
    return !M().keys.empty();
}

uint16_t ReadKey() {
    headless::Poll(headless::PollKind::Keyboard);
    while (M().keys.empty()) {
        headless::AdvanceClock(1);
        headless::Poll(headless::PollKind::BlockedKeyRead);
    }
    const uint16_t code = M().keys.front();
    M().keys.pop_front();
    return code;
}

bool AltHeld() {
    headless::Poll(headless::PollKind::Keyboard);
    return M().alt;
}

LocalTime Now() {
    return headless::CivilFromSeconds(headless::CurrentSeconds());
}

long SecondsNow() {
    return static_cast<long>(headless::CurrentSeconds());
}

void DelayMs(int ms) {
    M().pollsSinceDelay = 0;
    headless::AdvanceClock(std::max(ms, 0));
}

// Each wait lasts its whole time, as the fixed waits did, unless a timed button comes first or
// the pass read one just before; the pass after that waits for the rest. A back-to-back pass counts
// as one millisecond, the least this clock counts, so the passes keep the pace the tests and
// pictures were made at.
PassStart WaitForPass(PassClock& clock) {
    headless::Machine& m = M();
    const int64_t until =
        clock.cutShort ? clock.dueUs / 1000 : m.virtualMs + std::max(clock.waitMs, 1);
    m.pollsSinceDelay = 0;
    clock.dueUs = until * 1000;
    clock.cutShort = false;
    // A timed change the pass read before its wait is answered before the wait, too.
    if (m.timedEdge && clock.readsFirst) {
        m.timedEdge = false;
        clock.cutShort = true;
        return PassStart::Input;
    }
    if (!m.timed.empty() && m.timed.front().atMs < until) {
        headless::AdvanceClock(std::max<int64_t>(m.timed.front().atMs - m.virtualMs, 0));
        headless::ApplyTimed();
        clock.cutShort = true;
        return PassStart::Input;
    }
    headless::AdvanceClock(std::max<int64_t>(until - m.virtualMs, 0));
    return PassStart::Due;
}

void SetQuitHandler(std::function<void()> handler) {
    M().quit.SetHandler(std::move(handler));
}

}  // namespace platform
