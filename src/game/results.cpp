// The end-of-game results: verdict, moves, grade, the guarded reward and the fireworks.
#include "game/results.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "files/game_settings.h"
#include "files/text_table.h"
#include "game/puzzle_field.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "ui/drawing.h"
#include "ui/notices.h"
#include "ui/password_window.h"

namespace {

constexpr int16_t kGradeOneAbove = 25;
constexpr int16_t kGradeTwoAbove = 100;
constexpr int kWrongMoveCost = 4;

int Scaled(int n) {
    return Random() * n / kRandomRange;
}

void Bar(int left, int top, int right, int bottom) {
    bar(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
        static_cast<int16_t>(bottom));
}

void Line(int x1, int y1, int x2, int y2) {
    line(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
         static_cast<int16_t>(y2));
}

void Text(int x, int y, const std::string& s) {
    outtextxy(static_cast<int16_t>(x), static_cast<int16_t>(y), s.c_str());
}

void DrawMovesBox(int cx, int cy) {
    setfillstyle(kSolidFill, 2);
    Bar(cx, cy + 45, cx + 145, cy + 100);
    setfillstyle(kSolidFill, 145);
    Bar(cx, cy + 45, cx + 145, cy + 65);
    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyLeft, kJustifyTop);
    setcolor(69);
    const uint8_t* icon = messageIcons[kIconWarning];
    mouse.DrawShape(icon, static_cast<int16_t>(cx), static_cast<int16_t>(cy + 45));
    Text(cx + 25, cy + 48, textTable.yourMoves);
    mouse.DrawShape(icon, static_cast<int16_t>(cx + 129), static_cast<int16_t>(cy + 45));
    mouse.DrawShape(icon, static_cast<int16_t>(cx + 110), static_cast<int16_t>(cy + 45));
    setcolor(67);
    Line(cx, cy + 65, cx + 145, cy + 65);
    setcolor(156);
    Text(cx + 20, cy + 70, std::string(textTable.movesAll) + std::to_string(puzzleField.moveCount));
    Text(cx + 20, cy + 80,
         std::string(textTable.movesWrong) + std::to_string(puzzleField.wrongCount));
}

// Asks for the adult-content password until it is right or the prompt is left.
bool AskAdultPassword() {
    std::unique_ptr<mPasswordDialog> dialog(new (std::nothrow) mPasswordDialog);
    if (!dialog) return false;
    while (dialog->Run() == ConfirmAnswer::Ok) {
        if (gameSettings.adultPassword == dialog->edit->text) return true;
        Notice(textTable.title, textTable.wrongPassword, kIconInfo);
    }
    return false;
}

void DrawLeftColumn(int cy) {
    setfillstyle(kSolidFill, 1);
    Bar(10, cy + 35, 48, cy + 63);
    Picture(kPictureReward).Draw(10, static_cast<int16_t>(cy + 55));
    FillSpeckled(10, static_cast<int16_t>(cy + 146), 79, static_cast<int16_t>(cy + 195), 25, 31);
    Picture(kPictureResults).Draw(20, static_cast<int16_t>(cy + 155));
    setcolor(120);
    Text(57, cy + 52, textTable.greetings);
    setcolor(10);
    Text(55, cy + 50, textTable.greetings);
    Picture(kPictureResultsSide).Draw(55, static_cast<int16_t>(cy + 65));
}

// The cover over the lower part of the reward picture.
void DrawCover(int16_t grade, bool unlocked, int cy) {
    if (grade == 0) {
        setfillstyle(kSolidFill, 130);
        Bar(10, cy + 85, 70, cy + 195);
        setcolor(56);
        Text(35, cy + 115, "?");
    } else if (grade == 1) {
        setfillstyle(kSolidFill, 120);
        Bar(10, cy + 105, 70, cy + 146);
        setcolor(92);
        Text(30, cy + 115, "???");
    } else if (!(unlocked && rewardKept && !gameSettings.censorship)) {
        setfillstyle(kSolidFill, 41);
        Bar(10, cy + 105, 70, cy + 146);
        setcolor(33);
        Line(10, cy + 85, 70, cy + 146);
        Line(70, cy + 85, 10, cy + 146);
        setcolor(88);
        Text(25, cy + 115, textTable.less16);
        setcolor(64);
        if (!rewardKept) {
            Text(80, cy + 30, textTable.noPorno);
        } else {
            Text(25, cy + 95, textTable.censorshipWord);
        }
    }
}

// The solution in miniature, whatever the marks were.
void DrawMiniature(int width, int cy) {
    const int s = width >= 600 ? 7 : 2;
    const int top = cy + 75;
    setcolor(30);
    rectangle(79, static_cast<int16_t>(cy + 74),
              static_cast<int16_t>(80 + s * puzzleField.columnCount),
              static_cast<int16_t>(top + s * puzzleField.rowCount));
    for (int i = 0; i < puzzleField.columnCount; ++i) {
        for (int j = 0; j < puzzleField.rowCount; ++j) {
            setfillstyle(kSolidFill, puzzleField.solution[i][j] ? 24 : 28);
            Bar(80 + s * i, top + s * j, 80 + s * (i + 1) - 1, top + s * (j + 1) - 1);
        }
    }
}

