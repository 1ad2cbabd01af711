// The environment switches from their values.
#include "platform/environment.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

// A lookup over the given pairs; the rest is unset.
platform::EnvironmentLookup Only(std::map<std::string, std::string> values) {
    // The map moves into the lambda, so the pointers handed out stay good for as long as the
    // lookup itself lives. The tests pass the lookup as a temporary, so after ParseEnvironment
    // returns they read just the parsed result.
    return [values = std::move(values)](const char* name) -> const char* {
        const auto found = values.find(name);
        // A missing name gives null and a name set to nothing gives "", as getenv does, so the
        // cases can tell unset from empty.
        return found == values.end() ? nullptr : found->second.c_str();
    };
}

TEST(Environment, ParsesEachSwitchValue) {
    using platform::Adapter;
    struct Case {
        std::map<std::string, std::string> values;
        std::optional<Adapter> adapter;
        bool noMouse;
    };
    // Values are matched whole and in lower case: "VGA" gives no adapter, and "1 " with its space
    // does not turn the mouse off. Unset and empty both fall back to Vesa, while an unknown name
    // such as "cga" gives nullopt instead of that default.
    const Case cases[] = {
        {{}, Adapter::Vesa, false},
        {{{"CEREBRIX_ADAPTER", ""}, {"CEREBRIX_NO_MOUSE", ""}}, Adapter::Vesa, false},
        {{{"CEREBRIX_ADAPTER", "vesa"}, {"CEREBRIX_NO_MOUSE", "0"}}, Adapter::Vesa, false},
        {{{"CEREBRIX_ADAPTER", "vga"}, {"CEREBRIX_NO_MOUSE", "1"}}, Adapter::Vga, true},
        {{{"CEREBRIX_ADAPTER", "ega"}, {"CEREBRIX_NO_MOUSE", "yes"}}, Adapter::Ega, false},
        {{{"CEREBRIX_ADAPTER", "VGA"}, {"CEREBRIX_NO_MOUSE", "1 "}}, std::nullopt, false},
        {{{"CEREBRIX_ADAPTER", "cga"}}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const auto seen = platform::ParseEnvironment(Only(c.values));
        const std::string what = testing::PrintToString(c.values);
        EXPECT_EQ(seen.adapter, c.adapter) << what;
        EXPECT_EQ(seen.noMouse, c.noMouse) << what;
    }
}

TEST(Environment, WaylandIsReachableOnlyThroughARuntimeFolderOrAnAbsoluteSocket) {
    // A bare socket name such as wayland-0 is looked up inside XDG_RUNTIME_DIR, so on its own it
    // leads nowhere; an absolute path needs no folder. An empty folder name counts as none.
    const std::pair<std::map<std::string, std::string>, bool> cases[] = {
        {{}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"XDG_RUNTIME_DIR", ""}}, false},
        {{{"XDG_RUNTIME_DIR", "/run/user/1000"}}, true},
        {{{"WAYLAND_DISPLAY", "/run/user/1000/wayland-0"}}, true},
    };
    for (const auto& [values, reachable] : cases) {
        EXPECT_EQ(platform::ParseEnvironment(Only(values)).waylandReachable, reachable)
            << testing::PrintToString(values);
    }
}

TEST(Environment, TheLocaleIsRussianWhenTheFirstVariableSetNamesRussian) {
    // After "ru" the value may end or go on with "_", "-" or "@". The first variable with a value
    // decides even when it is not Russian: LC_ALL=en_US.UTF-8 wins over two Russian values below
    // it.
    const std::pair<std::map<std::string, std::string>, bool> cases[] = {
        {{}, false},
        {{{"LANG", "ru"}}, true},
        {{{"LANG", "ru_RU.UTF-8"}}, true},
        {{{"LANG", "ru_UA"}}, true},
        {{{"LANG", "ru-RU"}}, true},  // as a browser names it
        {{{"LANG", "ru@latin"}}, true},
        {{{"LANG", "en_US.UTF-8"}}, false},
        {{{"LANG", "C"}}, false},
        {{{"LANG", "C.UTF-8"}}, false},
        {{{"LANG", "rue_UA"}}, false},  // another language whose code begins alike
        {{{"LANG", ""}}, false},
        // LC_ALL over LC_MESSAGES over LANG; one set but empty counts as unset.
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, true},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, false},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "ru"}}, false},
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "C"}, {"LANG", "en_US.UTF-8"}}, true},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ru_RU.UTF-8"}}, true},
        {{{"LC_CTYPE", "ru_RU.UTF-8"}}, false},
    };
    for (const auto& [values, russian] : cases) {
        EXPECT_EQ(platform::ParseEnvironment(Only(values)).russianLocale, russian)
            << testing::PrintToString(values);
    }
}

}  // namespace
