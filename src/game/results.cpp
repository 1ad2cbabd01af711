// The end-of-game results: verdict, moves, grade, the guarded reward and the fireworks.
#include "game/results.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "files/game_settings.h"
#include "files/password_store.h"
#include "files/random.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "platform/platform.h"
#include "puzzle/puzzle_field.h"
#include "ui/drawing.h"
#include "ui/notices.h"
#include "ui/pass_loop.h"
#include "ui/password_window.h"

namespace {

constexpr int16_t kGradeOneAbove = 25;
constexpr int16_t kGradeTwoAbove = 100;
constexpr int kWrongMoveCost = 4;

// Places on the screen, given from an origin: the centre (cx, cy) for the moves box, the
// left edge at the centre's height (0, cy) for the left column and the miniature.
struct Spot {
    int x, y;
};
struct Box {
    int left, top, right, bottom;
};

constexpr int16_t kWrongSpeckleLow = 18, kWrongSpeckleHigh = 20;
constexpr int kWrongSpeckleMargin = 50;  // beyond cx / 2 on each side
constexpr int kWrongSpeckleTop = 10;
constexpr int kWrongSpeckleBelowCentre = 100;

// The moves box, from the centre.
constexpr Box kMovesBox{0, 45, 145, 100};
constexpr Box kMovesHeading{0, 45, 145, 65};                     // the rule runs along its foot
constexpr Spot kMovesIcons[] = {{0, 45}, {129, 45}, {110, 45}};  // the heading after the first
constexpr Spot kMovesTitle{25, 48};
constexpr Spot kMovesAll{20, 70};
constexpr Spot kMovesWrong{20, 80};
constexpr int16_t kColorMovesBox = 2;
constexpr int16_t kColorMovesHeading = 145;
constexpr int16_t kColorMovesTitle = 69;
constexpr int16_t kColorMovesRule = 67;
constexpr int16_t kColorMovesCounts = 156;

// The left column, from the left edge.
constexpr Box kRewardBacking{10, 35, 48, 63};
constexpr Spot kRewardPicture{10, 55};
constexpr Box kBrainSpeckles{10, 146, 79, 195};
constexpr int16_t kBrainSpeckleLow = 25, kBrainSpeckleHigh = 31;
constexpr Spot kBrainPicture{20, 155};
constexpr Spot kGreetings{55, 50};
constexpr Spot kGreetingsShadow{57, 52};
constexpr Spot kSidePicture{55, 65};
constexpr int16_t kColorRewardBacking = 1;
constexpr int16_t kColorGreetingsShadow = 120;
constexpr int16_t kColorGreetings = 10;

// The grade's word, from the centre.
constexpr Spot kGradeWord{-10, 55};
constexpr int16_t kColorGradeWord = 42;

// The covers over the lower part of the reward picture, from the left edge.
struct Cover {
    Box box;
    int16_t color;
    Spot mark;
    int16_t markColor;
    const char* markText;
};
constexpr Cover kLargeCover{{10, 85, 70, 195}, 130, {35, 115}, 56, "?"};
constexpr Cover kSmallCover{{10, 105, 70, 146}, 120, {30, 115}, 92, "???"};
constexpr Box kCrossedBox{10, 105, 70, 146};
constexpr Box kCross{10, 85, 70, 146};  // corner to corner, both ways
constexpr Spot kLess16{25, 115};
constexpr Spot kNoPorno{80, 30};
constexpr Spot kCensorshipWord{25, 95};
constexpr int16_t kColorCrossedBox = 41;
constexpr int16_t kColorCross = 33;
constexpr int16_t kColorLess16 = 88;
constexpr int16_t kColorRefusal = 64;

// The rating line, from the centre, with its shadow one pixel lower right.
constexpr Spot kRating{0, 30};
constexpr int16_t kColorRatingShadow = 79;
constexpr int16_t kColorRating = 55;
constexpr int16_t kColorInvalidOfMind = 8;

// The miniature, from the left edge: cells of 7 pixels on wide screens, 2 on narrow ones.
constexpr Spot kMiniature{80, 75};
constexpr int kWideScreen = 600;
constexpr int kWideCell = 7, kNarrowCell = 2;
constexpr int16_t kColorMiniatureOutline = 30;
constexpr int16_t kColorMiniatureBlack = 24;
constexpr int16_t kColorMiniatureWhite = 28;

// The fireworks: chances are out of the range given, as the old program drew them.
constexpr int kCircleBurstIn200 = 60;
constexpr int kBurstShapesRange = 7;
constexpr int kCircleShapesExtra = 3, kLineShapesExtra = 1;
constexpr int kFirstBurstColor = 10, kBurstColorRange = 100;
constexpr int kCircleSpread = 8;        // centres within 4 pixels of the point
constexpr int kCircleRadiusRange = 10;  // twice drawn and added
constexpr int kLineSpread = 20;         // ends within 10 pixels of the point
constexpr int kSkyAboveCentre = 10;
constexpr int kSlowBurstIn3000 = 200;
constexpr int kBurstIn30000 = 200;
constexpr int kBurstPauseMs = 10;
constexpr int kWipeRadiusRange = 20;

// The "You win" title above the centre: text, two rules, and a black board with a grid.
constexpr int kWinTitleTop = 50;
constexpr int kWinRules[] = {60, 62};
constexpr int kWinBoardTop = 64;
constexpr int kWinBoardBelowCentre = 20;
constexpr int kWinGridTop = 63;
constexpr int kWinGridPitch = 10;
constexpr int kWinGridColumns = 8;  // across the half width
constexpr int kFirstTitleColor = 28, kTitleColorRange = 100;
constexpr int kColouredGridIn100 = 10;
constexpr int16_t kFirstGridColor = 9;
constexpr int kGridColorRange = 7;
constexpr int16_t kColorGrid = 8;

int Scaled(int n) {
    return Random() * n / kRandomRange;
}

void FillBox(int16_t color, const Box& b, int x, int y) {
    setfillstyle(kSolidFill, color);
    Bar(x + b.left, y + b.top, x + b.right, y + b.bottom);
}

void TextAt(int16_t color, const Spot& at, int x, int y, const std::string& s) {
    setcolor(color);
    Text(x + at.x, y + at.y, s);
}

void DrawPicture(int number, const Spot& at, int x, int y) {
    Picture(number).Draw(static_cast<int16_t>(x + at.x), static_cast<int16_t>(y + at.y));
}

void DrawMovesBox(int cx, int cy) {
    FillBox(kColorMovesBox, kMovesBox, cx, cy);
    FillBox(kColorMovesHeading, kMovesHeading, cx, cy);
    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyTop);
    setcolor(kColorMovesTitle);
    const uint8_t* icon = messageIcons[kIconWarning];
    const auto drawIcon = [&](const Spot& at) {
        mouse.DrawShape(icon, static_cast<int16_t>(cx + at.x), static_cast<int16_t>(cy + at.y));
    };
    drawIcon(kMovesIcons[0]);
    Text(cx + kMovesTitle.x, cy + kMovesTitle.y, textTable.yourMoves);
    drawIcon(kMovesIcons[1]);
    drawIcon(kMovesIcons[2]);
    setcolor(kColorMovesRule);
    Line(cx + kMovesHeading.left, cy + kMovesHeading.bottom, cx + kMovesHeading.right,
         cy + kMovesHeading.bottom);
    setcolor(kColorMovesCounts);
    Text(cx + kMovesAll.x, cy + kMovesAll.y,
         std::string(textTable.movesAll) + std::to_string(puzzleField.moveCount));
    Text(cx + kMovesWrong.x, cy + kMovesWrong.y,
         std::string(textTable.movesWrong) + std::to_string(puzzleField.wrongCount));
}

