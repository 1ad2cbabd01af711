// The headless machine's script player: commands, their timing at polls, errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

class ScriptPlayer : public ::testing::Test {
  protected:
    // Most cases poll on past the end of their script.
    void SetUp() override {
        // By default the end of the script requests a quit, which would throw out of a test that
        // goes on polling.
        headless::Setup setup;
        setup.quitAtScriptEnd = false;
        headless::Reset(setup);
    }
    // The headless state is shared by the whole process, so the defaults are put back for the
    // tests that follow.
    void TearDown() override { headless::Reset(); }

    // A failed ASSERT returns from this helper alone; the calling test carries on with whatever is
    // queued.
    static void Load(const std::string& script) {
        const auto error = headless::LoadScript(script);
        ASSERT_FALSE(error) << "line " << error->line << ": " << error->reason;
    }

    // One pass of a program loop: read the buttons, then the motion, as the mouse object does.
    struct Pass {
        int buttons = 0;
        int x = 0, y = 0;
    };
    // The button read comes first, so a command due at that read has its motion picked up in the
    // same pass. The delay moves the virtual clock on by 8 ms.
    Pass RunPass() {
        Pass p;
        p.buttons = platform::MouseButtons();
        int dx = 0, dy = 0;
        platform::MouseMotion(dx, dy);
        // MouseMotion gives steps since the last read, so the position is their sum. It is not
        // clamped here: it stays inside the limits only if the player sends clamped steps.
        x_ += dx;
        y_ += dy;
        p.x = x_;
        p.y = y_;
        platform::DelayMs(8);
        return p;
    }
    int x_ = 0, y_ = 0;
};

TEST_F(ScriptPlayer, RejectsBadLinesWithTheirNumberAndLeavesNothingQueued) {
    struct Case {
        std::string script;
        int line;
        std::string reasonPart;
    };
    const std::vector<Case> cases = {
        {"frobnicate", 1, "unknown command"},
        {"\n# comment\n  \nmove 10", 4, "move X Y"},
        {"move 10 -3", 1, "whole numbers"},
        {"move 1 2 3", 1, "move X Y"},
        {"click 1 2 thumb", 1, "unknown button"},
        {"down sideways", 1, "unknown button"},
        {"up", 1, "usage"},
        {"key nokey", 1, "unknown key"},
        {"key 0x12345", 1, "unknown key"},
        {"type", 1, "text"},
        {"alt sideways", 1, "alt down|up"},
        {"wait soon", 1, "milliseconds"},
        {"wait 5 6", 1, "wait MS"},
        {"shot ../outside.png", 1, "plain file name"},
        {"shot picture.bmp", 1, ".png"},
        {"quit now", 1, "no arguments"},
        {"move 5 5\nwait 10\nbogus", 3, "unknown command"},
    };
    for (const Case& c : cases) {
        const auto error = headless::LoadScript(c.script);
        ASSERT_TRUE(error) << c.script;
        EXPECT_EQ(error->line, c.line) << c.script;
        EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos)
            << c.script << " -> " << error->reason;
        // In the last case two good commands stand before the bad line; they must not stay queued
        // either.
        EXPECT_TRUE(headless::ScriptDone()) << c.script;
    }
}

TEST_F(ScriptPlayer, AcceptsCommentsBlankLinesAndCrLf) {
    Load("# a demo\r\n\r\n   # indented comment\r\nmove 3 4\r\nkey f1\r\n");
    // Nothing has polled yet, so the commands are still waiting.
    EXPECT_FALSE(headless::ScriptDone());
}

TEST_F(ScriptPlayer, NextCommandWaitsForTwoMorePollsOfTheMouse) {
    // Read 1 applies "down left" and already returns 1. Reads 2 and 3 are the two further polls,
    // so read 4 applies "up left", and read 7 applies "down right", which shows as 2.
    Load("down left\nup left\ndown right");
    std::vector<int> reads;
    for (int i = 0; i < 8; ++i) reads.push_back(platform::MouseButtons());
    EXPECT_EQ(reads, (std::vector<int>{1, 1, 1, 0, 0, 0, 2, 2}));
}

