// The game's screens drawn in the test process for the golden pictures.
#include "game/game_scenes.h"

#include <string>

#include "game/field_layout.h"
#include "game/game_screen.h"
#include "game/play_loop.h"
#include "game/results.h"
#include "game_test_env.h"
#include "puzzle/puzzle_field.h"
#include "ui/message_windows.h"

namespace game_scenes {

namespace {

using game_test::CellPoint;
using game_test::MakeField;
using game_test::Play;

// A picture with some structure: a ring and a bar, so the clues vary.
bool Ring(int i, int j, int columns, int rows) {
    // Doubling the coordinates keeps the centre whole for even sizes: with 10 columns it lies
    // between cells 4 and 5, which get dx -1 and 1.
    const int dx = 2 * i - (columns - 1), dy = 2 * j - (rows - 1);
    const int r2 = dx * dx + dy * dy;
    // With 10 columns outer is 75, so the ring takes squared distances 26 to 74; cell (1, 4) has
    // 49 + 1 = 50 and is filled. Only the column count sets the radius, so the ring does not
    // stretch with the rows.
    const int outer = columns * columns * 3 / 4;
    return (r2 < outer && r2 > outer / 3) || j == rows / 2;
}

// A ring field with its upper half solved, a few guesses wrong, hints on.
void HalfSolved(int columns, int rows) {
    MakeField(columns, rows, [&](int i, int j) { return Ring(i, j, columns, rows); });
    // Only the upper rows get marks here. A cell is marked wrongly where i * 7 + j divides by 11,
    // such as (0, 0) and (3, 1), so the errors are the same on every run and the pictures stay
    // comparable.
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows / 2; ++j)
            puzzleField.marks[i][j] = (i * 7 + j) % 11 == 0
                                          ? (puzzleField.solution[i][j] ? MarkWhite : MarkBlack)
                                          : (puzzleField.solution[i][j] ? MarkBlack : MarkWhite);
    // Set before drawing, so that the hints are in the first picture of the screen.
    hintsOn = 1;
    DrawGameScreen();
}

// Closes the script of each scene that runs PlayLoop, so that the loop ends and the scene returns.
std::string Stop() {
    return "click " + game_test::AreaPoint(AreaStop) + "\n";
}

}  // namespace