// Asks for the adult-content password until it is right or the prompt is left.
bool AskAdultPassword() {
    std::unique_ptr<mPasswordDialog> dialog(new (std::nothrow) mPasswordDialog);
    if (!dialog) return false;
    while (dialog->Run() == ConfirmAnswer::Ok) {
        if (IsAdultPassword(dialog->edit->text)) return true;
        Notice(textTable.title, textTable.wrongPassword, kIconInfo);
    }
    return false;
}

void DrawLeftColumn(int cy) {
    FillBox(kColorRewardBacking, kRewardBacking, 0, cy);
    DrawPicture(kPictureReward, kRewardPicture, 0, cy);
    FillSpeckled(
        static_cast<int16_t>(kBrainSpeckles.left), static_cast<int16_t>(cy + kBrainSpeckles.top),
        static_cast<int16_t>(kBrainSpeckles.right),
        static_cast<int16_t>(cy + kBrainSpeckles.bottom), kBrainSpeckleLow, kBrainSpeckleHigh);
    DrawPicture(kPictureResults, kBrainPicture, 0, cy);
    TextAt(kColorGreetingsShadow, kGreetingsShadow, 0, cy, textTable.greetings);
    TextAt(kColorGreetings, kGreetings, 0, cy, textTable.greetings);
    DrawPicture(kPictureResultsSide, kSidePicture, 0, cy);
}

