// The play and edit loop: marks and moves, the mistakes dialogue, saving, leaving.
#include "game/play_loop.h"

#include <new>

#include "files/game_settings.h"
#include "files/random.h"
#include "files/text_table.h"
#include "game/autosave.h"
#include "game/field_layout.h"
#include "game/field_loading.h"
#include "game/game_screen.h"
#include "game/results.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/rect.h"
#include "input/resource_startup.h"
#include "puzzle/fair_field.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"
#include "ui/anim_decor.h"
#include "ui/keyboard.h"
#include "ui/notices.h"
#include "ui/pass_loop.h"

namespace {

constexpr int kPassDelayMs = 8;
constexpr int kClockPasses = 11;  // the clock is redrawn every eleventh pass
constexpr int16_t kStopStripColor = 0;
constexpr int16_t kClueStripColor = 107;

// Twinkling background: points tried per pass, and the corner kept free for the buttons.
constexpr int kTwinklePoints = 50;
constexpr int kTwinkleCornerRight = 150;
constexpr int kTwinkleCornerBottom = 100;
constexpr int kTwinkleMargin = 5;
constexpr int kTwinkleScale = 10000;
constexpr int kTwinkleStarBelow = 100;  // one point in a hundred lights up

bool running = false;

void ShowPressedLook(int16_t area) {
    if (area == AreaField) {
        DrawCellPressed(fieldLayout.cursorColumn, fieldLayout.cursorRow);
    } else if (area == AreaStop || area == AreaEnd || area == AreaSave) {
        DrawButtonPressed(static_cast<HotArea>(area));
    }
}

// About one point in a hundred lights up; the others are wiped back to the background.
void TwinkleBackground() {
    const FieldLayout& l = fieldLayout;
    const int width = getmaxx();
    const int height = getmaxy();
    for (int i = 0; i < kTwinklePoints; ++i) {
        const int x = width * Random() / kRandomRange;
        const int y = height * Random() / kRandomRange;
        const bool freeCorner = x > kTwinkleCornerRight || y > kTwinkleCornerBottom;
        const bool inFrame =
            x >= l.frameLeft && x <= l.frameRight && y >= l.frameTop && y <= l.frameBottom;
        const bool inScreen = x > kTwinkleMargin && x < width - kTwinkleMargin &&
                              y > kTwinkleMargin && y < height - kTwinkleMargin;
        if (!freeCorner || inFrame || !inScreen) continue;
        if (Random() * kTwinkleScale / kRandomRange >= kTwinkleStarBelow) {
            putpixel(static_cast<int16_t>(x), static_cast<int16_t>(y),
                     gameSettings.colorGameBackground);
        } else {
            putpixel(static_cast<int16_t>(x), static_cast<int16_t>(y), StarColor(Random()));
        }
    }
}

// Returns true when the game is over and the loop must end ("Ass!").
bool MistakesDialogue() {
    rewardKept = 0;
    const auto answer =
        AskAtCentre<MistakeAnswer>(textTable.tooManyMistakes, textTable.hintsTurnedOff, 4,
                                   textTable.mistakeLabels, kIconWarning);
    switch (answer) {
        case MistakeAnswer::Ok:
            Notice(textTable.title, textTable.wonderful, kIconInfo);
            hintsOn = 0;
            rewardKept = 1;
            return false;
        case MistakeAnswer::GotOn:
            Notice(textTable.title, textTable.veryKind, kIconInfo);
            hintsOn = 0;
            return false;
        case MistakeAnswer::Ass:
            // Discarded before the message: a window closed while it shows must not leave
            // the lost game in the autosave.
            DiscardField();
            Confirm(textTable.title, textTable.gameOver, 0, kIconGameOver);
            return true;
        case MistakeAnswer::Closed:
        case MistakeAnswer::No:
            break;
    }
    Notice(textTable.alterEgoTitle, textTable.nothingYouCanDo, kIconWarning);
    hintsOn = 0;
    return false;
}

// A click released on a cell: marks it (paints it in the editor) or clears it.
void MarkCell(bool left) {
    const FieldLayout& l = fieldLayout;
    const int column = l.cursorColumn;
    const int row = l.cursorRow;
    CellMark& mark = puzzleField.marks[column][row];
    if (mark == MarkNone || editorMode) {
        mark = left ? MarkBlack : MarkWhite;
        if (editorMode) puzzleField.solution[column][row] = left ? 1 : 0;
    } else {
        mark = MarkNone;
    }
    if (gameSettings.lineHints) {
        DrawLineState(LineKind::Row, row, mark == MarkNone);
        DrawLineState(LineKind::Column, column, mark == MarkNone);
    }
    if (AllCellsMarked() && !editorMode) {
        if (gameSettings.messageAtEnd) {
            Notice(textTable.title, textTable.youMayFinish, kIconInfo);
            // Its window returns with the cursor shown, maybe over "End".
            mouse.HideCursor();
        }
        DrawEndReady();
    }
}

// Returns true when the loop must end.
bool PressEnd() {
    DrawButtonRaised(AreaEnd);
    if (AllCellsMarked() && !editorMode) {
        ShowResults();
        return true;
    }
    if (editorMode) {
        Notice(textTable.editMode, textTable.useSaveButton, kIconInfo);
    } else {
        Notice(textTable.title, textTable.mustFillField, kIconInfo);
    }
    return false;
}

void PressSave(SaveAction save) {
    DrawButtonRaised(AreaSave);
    if (save) save(editorMode ? SaveKind::Map : SaveKind::Game);
}

void CountMove(bool& leave) {
    const FieldLayout& l = fieldLayout;
    mouse.HideCursor();
    DrawCell(l.cursorColumn, l.cursorRow);
    const CellMark mark = puzzleField.marks[l.cursorColumn][l.cursorRow];
    if (mark != MarkNone && !MarkIsRight(l.cursorColumn, l.cursorRow)) ++puzzleField.wrongCount;
    ++puzzleField.moveCount;  // in the editor too: a continued map keeps that count
    // Equality: the dialogue opens once, at the fifth wrong move.
    if (puzzleField.wrongCount == GameSettings::mistakeLimit && hintsOn) {
        if (MistakesDialogue()) leave = true;
    }
    mouse.ShowCursor();
}

void SetCursorCell(int16_t column, int16_t row) {
    FieldLayout& l = fieldLayout;
    l.cursorColumn = column;
    l.cursorRow = row;
    l.cursorX = static_cast<int16_t>(kCellSize * column + l.fieldLeft);
    l.cursorY = static_cast<int16_t>(kCellSize * row + l.fieldTop);
}

struct RunningFlag {
    RunningFlag() { running = true; }
    ~RunningFlag() { running = false; }
};

}  // namespace

