// Golden pictures: the program's screens and the test-drawn scenes must match the pictures
// someone looked at, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/file_prompts.h"
#include "game/game_scenes.h"
#include "graphics/font_sheet.h"
#include "scenario/scenario_run.h"
#include "ui/window_scenes.h"
#include "ui/window_test_support.h"

namespace {

namespace fs = std::filesystem;

// Writes the picture `name` into `dir`.
using Draw = std::function<void(const fs::path& dir, const std::string& name)>;

// One row of the table and one test. Scenes that write several pictures appear in several rows, as
// with mistakes.png and mistakes_ok.png: each row draws the whole scene again and compares the
// picture it is named after.
struct Golden {
    const char* name;  // the picture in tests/golden, and the shot `draw` writes
    // Building the table draws nothing; the function runs inside the row's own test. Its type
    // hides whether the picture comes from a run of the program or from a scene in this process.
    Draw draw;
};

// The program run on a script whose last shot is "now.png", kept under the row's name.
Draw Program(const std::string& script, const scenario::Options& options = {}) {
    // Script and options are captured by value, since the table keeps this function long after the
    // arguments are gone.
    return [script, options](const fs::path& dir, const std::string& name) {
        // A new folder for each run, so that settings or games kept by another row cannot change
        // the picture.
        const scenario::Folder folder;
        const scenario::Result result = folder.Run(script, options);
        // Does not stop on a bad status, so that the picture, if there is one, is still copied and
        // can be looked at.
        EXPECT_EQ(result.status, 0) << result.errors;
        // With an error code the copy does not throw when the shot is missing. The test then finds
        // no picture under the row's name and says that it was not written.
        std::error_code missing;
        // The shot lies beside the run's folder, not in it. It is copied here, while that folder
        // object is still alive.
        fs::copy_file(folder.Path().parent_path() / "now.png", dir / name,
                      fs::copy_options::overwrite_existing, missing);
    };
}

// A scene drawn in this process; it names its shots itself.
template <typename Scene>
Draw Drawn(Scene scene) {
    // The row's name is ignored, so it must equal a file name the scene writes by itself. If it
    // does not, the test reports a picture that was not written.
    return [scene](const fs::path& dir, const std::string&) { scene(dir); };
}

// Fields a row leaves out of its braces keep the defaults of the struct. The row
// results_password.png names another picture in .shot, so the scene has to write
// results_password.png on its way there, or the row fails.
Draw Solved(const game_scenes::Solved& solved) {
    return [solved](const fs::path& dir, const std::string&) {
        game_scenes::SolvedResults(dir, solved);
    };
}

// The pointer is parked where it covers nothing that changes.
const std::string kStart = "wait 50\n";
// Ends a script with the one shot name that Program copies. Rows whose pointer must stay on a cell
// or a held button write their own last lines instead, because this move would take it away.
const std::string kShot = "move 630 470\nwait 100\nshot now.png\n";
// Has its wait built in, so clicks can be strung together without one between them. A row that
// needs a button to stay down spells out "down left" instead.
std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 60\n";
}