void DrawBurst(int x, int y) {
    const bool circles = Scaled(200) < 60;
    const int extra = circles ? 3 : 1;
    for (int k = 0; k < Scaled(7) + extra; ++k) {
        setcolor(static_cast<int16_t>(10 + Scaled(100)));
        if (circles) {
            const int bx = x - 4 + Scaled(8);
            const int by = y - 4 + Scaled(8);
            const int radius = Scaled(10) + Scaled(10);
            circle(static_cast<int16_t>(bx), static_cast<int16_t>(by),
                   static_cast<int16_t>(radius));
        } else {
            const int ex = x - 10 + Scaled(20);
            const int ey = y - 10 + Scaled(20);
            Line(x, y, ex, ey);
        }
    }
}

void DrawWinTitle(int cx, int cy) {
    const int w = textwidth(textTable.youWin) / 2;
    setcolor(static_cast<int16_t>(28 + Scaled(100)));
    Text(cx, 50, textTable.youWin);
    Line(cx - w, 60, cx + w, 60);
    Line(cx - w, 62, cx + w, 62);
    setfillstyle(kSolidFill, 0);
    Bar(cx - w, 64, cx + w, cy + 20);
    const int16_t gridColor = Scaled(100) < 10 ? static_cast<int16_t>(9 + Scaled(7)) : 8;
    setcolor(gridColor);
    for (int y = 63; y < cy + 20; y += 10) Line(cx - w, y, cx + w, y);
    for (int x = cx - w; x <= cx + w; x += w / 8) Line(x, 62, x, cy + 20);
}

void FireworksPass(int width, int cx, int cy) {
    const int x = width * Random() / kRandomRange;
    const int y = (cy - 10) * Random() / kRandomRange;
    const bool slow = gameSettings.slowProcessor;
    const bool burst = (slow && Scaled(3000) < 200) || Scaled(30000) < 200;
    if (burst) {
        DrawBurst(x, y);
        DrawWinTitle(cx, cy);
        platform::DelayMs(10);
    } else {
        setcolor(0);
        circle(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(Scaled(20)));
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
        FillSpeckled(static_cast<int16_t>(cx / 2 - 50), 10,
                     static_cast<int16_t>(width - cx / 2 + 50), static_cast<int16_t>(cy + 100), 18,
                     20);
    }
    DrawMovesBox(cx, cy);

    int16_t grade = 0;
    if (correct) {
        const int score = puzzleField.moveCount - kWrongMoveCost * puzzleField.wrongCount;
        grade = GradeForScore(score);
        bool unlocked = false;
        if (grade == 2 && !gameSettings.censorship) unlocked = AskAdultPassword();
        DrawLeftColumn(cy);
        settextjustify(kJustifyRight, kJustifyTop);
        setcolor(42);
        Text(cx - 10, cy + 55, textTable.ratingWords[grade]);
        settextjustify(kJustifyLeft, kJustifyTop);
        DrawCover(grade, unlocked, cy);
    }

    settextjustify(kJustifyCentre, 1);
    if (correct) {
        mouse.SetCursor(cursorIds[kCursorSolved]);
        settextstyle(kFontStandard, kHorizontal, 2);
        setcolor(79);
        Text(cx + 1, cy + 31, textTable.ratingTexts[grade]);
        setcolor(55);
        Text(cx, cy + 30, textTable.ratingTexts[grade]);
        SeedRandomFromClock();
    } else {
        mouse.SetCursor(cursorIds[kCursorWrong]);
        setcolor(8);
        settextstyle(kFontStandard, kHorizontal, 3);
        Text(cx, cy, textTable.invalidOfMind);
    }
    settextstyle(kFontLarge, kHorizontal, 1);
    // The old program drew this with the cursor shown, which then put back stale pixels over
    // it; drawn first, the cursor saves the finished picture.
    DrawMiniature(width, cy);
    mouse.ShowCursor();

    do {
        mouse.Update();
        const bool cursorRedrawn = gameSettings.slowProcessor || Scaled(100) < 5;
        if (cursorRedrawn) {
            // Keeps the cursor drawn over the animation.
            mouse.HideCursor();
            mouse.ShowCursor();
            platform::DelayMs(1);
        }
        if (correct) FireworksPass(width, cx, cy);
        // The old loop ran at the machine's speed; today that is tens of thousands of passes a
        // second, a blur of bursts and a busy core, so every pass takes at least a millisecond.
        if (!cursorRedrawn) platform::DelayMs(1);
    } while (!mouse.LeftReleased());

    if (!correct) Notice(textTable.title, textTable.dontTakeOffence, kIconInfo);
    mouse.HideCursor();
}
