// Golden screenshots: the main screens at 640 x 480 must match the pictures someone looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "scenario/scenario_run.h"

namespace {

namespace fs = std::filesystem;

struct Golden {
    const char* name;
    std::vector<std::string> args;
    const char* script;  // ends with the shot "now.png"
};

// The virtual clock starts at the same second every run, so stars and puzzles repeat.
const Golden kGoldens[] = {
    {"main_menu.png", {}, "wait 50\nmove 600 300\nwait 50\nshot now.png\n"},
    {"main_menu_old.png", {"-old"}, "wait 50\nmove 600 300\nwait 50\nshot now.png\n"},
    {"game.png",
     {},
     "wait 50\nclick 320 150\nclick 279 178\nclick 297 178 right\nclick 315 214\n"
     "move 333 232\nwait 200\nshot now.png\n"},
    {"message.png", {}, "wait 50\nclick 320 450\nwait 100\nshot now.png\n"},
};

void PrintTo(const Golden& golden, std::ostream* out) {
    *out << golden.name;
}

fs::path GoldenDir() {
    return fs::path(CEREBRIX_SOURCE_DIR) / "tests" / "golden";
}

class GoldenScreens : public ::testing::TestWithParam<Golden> {};

// CEREBRIX_UPDATE_GOLDEN=1 writes the new pictures over the old ones; look at them before
// committing.
TEST_P(GoldenScreens, MatchTheirPictures) {
    const Golden& golden = GetParam();
    scenario::Folder folder;
    ASSERT_EQ(folder.Run(golden.script, {.args = golden.args}).status, 0);
    const fs::path now = folder.Path().parent_path() / "now.png";
    const fs::path expected = GoldenDir() / golden.name;
    if (const char* update = std::getenv("CEREBRIX_UPDATE_GOLDEN"); update && *update == '1')
        fs::copy_file(now, expected, fs::copy_options::overwrite_existing);

    const scenario::Shot shot = scenario::ReadPalettedPng(now);
    const scenario::Shot reference = scenario::ReadPalettedPng(expected);
    ASSERT_FALSE(reference.pixels.empty()) << expected << " is missing";
    ASSERT_EQ(shot.width, reference.width);
    ASSERT_EQ(shot.height, reference.height);
    int different = 0;
    for (size_t i = 0; i < shot.pixels.size(); ++i)
        if (shot.pixels[i] != reference.pixels[i]) ++different;
    EXPECT_EQ(different, 0) << golden.name << " changed; the new picture is "
                            << (fs::temp_directory_path() / golden.name);
    if (different)
        fs::copy_file(now, fs::temp_directory_path() / golden.name,
                      fs::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreens, ::testing::ValuesIn(kGoldens),
                         [](const auto& info) {
                             return fs::path(info.param.name).stem().string();
                         });

}  // namespace