void DrawCoverBox(const Cover& cover, int cy) {
    FillBox(cover.color, cover.box, 0, cy);
    TextAt(cover.markColor, cover.mark, 0, cy, cover.markText);
}

// The cover over the lower part of the reward picture.
void DrawCover(int16_t grade, bool unlocked, int cy) {
    if (grade == 0) {
        DrawCoverBox(kLargeCover, cy);
    } else if (grade == 1) {
        DrawCoverBox(kSmallCover, cy);
    } else if (!(unlocked && rewardKept && !gameSettings.censorship)) {
        FillBox(kColorCrossedBox, kCrossedBox, 0, cy);
        setcolor(kColorCross);
        Line(kCross.left, cy + kCross.top, kCross.right, cy + kCross.bottom);
        Line(kCross.right, cy + kCross.top, kCross.left, cy + kCross.bottom);
        TextAt(kColorLess16, kLess16, 0, cy, textTable.less16);
        if (!rewardKept) {
            TextAt(kColorRefusal, kNoPorno, 0, cy, textTable.noPorno);
        } else {
            TextAt(kColorRefusal, kCensorshipWord, 0, cy, textTable.censorshipWord);
        }
    }
}

// The solution in miniature, whatever the marks were.
void DrawMiniature(int width, int cy) {
    const int s = width >= kWideScreen ? kWideCell : kNarrowCell;
    const int left = kMiniature.x;
    const int top = cy + kMiniature.y;
    setcolor(kColorMiniatureOutline);
    rectangle(static_cast<int16_t>(left - 1), static_cast<int16_t>(top - 1),
              static_cast<int16_t>(left + s * puzzleField.columnCount),
              static_cast<int16_t>(top + s * puzzleField.rowCount));
    for (int i = 0; i < puzzleField.columnCount; ++i) {
        for (int j = 0; j < puzzleField.rowCount; ++j) {
            setfillstyle(kSolidFill,
                         puzzleField.solution[i][j] ? kColorMiniatureBlack : kColorMiniatureWhite);
            Bar(left + s * i, top + s * j, left + s * (i + 1) - 1, top + s * (j + 1) - 1);
        }
    }
}

void DrawBurst(int x, int y) {
    const bool circles = Scaled(200) < kCircleBurstIn200;
    const int extra = circles ? kCircleShapesExtra : kLineShapesExtra;
    for (int k = 0; k < Scaled(kBurstShapesRange) + extra; ++k) {
        setcolor(static_cast<int16_t>(kFirstBurstColor + Scaled(kBurstColorRange)));
        if (circles) {
            const int bx = x - kCircleSpread / 2 + Scaled(kCircleSpread);
            const int by = y - kCircleSpread / 2 + Scaled(kCircleSpread);
            const int radius = Scaled(kCircleRadiusRange) + Scaled(kCircleRadiusRange);
            circle(static_cast<int16_t>(bx), static_cast<int16_t>(by),
                   static_cast<int16_t>(radius));
        } else {
            const int ex = x - kLineSpread / 2 + Scaled(kLineSpread);
            const int ey = y - kLineSpread / 2 + Scaled(kLineSpread);
            Line(x, y, ex, ey);
        }
    }
}

void DrawWinTitle(int cx, int cy) {
    const int w = textwidth(textTable.youWin) / 2;
    const int boardBottom = cy + kWinBoardBelowCentre;
    setcolor(static_cast<int16_t>(kFirstTitleColor + Scaled(kTitleColorRange)));
    Text(cx, kWinTitleTop, textTable.youWin);
    for (const int y : kWinRules) Line(cx - w, y, cx + w, y);
    setfillstyle(kSolidFill, 0);
    Bar(cx - w, kWinBoardTop, cx + w, boardBottom);
    const int16_t gridColor = Scaled(100) < kColouredGridIn100
                                  ? static_cast<int16_t>(kFirstGridColor + Scaled(kGridColorRange))
                                  : kColorGrid;
    setcolor(gridColor);
    for (int y = kWinGridTop; y < boardBottom; y += kWinGridPitch) Line(cx - w, y, cx + w, y);
    for (int x = cx - w; x <= cx + w; x += w / kWinGridColumns)
        Line(x, kWinRules[1], x, boardBottom);
}

