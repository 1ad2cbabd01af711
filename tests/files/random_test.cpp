// The random generator: seeded from the clock's seconds, so a seeding repeats within a second.
#include "files/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

std::vector<int16_t> SequenceFromClock() {
    SeedRandomFromClock();
    std::vector<int16_t> values(8);
    for (int16_t& value : values) value = Random();
    return values;
}

TEST(Random, ClockSeedRepeatsWithinASecondAndMovesOnWithIt) {
    headless::Reset();
    const std::vector<int16_t> first = SequenceFromClock();
    platform::DelayMs(999);
    EXPECT_EQ(SequenceFromClock(), first);
    platform::DelayMs(1);
    EXPECT_NE(SequenceFromClock(), first);
    for (int16_t value : first) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, kRandomRange);
    }
}

}  // namespace
