// PassLoop on the headless clock: due passes keep their times, input is served before them.
#include "ui/pass_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "input/mouse.h"
#include "input/test_screen.h"
#include "platform/headless/headless.h"
#include "ui/window_test_support.h"

namespace {

struct SeenPass {
    int64_t ms;
    bool due, pressed, released;
    bool operator==(const SeenPass&) const = default;
};

class PassLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test_screen::Open();
        window_test::ResetMouse();
    }
    void TearDown() override { closegraph(); }

    // The passes of `loop` until `ms` of virtual time have gone.
    static std::vector<SeenPass> Passes(PassLoop& loop, int64_t ms) {
        std::vector<SeenPass> seen;
        const int64_t start = headless::VirtualMs();
        while (headless::VirtualMs() - start < ms) {
            loop.Run([&](bool due) {
                seen.push_back({headless::VirtualMs() - start, due, mouse.LeftPressed(),
                                mouse.LeftReleased()});
            });
        }
        return seen;
    }

    static std::vector<int64_t> DueTimes(const std::vector<SeenPass>& passes) {
        std::vector<int64_t> times;
        for (const SeenPass& p : passes)
            if (p.due) times.push_back(p.ms);
        return times;
    }
};

TEST_F(PassLoopTest, DuePassesComeOneWaitApartInEveryOrder) {
    for (const PassOrder order :
         {PassOrder::WaitThenShowUpdate, PassOrder::ShowWaitUpdate, PassOrder::ShowWaitUpdateHide,
          PassOrder::ShowWaitHideUpdate, PassOrder::UpdateThenWait}) {
        SCOPED_TRACE(static_cast<int>(order));
        PassLoop loop(order, 10);
        const std::vector<SeenPass> passes = Passes(loop, 1000);
        EXPECT_EQ(passes.size(), 100u);
        EXPECT_EQ(DueTimes(passes).size(), 100u);
    }
}

// A click that comes 3 ms into an 8 ms wait, press and release together, in the order that reads
// the mouse before its wait: the press is served at 3 ms, the release in the very next pass, and
// the due passes keep their times, as without the click.
TEST_F(PassLoopTest, AClickMidWaitIsServedBeforeTheWaitEndsAndMovesNoDuePass) {
    PassLoop quiet(PassOrder::UpdateThenWait, 8);
    const std::vector<int64_t> withoutClick = DueTimes(Passes(quiet, 40));

    const int64_t start = headless::VirtualMs();
    headless::ButtonAt(start + 3, 1, true);
    headless::ButtonAt(start + 3, 1, false);
    PassLoop loop(PassOrder::UpdateThenWait, 8);
    const std::vector<SeenPass> passes = Passes(loop, 40);

    ASSERT_GE(passes.size(), 3u);
    EXPECT_EQ(passes[0], (SeenPass{3, false, true, false}));
    EXPECT_EQ(passes[1], (SeenPass{3, false, false, true}));
    EXPECT_EQ(passes[2], (SeenPass{8, true, false, false}));
    EXPECT_EQ(DueTimes(passes), withoutClick);
    EXPECT_EQ(withoutClick, (std::vector<int64_t>{8, 16, 24, 32, 40}));
}

// The order that waits first reads the click as soon as its wait ends early.
TEST_F(PassLoopTest, AWaitFirstLoopReadsTheClickWhenItComes) {
    const int64_t start = headless::VirtualMs();
    headless::ButtonAt(start + 5, 1, true);
    headless::ButtonAt(start + 25, 1, false);
    PassLoop loop(PassOrder::WaitThenShowUpdate, 10);
    const std::vector<SeenPass> passes = Passes(loop, 30);
    EXPECT_EQ(passes, (std::vector<SeenPass>{{5, false, true, false},
                                             {10, true, false, false},
                                             {20, true, false, false},
                                             {25, false, false, true},
                                             {30, true, false, false}}));
}

// Back-to-back passes count one millisecond each on this clock, as the old fixed wait did.
TEST_F(PassLoopTest, BackToBackPassesTakeAVirtualMillisecondWhenTheyWait) {
    PassLoop loop(PassOrder::UpdateThenPassThenWait, 0);
    int passes = 0;
    const int64_t start = headless::VirtualMs();
    while (headless::VirtualMs() - start < 100) {
        loop.Run([&](bool) { return ++passes % 2 == 0; });
    }
    EXPECT_EQ(passes, 200);
}

}  // namespace