TEST_F(ScriptPlayer, ClickIsSeenAsPressThenReleaseInSeparatePassesAtThePointer) {
    platform::MouseSetLimits(0, 640, 0, 480);
    Load("click 120 45\nclick 7 9 right");
    std::vector<Pass> passes;
    for (int i = 0; i < 16; ++i) passes.push_back(RunPass());

    // -1 means not seen. Bit 1 is the left button and bit 2 the right one; a change is found by
    // comparing a pass with the one before it, so the loop starts at 1.
    int leftPress = -1, leftRelease = -1, rightPress = -1;
    for (int i = 1; i < 16; ++i) {
        const int was = passes[i - 1].buttons, now = passes[i].buttons;
        if ((now & 1) && !(was & 1)) leftPress = i;
        if (!(now & 1) && (was & 1)) leftRelease = i;
        if ((now & 2) && !(was & 2)) rightPress = i;
    }
    // A press in pass 0 would not be found, but the pointer has to move first, so the press comes
    // later.
    ASSERT_GT(leftPress, 0);
    EXPECT_GT(leftRelease, leftPress);
    EXPECT_GT(rightPress, leftRelease);
    // The program's own cursor is already on the pixel when the press is seen.
    EXPECT_EQ(passes[leftPress].x, 120);
    EXPECT_EQ(passes[leftPress].y, 45);
    EXPECT_EQ(passes[rightPress].x, 7);
    EXPECT_EQ(passes[rightPress].y, 9);
}