// The virtual clock starts at the same second every run, so stars and puzzles repeat.
// Main menu items and dialog buttons at 640 x 480, as a player finds them.
const Golden kGoldens[] = {
    {"main_menu.png", Program("wait 50\nmove 600 300\nwait 50\nshot now.png\n")},
    {"main_menu_old.png",
     Program("wait 50\nmove 600 300\nwait 50\nshot now.png\n", {.args = {"-old"}})},
    {"game.png",
     Program("wait 50\nclick 320 150\nclick 279 178\nclick 297 178 right\nclick 315 214\n"
             "move 333 232\nwait 200\nshot now.png\n")},
    {"message.png", Program("wait 50\nclick 320 450\nwait 100\nshot now.png\n")},
    {"message_dragged.png",
     Program(kStart + Click(320, 450) + "move 300 219\nwait 50\ndown left\nwait 50\n" +
             "move 200 150\nwait 50\nup left\nwait 100\n" + kShot)},
    {"message_button_held.png",
     Program(kStart + Click(320, 450) + "move 258 256\nwait 50\ndown left\nwait 100\n" +
             "shot now.png\n")},
    {"game_pressed_cells.png",
     Program(kStart + Click(320, 150) + "move 279 178\nwait 50\ndown left\nwait 100\n" +
             "up left\nwait 50\nmove 297 178\nwait 50\ndown right\nwait 100\nshot now.png\n")},
    {"game_pressed_stop.png",
     Program(kStart + Click(320, 150) + "move 37 15\nwait 50\ndown left\nwait 100\n" +
             "shot now.png\n")},
    {"game_options.png", Program(kStart + Click(320, 340) + kShot)},
    {"game_options_size.png", Program(kStart + Click(320, 340) + Click(590, 20) + kShot)},
    {"game_options_toggled.png",
     Program(kStart + Click(320, 340) + Click(160, 145) + Click(160, 195) + Click(160, 270) +
             Click(160, 320) + kShot)},
    {"game_options_size_changed.png",
     Program(kStart + Click(320, 340) + Click(590, 20) + Click(175, 102) + Click(175, 102) +
             Click(380, 85) + kShot)},
    {"color_options.png", Program(kStart + Click(320, 400) + kShot)},
    {"color_options_picked.png",
     Program(kStart + Click(320, 400) + Click(47, 323) + Click(115, 151) + kShot)},
    {"size_changed.png", Program(kStart + Click(320, 210) + Click(155, 152) + Click(155, 152) +
                                 Click(260, 340) + kShot)},
    {"game_old.png",
     Program(kStart + Click(320, 150) + "move 279 178\nwait 100\nmove 315 214\nwait 200\n" +
                 "shot now.png\n",
             {.args = {"-old"}})},
    {"size.png", Program(kStart + Click(320, 210) + kShot)},
    {"passwords.png", Program(kStart + Click(320, 370) + kShot)},
    {"passwords_typed.png", Program(kStart + Click(320, 370) + Click(130, 142) + "type abc\n" +
                                    Click(130, 182) + "type xy\n" + kShot)},
    {"about.png", Program(kStart + Click(455, 220) + kShot)},
    {"load_question.png", Program(kStart + Click(134, 95) + kShot)},
    {"load_file_name.png", Program(kStart + Click(134, 95) + "key enter\n" + kShot)},
    {"vga_warning.png", Program(kStart + kShot, {.adapter = "vga"})},
    {"vga_menu.png", Program(kStart + "key enter\n" + kShot, {.adapter = "vga"})},
    {"ega_question.png", Program(kStart + kShot, {.adapter = "ega"})},
    {"ega_menu.png",
     Program(kStart + "key enter\nwait 50\nkey enter\n" + kShot, {.adapter = "ega"})},
    {"main_menu_english.png", Program(kStart + Click(510, 110) + kShot)},
    {"main_menu_640x400.png", Program(kStart + kShot, {.args = {"-640x400"}})},
    {"main_menu_800.png", Program(kStart + kShot, {.args = {"-800"}})},
    {"main_menu_1024.png", Program(kStart + kShot, {.args = {"-1024"}})},
    {"main_menu_1280.png", Program(kStart + kShot, {.args = {"-1280"}})},
    {"game_640x400.png", Program(kStart + Click(320, 150) + kShot, {.args = {"-640x400"}})},
    {"game_800.png", Program(kStart + Click(400, 150) + kShot, {.args = {"-800"}})},
    {"game_1024.png", Program(kStart + Click(512, 150) + kShot, {.args = {"-1024"}})},
    {"vga_game.png",
     Program(kStart + "key enter\nwait 50\n" + Click(160, 152) + kShot, {.adapter = "vga"})},
    {"ega_game.png",
     Program(kStart + "key enter\nwait 50\nkey enter\nwait 50\n" + Click(320, 150) + kShot,
             {.adapter = "ega"})},
    {"editor_save_prompt.png",
     Program(kStart + Click(92, 390) + Click(280, 200) + Click(55, 50) + "type pic\n" + kShot)},
    {"editor_saved.png", Program(kStart + Click(92, 390) + Click(280, 200) + Click(55, 50) +
                                 "type pic\nkey enter\nwait 300\n" + kShot)},
    {"load_failed.png", Program(kStart + Click(134, 95) + "key enter\nwait 50\n" +
                                "type nothere\nkey enter\nwait 300\n" + kShot)},
    {"about_thanks.png", Program(kStart + Click(455, 220) + Click(449, 109) + kShot)},
    {"size_invalid.png",
     Program(kStart + Click(320, 210) + "alt down\n" + Click(155, 152) + Click(155, 152) +
             Click(155, 152) + "alt up\n" + Click(55, 440) + kShot)},
    {"main_menu_popup.png", Program(kStart + "click 320 300 right\n" + kShot)},
    {"continue_none.png", Program(kStart + Click(320, 180) + kShot)},
    {"game_10x10.png", Drawn(game_scenes::TenByTenWithTheClock)},
    {"game_every_option.png", Drawn(game_scenes::EveryOptionAtNight)},
    {"game_no_options.png", Drawn(game_scenes::NoOptions)},
    {"game_20x20.png", Drawn(game_scenes::TwentyByTwenty)},
    {"game_42x43.png", Drawn(game_scenes::LargestField)},
    {"editor.png", Drawn(game_scenes::Editor)},
    {"game_save_prompt.png",
     Drawn([](const fs::path& dir) { game_scenes::SavePrompt(dir, RunSaveFlow); })},
    {"mistakes.png", Drawn(game_scenes::Mistakes)},
    {"mistakes_ok.png", Drawn(game_scenes::Mistakes)},
    {"results_solved.png", Solved({.shot = "results_solved.png", .moves = 60, .wrong = 3})},
    {"results_grade0.png", Solved({.shot = "results_grade0.png", .moves = 20})},
    {"results_grade2_censored.png",
     Solved({.shot = "results_grade2_censored.png", .moves = 150, .censorship = true})},
    {"results_grade2_locked.png", Solved({.shot = "results_grade2_locked.png", .moves = 150})},
    {"results_password.png",
     Solved({.shot = "results_grade2_unlocked.png", .moves = 150, .typed = "kitten"})},
    {"results_grade2_unlocked.png",
     Solved({.shot = "results_grade2_unlocked.png", .moves = 150, .typed = "kitten"})},
    {"results_grade2_refused.png", Solved({.shot = "results_grade2_refused.png",
                                           .moves = 150,
                                           .rewardKept = false,
                                           .typed = "kitten"})},
    {"results_wrong.png", Drawn(game_scenes::WrongResults)},
    {"results_wrong_message.png", Drawn(game_scenes::WrongResults)},
    {"window_message.png", Drawn(window_scenes::MessageWindow)},
    {"window_file_name.png", Drawn(window_scenes::FileNameWindow)},
    {"window_password.png", Drawn(window_scenes::PasswordWindows)},
    {"window_password_dialog.png", Drawn(window_scenes::PasswordWindows)},
    {"window_popup_menu.png", Drawn(window_scenes::MainMenuPopup)},
    {"font_sheet.png", Drawn(DrawFontSheet)},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// row would be shown as raw bytes, pointers included, which say nothing and may change from run to
// run.
void PrintTo(const Golden& golden, std::ostream* out) {
    *out << golden.name;
}

// Points into the source tree, not the build tree, so an update writes straight over the pictures
// the tests compare with.
fs::path GoldenDir() {
    return fs::path(CEREBRIX_SOURCE_DIR) / "tests" / "golden";
}

class GoldenScreens : public ::testing::TestWithParam<Golden> {};

// CEREBRIX_UPDATE_GOLDEN=1 writes the new pictures over the old ones; look at them before
// committing.
TEST_P(GoldenScreens, MatchTheirPictures) {
    const Golden& golden = GetParam();
    const fs::path dir = window_test::TestShotsDir("shots_golden");
    const fs::path now = dir / golden.name;
    // Takes away the picture of an earlier run. If drawing fails, the test must find nothing
    // instead of passing on an old file.
    fs::remove(now);
    golden.draw(dir, golden.name);
    const fs::path expected = GoldenDir() / golden.name;
    // Looks at the first character only, so an unset or empty variable, or 0, updates nothing.
    // This copy throws if the new picture is missing, which fails the test with the old one
    // untouched. After an update the comparison below still runs, now against the copy just made.
    if (const char* update = std::getenv("CEREBRIX_UPDATE_GOLDEN"); update && *update == '1')
        fs::copy_file(now, expected, fs::copy_options::overwrite_existing);

    const scenario::Shot shot = scenario::ReadPalettedPng(now);
    const scenario::Shot reference = scenario::ReadPalettedPng(expected);
    // Empty pixels stand for a picture that could not be read. Both are checked before the sizes,
    // so that a missing file is named as such and not reported as a wrong width.
    ASSERT_FALSE(shot.pixels.empty()) << now << " was not written";
    ASSERT_FALSE(reference.pixels.empty()) << expected << " is missing";
    // The loop below uses one index for both pictures, so different sizes have to end the test
    // here or it could read past the end of the smaller one.
    ASSERT_EQ(shot.width, reference.width);
    ASSERT_EQ(shot.height, reference.height);
    // Counts all differing pixels instead of stopping at the first, so the message tells a shifted
    // screen from a single changed dot.
    int different = 0;
    for (size_t i = 0; i < shot.pixels.size(); ++i)
        if (shot.pixels[i] != reference.pixels[i]) ++different;
    EXPECT_EQ(different, 0) << golden.name << " changed; the new picture is " << now;
    // The pixels are palette numbers, so a changed colour with the same numbers would pass the
    // count above. Comparing the palettes catches that.
    EXPECT_EQ(shot.palette, reference.palette) << golden.name << " has other colours";
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreens, ::testing::ValuesIn(kGoldens),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so the
                             // extension goes: main_menu.png becomes main_menu. Picture names must
                             // keep to those characters and may not repeat, because GoogleTest
                             // refuses duplicate test names.
                             return fs::path(info.param.name).stem().string();
                         });

}  // namespace
