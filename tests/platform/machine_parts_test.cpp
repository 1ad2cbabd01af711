// The buttons as polls see them, the key buffer and the quit request the backends share.
#include "platform/machine_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ButtonLatch;

// Events between polls ('d' down, 'u' up, '|' a poll) and what each poll sees (left button).
struct LatchCase {
    std::string events;
    std::vector<int> polls;
};

TEST(ButtonLatch, EveryPressAndReleaseIsSeenByAPoll) {
    const LatchCase cases[] = {
        {"d|u|", {1, 0}},     {"du|", {1}},  // a click shorter than a poll: pressed at this poll
        {"du||", {1, 0}},                    // and released at the next
        {"dud||", {1, 1}},                   // pressed again before the poll: stays down
        {"d||u|", {1, 1, 0}}, {"u|", {0}},
    };
    for (const LatchCase& c : cases) {
        SCOPED_TRACE(c.events);
        ButtonLatch latch;
        std::vector<int> seen;
        for (char e : c.events) {
            if (e == 'd') latch.Press(1);
            if (e == 'u') latch.Release(1);
            if (e == '|') seen.push_back(latch.Poll());
        }
        EXPECT_EQ(seen, c.polls);
    }
    ButtonLatch latch;  // the buttons are latched each on its own
    latch.Press(1);
    latch.Press(2);
    latch.Release(2);
    EXPECT_EQ(latch.Poll(), 3);
    EXPECT_EQ(latch.Poll(), 1);
    EXPECT_EQ(latch.Held(), 1);
}

TEST(KeyBuffer, KeepsTheOrderAndDropsKeysBeyondTheLimit) {
    platform::KeyBuffer keys;
    EXPECT_EQ(keys.Pop(), 0);
    for (int i = 1; i <= 70; ++i) keys.Push(static_cast<uint16_t>(i));
    for (int i = 1; i <= static_cast<int>(platform::KeyBuffer::kLimit); ++i)
        EXPECT_EQ(keys.Pop(), i);
    EXPECT_TRUE(keys.Empty());
}

TEST(QuitRequest, TheHandlerIsNotEnteredTwice) {
    platform::QuitRequest quit;
    EXPECT_FALSE(quit.Make());  // no handler: the backend ends the program itself
    int entered = 0;
    quit.SetHandler([&] {
        ++entered;
        EXPECT_TRUE(quit.Running());
        EXPECT_TRUE(quit.Make());  // the window's close event, then its quit event
    });
    EXPECT_TRUE(quit.Make());
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(quit.Running());
    EXPECT_TRUE(quit.Make());  // a handler that returned may be asked again
    EXPECT_EQ(entered, 2);
}

}  // namespace