TEST_F(ScriptPlayer, MotionFollowsTheProgramsClampedPosition) {
    platform::MouseSetLimits(0, 640, 0, 480);
    // The second move must be reckoned from the clamped 640, a step of -540. Reckoned from 700 it
    // would be -600 and leave the program's cursor at 40.
    Load("move 700 0\nmove 100 100");
    Pass p = RunPass();
    EXPECT_EQ(p.x, 640);  // stops at the limit, as the program's own clamp does
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(headless::ModelledCursor().x, 640);
    for (int i = 0; i < 2; ++i) p = RunPass();
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 100);
    // Reading the motion uses it up. The ones show that the call writes zeros and does not just
    // leave its arguments alone.
    int dx = 1, dy = 1;
    platform::MouseMotion(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

TEST_F(ScriptPlayer, KeysAndTypedTextArriveAsBiosCodes) {
    Load("key esc\nkey 0x1234\ntype Аб c€\nkey f12");
    std::vector<uint16_t> keys;
    // No mouse is polled here, so ReadKey has to drive the script by itself. Each code holds the
    // scan code in the high byte and the character in the low one: А is 0x80 on key 0x21, giving
    // 0x2180.
    for (int i = 0; i < 7; ++i) keys.push_back(platform::ReadKey());
    // А is on the F key, б on the comma; the euro sign has no code and is dropped.
    EXPECT_EQ(keys,
              (std::vector<uint16_t>{0x011B, 0x1234, 0x2180, 0x33A1, 0x3920, 0x2E63, 0x8600}));
    EXPECT_FALSE(platform::KeyWaiting());
}

TEST_F(ScriptPlayer, KeyIsWaitingFromTheFirstKeyboardPoll) {
    Load("key enter");
    // KeyWaiting applies the command and reports its key in the same call, but leaves the key in
    // the buffer for ReadKey.
    EXPECT_TRUE(platform::KeyWaiting());
    EXPECT_EQ(platform::ReadKey(), 0x1C0D);
}

TEST_F(ScriptPlayer, AltIsHeldBetweenDownAndUp) {
    Load("alt down\nalt up");
    // This call itself applies "alt down", before any button read.
    EXPECT_TRUE(platform::AltHeld());
    RunPass();  // its button read is the first after the command: the count starts there
    EXPECT_TRUE(platform::AltHeld());
    // The second button read since "alt down", after which "alt up" is due.
    RunPass();
    EXPECT_FALSE(platform::AltHeld());
}

TEST_F(ScriptPlayer, PassThatSeesAChangeSeesNoOtherCommand) {
    // Passes that end with a keyboard poll, as a modal window's do: a command applied there
    // is first seen by the next pass's button read, and that pass must see nothing more.
    platform::MouseSetLimits(0, 640, 0, 480);
    Load("click 10 10\nkey esc\ndown right");
    struct Seen {
        int buttons;
        bool key;
    };
    std::vector<Seen> passes;
    for (int i = 0; i < 16; ++i) {
        const int buttons = RunPass().buttons;
        const bool key = platform::KeyWaiting();
        // Takes the key out, or the next pass would count it again.
        if (key) platform::ReadKey();
        passes.push_back({buttons, key});
    }
    int changes = 0;
    for (size_t i = 1; i < passes.size(); ++i) {
        // Adds one for changed buttons and one for a key, so a sum of 2 means two commands showed
        // in one pass.
        const int seen = (passes[i].buttons != passes[i - 1].buttons) + passes[i].key;
        EXPECT_LE(seen, 1) << "pass " << i;
        changes += seen;
    }
    // Guards against an empty success: the limit of one per pass would also hold if nothing
    // arrived.
    EXPECT_EQ(changes, 4);  // press, release, key, right press
}

TEST_F(ScriptPlayer, WaitLetsTheProgramRunOnInVirtualTime) {
    Load("wait 500\nmove 5 5");
    int64_t seenAt = -1;
    // 100 passes of 8 ms cover 800 ms, enough to get past the wait, and the bound ends the loop if
    // the move never comes. The wait runs out at about pass 63, at 504 ms.
    for (int i = 0; i < 100 && seenAt < 0; ++i) {
        if (RunPass().x == 5) seenAt = headless::VirtualMs();
    }
    ASSERT_GE(seenAt, 0);
    EXPECT_GE(seenAt, 500);
    EXPECT_LT(seenAt, 600);
}

TEST_F(ScriptPlayer, ShotWritesIntoTheShotsFolder) {
    const auto dir = std::filesystem::path(CEREBRIX_BINARY_DIR) / "test-output" / "script-shot";
    // Clears a picture left by an earlier run, which would make the check pass without a shot.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    headless::SetShotsDir(dir.string());
    ASSERT_TRUE(platform::OpenMode(640, 480, 256));
    Load("shot first.png");
    // A single poll applies the command, and the file must be there when it returns.
    platform::MouseButtons();
    EXPECT_TRUE(std::filesystem::exists(dir / "first.png"));
}

TEST_F(ScriptPlayer, QuitCommandAndScriptEndRequestQuit) {
    // Undoes the fixture's setup: here a quit throws, and so does the end of the script.
    headless::Reset();
    Load("move 1 1\nquit\nmove 2 2");
    platform::MouseButtons();
    platform::MouseButtons();
    platform::MouseButtons();
    // The fourth read applies "quit" and throws, so the second move is never reached.
    EXPECT_THROW(platform::MouseButtons(), headless::QuitRequested);

    headless::Reset();
    Load("move 1 1");
    // The end of the script keeps the same distance as a further command: three reads pass, then
    // the next poll throws, here a keyboard one.
    for (int i = 0; i < 3; ++i) platform::MouseButtons();
    EXPECT_THROW(platform::KeyWaiting(), headless::QuitRequested);

    headless::Setup keepRunning;
    keepRunning.quitAtScriptEnd = false;
    headless::Reset(keepRunning);
    Load("move 1 1");
    for (int i = 0; i < 10; ++i) EXPECT_NO_THROW(platform::MouseButtons());
    EXPECT_TRUE(headless::ScriptDone());
}

TEST_F(ScriptPlayer, QuitCallsTheProgramsHandlerWhenNotThrowing) {
    headless::Setup setup;
    // The request now goes to the handler, called from inside the poll that applies "quit".
    setup.throwOnQuit = false;
    headless::Reset(setup);
    int calls = 0;
    // The handler polls on while it saves; a further request then is not delivered.
    platform::SetQuitHandler([&] {
        ++calls;
        // Six reads are enough for the second "quit" to fall due while the handler is still
        // running. It is used up, as ScriptDone shows, but the count stays at 1.
        for (int i = 0; i < 6; ++i) platform::MouseButtons();
    });
    Load("quit\nquit");
    platform::MouseButtons();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(headless::ScriptDone());
    // The handler refers to the local count, so it must be removed before the test returns.
    platform::SetQuitHandler(nullptr);
}

TEST_F(ScriptPlayer, TenMinutesWithoutInputTimeOut) {
    // A loop that waits each pass.
    EXPECT_THROW(
        for (;;) {
            platform::MouseButtons();
            platform::DelayMs(10);
        },
        headless::TimedOut);
    EXPECT_GE(headless::VirtualMs(), 10 * 60 * 1000);

    // A loop that never waits, and a program blocked on a key.
    SetUp();
    EXPECT_THROW(for (;;) platform::KeyWaiting(), headless::TimedOut);
    SetUp();
    // With no script to bring a key, the call must throw, or the test would hang.
    EXPECT_THROW(platform::ReadKey(), headless::TimedOut);
}

TEST_F(ScriptPlayer, LongWaitIsNotIdleness) {
    // The wait is longer than the 600000 ms limit, yet the key still arrives. ReadKey alone
    // carries the script through it.
    Load("wait 700000\nkey esc");
    EXPECT_EQ(platform::ReadKey(), 0x011B);
    EXPECT_GE(headless::VirtualMs(), 700000);
}

TEST_F(ScriptPlayer, NoMouseDriverAnswersNothing) {
    headless::Setup setup;
    setup.mouse = false;
    setup.quitAtScriptEnd = false;
    headless::Reset(setup);
    EXPECT_FALSE(platform::MousePresent());
    EXPECT_FALSE(platform::MouseReset());
    // The script still loads, but its press and its motion must not reach the program.
    Load("click 10 10");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(platform::MouseButtons(), 0);
        int dx = 0, dy = 0;
        platform::MouseMotion(dx, dy);
        EXPECT_EQ(dx, 0);
    }
    EXPECT_EQ(platform::MouseVersionInfo().major, 0);
}

