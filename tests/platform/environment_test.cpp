// The environment switches from their values.
#include "platform/environment.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Environment, ParsesEachSwitchValue) {
    using platform::Adapter;
    struct Case {
        const char* adapter;
        const char* noMouse;
        std::optional<Adapter> adapterSeen;
        bool noMouseSeen;
    };
    const Case cases[] = {
        {nullptr, nullptr, Adapter::Vesa, false}, {"", "", Adapter::Vesa, false},
        {"vesa", "0", Adapter::Vesa, false},      {"vga", "1", Adapter::Vga, true},
        {"ega", "yes", Adapter::Ega, false},      {"VGA", "1 ", std::nullopt, false},
        {"cga", nullptr, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const auto seen = platform::ParseEnvironment(c.adapter, c.noMouse);
        const char* adapter = c.adapter ? c.adapter : "(unset)";
        EXPECT_EQ(seen.adapter, c.adapterSeen) << adapter;
        EXPECT_EQ(seen.noMouse, c.noMouseSeen) << (c.noMouse ? c.noMouse : "(unset)");
    }
}

}  // namespace