bool PlayLoopRunning() {
    return running;
}

bool LeavePlayLoop() {
    const bool kept = KeepUnfinishedGame();
    editorMode = 0;
    running = false;
    mouse.HideCursor();
    mouse.SetCursor(cursorIds[kCursorArrow]);
    return kept;
}

void PlayLoop(PlayRequest request, SaveAction save) {
    RunningFlag runningFlag;
    FieldLayout& l = fieldLayout;
    nAnimDecor stopStrip(kStopStripColor);
    nAnimDecor clueStrip(kClueStripColor);

    editorMode = request == PlayRequest::Editor ? 1 : 0;
    const bool loaded = request == PlayRequest::Loaded;
    if ((editorMode || request == PlayRequest::NewGame || !puzzleField.exists) && !loaded) {
        try {
            if (fairFields && !editorMode) {
                CreateFairField(gameSettings.columns, gameSettings.rows);
            } else {
                CreateField(gameSettings.columns, gameSettings.rows, !editorMode);
            }
        } catch (const std::bad_alloc&) {
            EndForWantOfMemory();
        }
        hintsOn = editorMode ? 0 : gameSettings.indicateMoves;
    }
    if (loaded) hintsOn = gameSettings.indicateMoves;
    if (editorMode) FillField(false);

    DrawGameScreen();
    SetCursorCell(puzzleField.columnCount, puzzleField.rowCount);
    UpdateHighlight(true);
    // The highlight shows the cursor, and the strips are drawn next.
    mouse.HideCursor();
    const Rect stop = HotAreaRect(AreaStop);
    stopStrip.Start(stop.left, static_cast<int16_t>(stop.bottom + 2),
                    static_cast<int16_t>(stop.right + 26), static_cast<int16_t>(stop.bottom + 8));
    clueStrip.Start(l.areaLeft, static_cast<int16_t>(l.fieldBottom + 1),
                    static_cast<int16_t>(l.fieldLeft - 5), static_cast<int16_t>(l.fieldBottom + 8));
    mouse.ShowCursor();
    SetCursorCell(0, 0);

    int clockCounter = 0;
    bool leave = false;
    PassLoop loop(PassOrder::UpdateThenWait, kPassDelayMs);
    // The running pixels, the stars and the clock step on due passes only.
    const auto pass = [&](bool due) {
        const int16_t area = mouse.FindArea(&l.hotAreas);
        mouse.SetCursor(cursorIds[area == AreaField ? kCursorField : kCursorDialog]);

        const int16_t oldColumn = l.cursorColumn;
        const int16_t oldRow = l.cursorRow;
        l.previousX = l.cursorX;
        l.previousY = l.cursorY;
        // Division truncates toward zero: up to 17 pixels left of or above the grid still
        // count as column or row 0 for the highlight.
        SetCursorCell(static_cast<int16_t>((mouse.GetX() - l.fieldLeft) / kCellSize),
                      static_cast<int16_t>((mouse.GetY() - l.fieldTop) / kCellSize));
        if (l.cursorColumn != oldColumn || l.cursorRow != oldRow) {
            UpdateHighlight(false);
            // It shows the cursor; the rest of the pass draws under where it stands.
            mouse.HideCursor();
        }

        if (due) {
            stopStrip.Poll();
            clueStrip.Poll();
            if (gameSettings.animateBackground) TwinkleBackground();
            if (gameSettings.showClock) {
                if (clockCounter == 0) DrawClock();
                clockCounter = (clockCounter + 1) % kClockPasses;
            }
        }

        if (mouse.LeftPressed() || mouse.RightPressed()) ShowPressedLook(area);

        bool moved = false;
        if (mouse.LeftReleased() || mouse.RightReleased()) {
            switch (area) {
                case AreaField:
                    MarkCell(mouse.LeftReleased());
                    moved = true;
                    break;
                case AreaStop:
                    leave = true;
                    break;
                case AreaEnd:
                    if (PressEnd()) leave = true;
                    break;
                case AreaSave:
                    PressSave(save);
                    break;
                default:
                    break;
            }
            // A window opened by the action returns with the cursor shown.
            mouse.HideCursor();
            DrawDayPicture();
        }
        mouse.ShowCursor();

        if (KeyHit() && GetKeyCode() == kKeyCodeEsc) leave = true;
        if (moved) CountMove(leave);
    };
    while (!leave) loop.Run(pass);
    // The old program said nothing, and a later "Restore" loaded an older game as if it were
    // this one; the field stays in memory, so "Continue" still has it.
    if (!LeavePlayLoop()) SaveErrorNotice();
}