void FireworksPass(int width, int cx, int cy) {
    const int x = width * Random() / kRandomRange;
    const int y = (cy - kSkyAboveCentre) * Random() / kRandomRange;
    const bool slow = gameSettings.slowProcessor;
    const bool burst = (slow && Scaled(3000) < kSlowBurstIn3000) || Scaled(30000) < kBurstIn30000;
    if (burst) {
        DrawBurst(x, y);
        DrawWinTitle(cx, cy);
        platform::DelayMs(kBurstPauseMs);
    } else {
        setcolor(0);
        circle(static_cast<int16_t>(x), static_cast<int16_t>(y),
               static_cast<int16_t>(Scaled(kWipeRadiusRange)));
    }
}

}  // namespace

int16_t GradeForScore(int score) {
    int16_t grade = 0;
    if (score > kGradeOneAbove) grade = 1;
    if (score > kGradeTwoAbove) grade = 2;
    return grade;
}

void ShowResults() {
    const int width = getmaxx();
    const int height = getmaxy();
    const int cx = width / 2;
    const int cy = height / 2;

    const bool correct = AllMarksCorrect();
    cleardevice();
    if (!correct) {
        FillSpeckled(static_cast<int16_t>(cx / 2 - kWrongSpeckleMargin), kWrongSpeckleTop,
                     static_cast<int16_t>(width - cx / 2 + kWrongSpeckleMargin),
                     static_cast<int16_t>(cy + kWrongSpeckleBelowCentre), kWrongSpeckleLow,
                     kWrongSpeckleHigh);
    }
    DrawMovesBox(cx, cy);

    int16_t grade = 0;
    if (correct) {
        const int score = puzzleField.moveCount - kWrongMoveCost * puzzleField.wrongCount;
        grade = GradeForScore(score);
        bool unlocked = false;
        if (grade == 2 && !gameSettings.censorship) {
            unlocked = AskAdultPassword();
            // The prompt leaves the cursor shown; drawn over, its next show would put back
            // a square of the screen from before the reward.
            mouse.HideCursor();
        }
        DrawLeftColumn(cy);
        settextjustify(kJustifyRight, kJustifyTop);
        TextAt(kColorGradeWord, kGradeWord, cx, cy, textTable.ratingWords[grade]);
        settextjustify(kJustifyLeft, kJustifyTop);
        DrawCover(grade, unlocked, cy);
    }

    settextjustify(kJustifyCentre, 1);
    if (correct) {
        mouse.SetCursor(cursorIds[kCursorSolved]);
        settextstyle(kFontStandard, kHorizontal, 2);
        TextAt(kColorRatingShadow, kRating, cx + 1, cy + 1, textTable.ratingTexts[grade]);
        TextAt(kColorRating, kRating, cx, cy, textTable.ratingTexts[grade]);
        SeedRandomFromClock();
    } else {
        mouse.SetCursor(cursorIds[kCursorWrong]);
        setcolor(kColorInvalidOfMind);
        settextstyle(kFontStandard, kHorizontal, 3);
        Text(cx, cy, textTable.invalidOfMind);
    }
    settextstyle(kFontLarge, kHorizontal, 1);
    // The old program drew this with the cursor shown, which then put back stale pixels over
    // it; drawn first, the cursor saves the finished picture.
    DrawMiniature(width, cy);
    mouse.ShowCursor();

    // The old loop ran at the machine's speed; today's would run tens of thousands of passes a
    // second and take a core, so the passes run back to back as many a millisecond as the
    // machine allows without that.
    PassLoop loop(PassOrder::UpdateThenPassThenWait, 0);
    do {
        loop.Run([&](bool) {
            const bool cursorRedrawn = gameSettings.slowProcessor || Scaled(100) < 5;
            if (cursorRedrawn) {
                // Keeps the cursor drawn over the animation.
                mouse.HideCursor();
                mouse.ShowCursor();
                platform::DelayMs(1);
            }
            if (correct) FireworksPass(width, cx, cy);
            return !cursorRedrawn;
        });
    } while (!mouse.LeftReleased());

    if (!correct) Notice(textTable.title, textTable.dontTakeOffence, kIconInfo);
    mouse.HideCursor();
}