TEST(HeadlessClock, StartsAtTheSetTimeAndAdvancesOnlyByDelays) {
    headless::Reset();
    platform::LocalTime t = platform::Now();
    EXPECT_EQ(t.year, 2003);
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 12);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.second, 0);
    const long before = platform::SecondsNow();
    // 61.5 seconds after 12:00:00 reads as 12:01:01, with the half second dropped, and the seconds
    // counter likewise gains 61.
    platform::DelayMs(61500);
    t = platform::Now();
    EXPECT_EQ(t.minute, 1);
    EXPECT_EQ(t.second, 1);
    EXPECT_EQ(platform::SecondsNow() - before, 61);

    headless::Setup setup;
    // 2004 is a leap year, so two seconds after 23:59:59 on 28 February it is 00:00:01 on the
    // 29th.
    setup.start = {2004, 2, 28, 23, 59, 59};
    headless::Reset(setup);
    platform::DelayMs(2000);
    t = platform::Now();
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 29);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.second, 1);
    headless::Reset();
}

TEST(HeadlessDisplay, AdapterDecidesWhichModesOpen) {
    using platform::Adapter;
    struct Case {
        Adapter adapter;
        int w, h, colors;
        bool opens;
    };
    // Of these modes, Vga opens 256 colours at 320 x 200 but not at 640 x 400 or 640 x 480. Ega
    // stops at 350 rows with 16 colours, and a count such as 17 is refused even by Vesa.
    const Case cases[] = {
        {Adapter::Vesa, 640, 480, 256, true}, {Adapter::Vesa, 1280, 1024, 256, true},
        {Adapter::Vesa, 800, 600, 16, true},  {Adapter::Vesa, 320, 200, 256, true},
        {Adapter::Vesa, 640, 480, 17, false}, {Adapter::Vga, 640, 480, 256, false},
        {Adapter::Vga, 640, 400, 256, false}, {Adapter::Vga, 320, 200, 256, true},
        {Adapter::Vga, 640, 480, 16, true},   {Adapter::Vga, 640, 350, 16, true},
        {Adapter::Ega, 640, 350, 16, true},   {Adapter::Ega, 640, 480, 16, false},
        {Adapter::Ega, 320, 200, 256, false},
    };
    for (const Case& c : cases) {
        headless::Setup setup;
        setup.adapter = c.adapter;
        headless::Reset(setup);
        EXPECT_EQ(platform::DetectedAdapter(), c.adapter);
        EXPECT_EQ(platform::OpenMode(c.w, c.h, c.colors), c.opens)
            << static_cast<int>(c.adapter) << " " << c.w << "x" << c.h << "x" << c.colors;
        // The reset left no mode open, so a refused one must leave it that way.
        EXPECT_EQ(platform::ModeOpen(), c.opens);
        if (c.opens) {
            EXPECT_EQ(platform::Width(), c.w);
            // Rows lie next to each other without padding, so a pixel is at y * width + x.
            EXPECT_EQ(platform::Stride(), c.w);
            EXPECT_EQ(platform::Height(), c.h);
            ASSERT_NE(platform::Framebuffer(), nullptr);
        }
    }
    headless::Reset();
    // A reset closes the mode, so a framebuffer pointer must be fetched again after the next
    // OpenMode.
    EXPECT_EQ(platform::Framebuffer(), nullptr);
}

TEST(HeadlessDisplay, ReopeningClearsTheFrameAndPixelsReadBack) {
    headless::Reset();
    ASSERT_TRUE(platform::OpenMode(640, 480, 256));
    // The last byte of the frame, at 307199.
    platform::Framebuffer()[479 * 640 + 639] = 42;
    EXPECT_EQ(headless::PixelAt(639, 479), 42);
    // One column past the edge reads as 0 and not as memory beyond the frame.
    EXPECT_EQ(headless::PixelAt(640, 479), 0);
    // The same size again still has to clear the frame, not keep the 42.
    ASSERT_TRUE(platform::OpenMode(640, 480, 256));
    EXPECT_EQ(headless::PixelAt(639, 479), 0);
    headless::Reset();
}

}  // namespace
