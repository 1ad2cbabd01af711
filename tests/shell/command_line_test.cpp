// The keyword list, the command-line rules and the date and time texts.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/date_time.h"
#include "files/game_settings.h"
#include "graphics/graph.h"
#include "platform/headless/headless.h"
#include "puzzle/fair_field.h"

namespace {

// Pins how argument words turn into settings, in three layers: the keyword list alone, whole
// argument vectors through ReadCommandLine, and the date and time texts on a headless clock.
// ParseArgs carries the middle layer: each call fills a new keyword table, resets the global
// gameSettings and gathers what the parser changed into an Outcome. The global fairFields is
// outside that reset, so the test that reads it clears it itself.
TEST(StringCollection, AddIndexOfAndNulls) {
    mStringCollection list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.IndexOf("a"), -1);
    list.Add(nullptr);
    list.Add("vga");
    list.Add("old");
    list.Add("vga");
    // Four adds leave three entries: the null is dropped, so "vga" takes index 0, while the
    // repeated "vga" is kept and IndexOf reports the earlier one.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf("vga"), 0);
    EXPECT_EQ(list.IndexOf("old"), 1);
    EXPECT_EQ(list.IndexOf("VGA"), -1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_EQ(list.MatchSwitch(nullptr), -1);
}

TEST(StringCollection, SwitchMatching) {
    mStringCollection table;
    FillKeywordTable(table);
    ASSERT_EQ(table.Count(), 8);
    struct Case {
        const char* argument;
        int16_t exact;      // MatchSwitch
        int16_t withValue;  // MatchSwitchWithValue
        const char* value;
    };
    // A keyword has to start right after the "-" or "/", in the same letter case. With a value
    // allowed, it only has to be a prefix: "-800x" gives index 1 and "x", and "-c640x400" gives 7,
    // not 0, because "c" comes first.
    const Case cases[] = {
        {"-640x400", 0, 0, ""},
        {"/800", 1, 1, ""},
        {"-1024", 2, 2, ""},
        {"-1280", 3, 3, ""},
        {"-vga", 4, 4, ""},
        {"/small", 5, 5, ""},
        {"-old", 6, 6, ""},
        {"-c", 7, 7, ""},
        {"-cGAME2.CFG", -1, 7, "GAME2.CFG"},
        {"-c640x400", -1, 7, "640x400"},
        {"-VGA", -1, -1, ""},
        {"vga", -1, -1, ""},
        {"-800x", -1, 1, "x"},
        {"", -1, -1, ""},
        {"-", -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(table.MatchSwitch(c.argument), c.exact);
        // The junk shows that the buffer is emptied even when nothing matches, as for "-VGA"; a
        // null argument, further down, leaves it untouched.
        char value[16] = "junk";
        EXPECT_EQ(table.MatchSwitchWithValue(c.argument, value, sizeof value), c.withValue);
        EXPECT_STREQ(value, c.value);
    }
    char value[4] = "abc";
    EXPECT_EQ(table.MatchSwitchWithValue(nullptr, value, sizeof value), -1);
    EXPECT_STREQ(value, "abc");
    // Four bytes hold three characters and the terminator, and a cut value still counts as a
    // match.
    EXPECT_EQ(table.MatchSwitchWithValue("-cLONGNAME", value, sizeof value), 7);
    EXPECT_STREQ(value, "LON");  // cut to the buffer
}

struct Outcome {
    int16_t driver, mode;
    bool oldLook;
    std::string configFileName;
    int16_t columns;
};

// The arguments come by value because argv needs writable characters that outlive the call. Mode
// starts at 1, so a 1 in the result can mean that no switch changed it.
Outcome ParseArgs(int16_t driver, std::vector<std::string> args) {
    mStringCollection table;
    FillKeywordTable(table);
    // Without this reset a configuration name or column count from an earlier call would show up
    // in the next Outcome.
    gameSettings = GameSettings{};
    std::vector<char*> argv{const_cast<char*>("cerebrix")};
    for (auto& a : args) argv.push_back(a.data());
    int16_t mode = 1;
    const bool old =
        ReadCommandLine(table, static_cast<int>(argv.size()), argv.data(), &driver, &mode);
    return {driver, mode, old, gameSettings.configFileName, gameSettings.columns};
}

TEST(ReadCommandLine, OrderRules) {
    struct Case {
        int16_t driver;
        std::vector<std::string> args;
        int16_t driverAfter, modeAfter;
    };
    // Under kDriverVesa the sizes give modes 0, 2, 3 and 4, and the last one wins. Words act in
    // order: "-vga" first changes the driver, so a following "-800" is ignored and mode stays 1,
    // while "-800" first leaves its 2 in place. Under kDriverEga neither kind of switch has an
    // effect.
    const Case cases[] = {
        {kDriverVesa, {}, kDriverVesa, 1},
        {kDriverVesa, {"-640x400"}, kDriverVesa, 0},
        {kDriverVesa, {"-800", "-1024"}, kDriverVesa, 3},
        {kDriverVesa, {"/1280"}, kDriverVesa, 4},
        {kDriverVesa, {"-vga", "-800"}, kDriverVga256, 1},
        {kDriverVesa, {"-800", "-vga"}, kDriverVga256, 2},
        {kDriverVga256, {"-800"}, kDriverVga256, 1},
        {kDriverVga256, {"-vga"}, kDriverVga256, 1},
        {kDriverEga, {"-vga", "-1024"}, kDriverEga, 1},
        {kDriverVesa, {"-VGA", "vga", "1024", "-x"}, kDriverVesa, 1},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& a : c.args) trace += a + " ";
        SCOPED_TRACE(trace);
        const Outcome out = ParseArgs(c.driver, c.args);
        EXPECT_EQ(out.driver, c.driverAfter);
        EXPECT_EQ(out.mode, c.modeAfter);
        EXPECT_FALSE(out.oldLook);
        EXPECT_EQ(out.configFileName, "DEFAULT.CFG");
    }
}

TEST(ReadCommandLine, ConfigNameOldLookAndSmall) {
    EXPECT_EQ(ParseArgs(kDriverVesa, {"/cGAME2.CFG"}).configFileName, "GAME2.CFG");
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-cx"}).configFileName, "x");
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-c640x400"}).configFileName, "640x400");
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-c640x400"}).mode, 1);
    // A bare "-c" is a valid match with an empty value, so it replaces the default name with
    // nothing.
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-c"}).configFileName, "");
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-cA.CFG", "-cB.CFG"}).configFileName, "B.CFG");
    EXPECT_TRUE(ParseArgs(kDriverVesa, {"-old"}).oldLook);
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-small"}).columns, 3);
    // "-small" takes no value, so a longer word is ignored and the columns keep their default of
    // 10.
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-smallx"}).columns, 10);
    const std::string longName(300, 'n');
    // A 300-character name is cut to its first 255.
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-c" + longName}).configFileName, longName.substr(0, 255));
}

TEST(ReadCommandLine, FairIsASwitchOfItsOwn) {
    // The word is matched whole, in lower case and after a switch character.
    const std::pair<std::vector<std::string>, uint8_t> cases[] = {
        {{}, 0},        {{"-fair"}, 1},  {{"/fair"}, 1},         {{"fair"}, 0},
        {{"-FAIR"}, 0}, {{"-fairx"}, 0}, {{"-800", "-fair"}, 1},
    };
    for (const auto& [args, fair] : cases) {
        fairFields = 0;
        const Outcome out = ParseArgs(kDriverVesa, args);
        EXPECT_EQ(fairFields, fair) << (args.empty() ? "" : args.back());
        EXPECT_EQ(out.configFileName, "DEFAULT.CFG");
    }
    fairFields = 0;
    // "-cfair" names a configuration file, as it always did.
    EXPECT_EQ(ParseArgs(kDriverVesa, {"-cfair"}).configFileName, "fair");
    EXPECT_EQ(fairFields, 0);
}

TEST(DateTime, Formats) {
    headless::Setup setup;
    setup.start = {2003, 3, 5, 14, 7, 9};
    headless::Reset(setup);
    char buffer[32];
    FormatDateTime(buffer);
    // The day has no leading zero, but month, hour, minute and second are padded to two digits.
    EXPECT_STREQ(buffer, "5.03.2003 14:07:09");
    FormatClockTime(buffer);
    EXPECT_STREQ(buffer, "14 07 09");
    FormatDateTime(nullptr);
    FormatClockTime(nullptr);
    setup.start = {2003, 12, 31, 9, 5, 41};
    headless::Reset(setup);
    EXPECT_EQ(FormatDateTime(), "31.12.2003 09:05:41");
}

}  // namespace
