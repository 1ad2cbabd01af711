// One-byte key reads over the machine's 16-bit key codes.
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

void Fresh() {
    headless::Setup setup;
    setup.quitAtScriptEnd = false;
    headless::Reset(setup);
}

void Play(const char* script) {
    ASSERT_FALSE(headless::LoadScript(script).has_value());
}

TEST(Keyboard, PlainKeysGiveTheirCharacterAndExtendedKeysTwoBytes) {
    Fresh();
    Play("key enter\nkey home\ntype a\nkey delete\nkey esc");
    EXPECT_EQ(GetKey(), kKeyEnter);
    EXPECT_EQ(GetKey(), kKeyExtended);
    EXPECT_TRUE(KeyHit());  // the second half is waiting
    EXPECT_EQ(GetKey(), kScanHome);
    EXPECT_EQ(GetKey(), 'a');
    EXPECT_EQ(GetKey(), kKeyExtended);
    EXPECT_EQ(GetKey(), kScanDelete);
    EXPECT_EQ(GetKey(), kKeyEsc);
}

TEST(Keyboard, FullCodesAndTheWaitingTest) {
    Fresh();
    EXPECT_FALSE(KeyHit());
    Play("key esc\nkey left");
    while (!KeyHit()) platform::DelayMs(10);
    EXPECT_EQ(GetKeyCode(), kKeyCodeEsc);
    // A key half read as bytes is handed out whole for the rest.
    EXPECT_EQ(GetKey(), kKeyExtended);
    EXPECT_EQ(GetKeyCode(), kScanLeft << 8);
}

}  // namespace
