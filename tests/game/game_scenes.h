// The game's screens drawn in the test process for the golden pictures: each writes its shots into
// dir.
#pragma once

#include <filesystem>

#include "game/play_loop.h"

namespace game_scenes {

using Dir = std::filesystem::path;

void TenByTenWithTheClock(const Dir& dir);  // game_10x10.png, the long highlight on a cell
void TwentyByTwenty(const Dir& dir);        // game_20x20.png
void EveryOptionAtNight(const Dir& dir);    // game_every_option.png, clock and night picture
void NoOptions(const Dir& dir);             // game_no_options.png, the short highlight
void LargestField(const Dir& dir);          // game_42x43.png on 1280 x 1024
void Editor(const Dir& dir);                // editor.png
// game_save_prompt.png, a name typed into the prompt that "Save" runs.
void SavePrompt(const Dir& dir, SaveAction save);
void Mistakes(const Dir& dir);  // mistakes.png after the fifth wrong mark, mistakes_ok.png
// A solved game's results: the grade follows from the counts, the cover from the lock.
struct Solved {
    const char* shot;
    int moves = 0;
    int wrong = 0;
    bool censorship = false;
    bool rewardKept = true;
    const char* typed = nullptr;  // the right password for the best grade; null leaves the prompt
};
void SolvedResults(const Dir& dir, const Solved& solved);  // also results_password.png
void WrongResults(const Dir& dir);  // results_wrong.png, results_wrong_message.png

}  // namespace game_scenes
