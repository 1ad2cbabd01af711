// The first start of an installed game (--home, no configuration yet) speaks the locale's
// language and keeps it; every other start keeps the original's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "files/text_table.h"
#include "graphics/graph.h"
#include "scenario/scenario_run.h"
#include "scenario/screen_facts.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMenuColor = 103;
constexpr size_t kOptionsLowByte = 5;  // after the version line "0.55\n"
constexpr int kUseEnglishBit = 6;

// The locale variables; nullptr leaves one unset.
struct Locale {
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
};

// The language the main menu is drawn in, read from its "Exit" item: "ru", "en" or "?".
std::string MenuLanguage(const scenario::Shot& shot) {
    const int shown = shot.Count(262, 436, 378, 464, kMenuColor);
    for (const bool russian : {true, false}) {
        FillTextTable(russian);
        if (shown == scenario::GlyphPixels(LargeFontData(), textTable.menuExit))
            return russian ? "ru" : "en";
    }
    return "?";
}

// A folder to run in, with the data folder of --home beside it.
class FirstStart : public ::testing::Test {
  protected:
    fs::path DataFolder() const { return folder.Path().parent_path() / "xdg" / "cerebrix"; }

    // Runs to the main menu and reports the language it shows.
    std::string RunMenu(const Locale& locale, std::vector<std::string> args) const {
        scenario::Options options;
        options.args = std::move(args);
        const fs::path base = folder.Path().parent_path();
        options.environment = {{"HOME", (base / "home").string()},
                               {"XDG_DATA_HOME", (base / "xdg").string()},
                               {"APPDATA", (base / "xdg").string()},  // --home on Windows
                               {"LC_ALL", locale.lcAll ? locale.lcAll : ""},
                               {"LC_MESSAGES", locale.lcMessages ? locale.lcMessages : ""},
                               {"LANG", locale.lang ? locale.lang : ""}};
        const auto result = folder.Run("wait 50\nshot menu.png\n", options);
        EXPECT_EQ(result.status, 0) << result.errors;
        return MenuLanguage(folder.LoadShot("menu.png"));
    }

    std::vector<uint8_t> ReadData(const std::string& name) const {
        std::ifstream in(DataFolder() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    scenario::Folder folder;
};

TEST_F(FirstStart, WithHomeFollowsTheLocaleAndWritesTheConfigurationWithIt) {
    struct Case {
        Locale locale;
        const char* language;
    };
    const Case cases[] = {
        {{.lang = "ru_RU.UTF-8"}, "ru"},
        {{.lang = "ru"}, "ru"},
        {{.lang = "en_US.UTF-8"}, "en"},
        {{.lang = "C"}, "en"},
        {{}, "en"},
        {{.lcMessages = "ru_RU.UTF-8", .lang = "en_US.UTF-8"}, "ru"},
        {{.lcAll = "en_US.UTF-8", .lcMessages = "ru_RU.UTF-8", .lang = "ru_RU.UTF-8"}, "en"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.locale.lcAll ? c.locale.lcAll : "-") + " " +
                                 (c.locale.lcMessages ? c.locale.lcMessages : "-") + " " +
                                 (c.locale.lang ? c.locale.lang : "-");
        fs::remove_all(DataFolder());
        EXPECT_EQ(RunMenu(c.locale, {"--home"}), c.language) << what;
        const auto config = ReadData("DEFAULT.CFG");
        ASSERT_GT(config.size(), kOptionsLowByte) << what;
        const bool english = (config[kOptionsLowByte] >> kUseEnglishBit) & 1;
        EXPECT_EQ(english ? "en" : "ru", std::string(c.language)) << what;
        // The run named its autosave in it, as a first autosave would have.
        EXPECT_EQ(config.size(), 31u + 12u) << what;
        EXPECT_TRUE(fs::is_empty(folder.Path())) << what;
    }
}

TEST_F(FirstStart, AnExistingConfigurationKeepsItsLanguageAndIsNotRewritten) {
    ASSERT_EQ(RunMenu({.lang = "en_US.UTF-8"}, {"--home"}), "en");
    const auto first = ReadData("DEFAULT.CFG");
    EXPECT_EQ(RunMenu({.lang = "ru_RU.UTF-8"}, {"--home"}), "en");
    EXPECT_EQ(ReadData("DEFAULT.CFG"), first);

    // A file that is there but holds nothing readable is no first start either.
    std::ofstream(DataFolder() / "DEFAULT.CFG", std::ios::trunc).flush();
    EXPECT_EQ(RunMenu({.lang = "en_US.UTF-8"}, {"--home"}), "ru");
    EXPECT_TRUE(ReadData("DEFAULT.CFG").empty());
}

TEST_F(FirstStart, WithoutHomeOrWithAnotherConfigurationNothingChanges) {
    EXPECT_EQ(RunMenu({.lang = "en_US.UTF-8"}, {}), "ru");
    EXPECT_FALSE(folder.Has("DEFAULT.CFG"));
    EXPECT_EQ(RunMenu({.lang = "en_US.UTF-8"}, {"--home", "-cGAME2.CFG"}), "ru");
    EXPECT_FALSE(fs::exists(DataFolder() / "GAME2.CFG"));
    EXPECT_FALSE(fs::exists(DataFolder() / "DEFAULT.CFG"));
}

}  // namespace