void TenByTenWithTheClock(const Dir& dir) {
    const game_test::Scene scene(dir);
    // Options are set before HalfSolved because that function already draws the screen.
    gameSettings.showClock = 1;
    HalfSolved(10, 10);
    // The script is handed over before PlayLoop starts, since the call does not return until the
    // script has stopped the game.
    Play("move " + CellPoint(4, 6) + "\nwait 400\nshot game_10x10.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
}

void TwentyByTwenty(const Dir& dir) {
    const game_test::Scene scene(dir);
    HalfSolved(20, 20);
    Play("move " + CellPoint(12, 15) + "\nwait 200\nshot game_20x20.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
}

void EveryOptionAtNight(const Dir& dir) {
    // The clock starts at 23:30 to bring up the night picture.
    const game_test::Scene scene(dir, game_test::kMode640x480, {2003, 2, 1, 23, 30, 0});
    GameSettings& s = gameSettings;
    s.indicateMoves = s.longHighlight = s.messageAtEnd = s.showClock = 1;
    s.animateBackground = s.bwStars = s.lineHints = 1;
    HalfSolved(10, 10);
    Play("move " + CellPoint(3, 2) + "\nwait 400\nshot game_every_option.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
}

void NoOptions(const Dir& dir) {
    const game_test::Scene scene(dir);
    GameSettings& s = gameSettings;
    s.indicateMoves = s.longHighlight = s.messageAtEnd = s.showClock = 0;
    s.animateBackground = s.bwStars = s.lineHints = 0;
    HalfSolved(10, 10);
    hintsOn = 0;
    // HalfSolved has switched the hints on and drawn them, so the screen is drawn again once they
    // are off.
    DrawGameScreen();
    Play("move " + CellPoint(7, 7) + "\nwait 400\nshot game_no_options.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
}

void LargestField(const Dir& dir) {
    const game_test::Scene scene(dir, game_test::kMode1280x1024);
    // The largest field that FieldFitsScreen accepts at 1280x1024; one more column or row would be
    // refused.
    HalfSolved(42, 43);
    Play("move " + CellPoint(30, 30) + "\nwait 200\nshot game_42x43.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
}

void Editor(const Dir& dir) {
    const game_test::Scene scene(dir);
    MakeField(12, 8, [](int, int) { return false; });
    DrawGameScreen();
    std::string script;
    // The two strokes form a cross: columns 2 to 9 of row 3, then rows 1 to 6 of column 6. Cell
    // (6, 3) lies on both and is clicked twice.
    for (int i = 2; i < 10; ++i) script += "click " + CellPoint(i, 3) + "\n";
    for (int j = 1; j < 7; ++j) script += "click " + CellPoint(6, j) + "\n";
    Play(script + "wait 100\nshot editor.png\n" + Stop());
    PlayLoop(PlayRequest::Editor, nullptr);
}

void SavePrompt(const Dir& dir, SaveAction save) {
    const game_test::Scene scene(dir);
    PlaceAsFileNameWindow(fileNameWindow);
    HalfSolved(10, 10);
    // Escape has to leave the prompt before the stop click, which is meant for the game screen.
    Play("click " + game_test::AreaPoint(AreaSave) +
         "\nwait 100\ntype MYGAME\nwait 300\nshot game_save_prompt.png\nkey esc\nwait 50\n" +
         Stop());
    // This scene clicks "Save", so it passes a real action where the others pass null.
    PlayLoop(PlayRequest::Continue, save);
}

void Mistakes(const Dir& dir) {
    const game_test::Scene scene(dir);
    MakeField(10, 10, [](int i, int j) { return Ring(i, j, 10, 10); });
    hintsOn = 1;
    DrawGameScreen();
    // Five cells of the background marked black: five wrong moves.
    std::string script;
    // Both loops test the count, so the clicks end at exactly five. The top row lies wholly
    // outside the ring, its squared distances being at least 82, so these are columns 0 to 4 of
    // row 0.
    int wrong = 0;
    for (int j = 0; j < 10 && wrong < 5; ++j)
        for (int i = 0; i < 10 && wrong < 5; ++i)
            if (!puzzleField.solution[i][j]) {
                script += "click " + CellPoint(i, j) + "\n";
                ++wrong;
            }
    // "OK" with Enter, then its own reply.
    Play(script + "wait 100\nshot mistakes.png\nkey enter\nwait 100\nshot mistakes_ok.png\n" +
         "key enter\nwait 50\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
}

void SolvedResults(const Dir& dir, const Solved& solved) {
    const game_test::Scene scene(dir);
    MakeField(10, 10, [](int i, int j) { return Ring(i, j, 10, 10); });
    game_test::MarkAllRight();
    // The counts are written directly instead of being played, so a caller can choose any grade.
    puzzleField.moveCount = static_cast<int16_t>(solved.moves);
    puzzleField.wrongCount = static_cast<int16_t>(solved.wrong);
    gameSettings.censorship = solved.censorship ? 1 : 0;
    gameSettings.adultPassword = "kitten";
    rewardKept = solved.rewardKept ? 1 : 0;
    // The best grade asks for the password first, unless censored; Escape leaves the prompt.
    std::string script;
    // This condition must agree with when ShowResults asks for the password, or the clicks would
    // land on the wrong screen. Each wrong move costs four: 104 moves with 9 wrong score 68. A
    // null typed text clicks elsewhere in the prompt and takes no password shot.
    if (GradeForScore(solved.moves - 4 * solved.wrong) == 2 && !solved.censorship)
        script = solved.typed ? "wait 100\nclick 200 142\ntype " + std::string(solved.typed) +
                                    "\nwait 100\nshot results_password.png\nkey enter\n"
                              : "wait 100\nclick 228 166\n";
    // The pointer is parked near the corner before the shot, and the click there afterwards leaves
    // the results.
    Play(script + "move 620 460\nwait 3000\nshot " + solved.shot + "\nclick 620 460\n");
    ShowResults();
}

void WrongResults(const Dir& dir) {
    const game_test::Scene scene(dir);
    MakeField(10, 10, [](int i, int j) { return Ring(i, j, 10, 10); });
    game_test::MarkAllRight();
    // One flipped mark is enough to spoil the solution. Cell (2, 2) is on the ring, at 25 + 25 =
    // 50, so it turns white.
    puzzleField.marks[2][2] = puzzleField.solution[2][2] ? MarkWhite : MarkBlack;
    puzzleField.moveCount = 104;
    puzzleField.wrongCount = 9;
    // The first click leads from the results to the message, which gets its own shot before Enter
    // closes it.
    Play(
        "move 620 460\nwait 500\nshot results_wrong.png\nclick 620 460\nwait 100\n"
        "shot results_wrong_message.png\nkey enter\n");
    ShowResults();
}

}  // namespace game_scenes
