// The load and save prompts: what to load, the file-name window, and the result messages.
#include "dialogs/file_prompts.h"

#include "files/game_settings.h"
#include "files/text_table.h"
#include "game/field_loading.h"
#include "game/play_loop.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/resource_startup.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_import.h"
#include "ui/edit.h"
#include "ui/message_windows.h"
#include "ui/msg_window.h"
#include "ui/notices.h"

namespace {

// Runs the load, restore and save dialogues from the first question to the final message. The load
// and save flows get a name from AskFileName, which yields nothing when the player declines, and
// then hand it to the matching puzzle routine. Load results pass through ReportLoad or
// ReportImport, which show the message and reduce the detailed result to a LoadOutcome for the
// caller. Failures share one error picture, while successes and milder news use icons.
void ErrorNotice(const char* title, const char* text) {
    NoticeWithPicture(title, text, &Picture(kPictureError));
}

LoadOutcome ReportLoad(LoadResult result, bool restoring) {
    const char* title = textTable.title;
    switch (result) {
        case LoadOk:
            Notice(title, textTable.loadedOk, kIconInfo);
            return LoadOutcome::Loaded;
        case LoadCantOpen:
            // A missing autosave is ordinary news, so a restore gets an information notice where a
            // named file gets an error. Both still count as Failed.
            if (restoring) {
                Notice(title, textTable.noGameToRestore, kIconInfo);
            } else {
                ErrorNotice(title, textTable.cantOpenFile);
            }
            break;
        case LoadBadKind:
            ErrorNotice(title, textTable.nonCbrxFormat);
            break;
        case LoadNewerVersion:
            ErrorNotice(title, textTable.incompatibleVersion);
            break;
        case LoadTooBig:
            ErrorNotice(title, textTable.tooBigField);
            break;
        case LoadIoError:
            ErrorNotice(title, textTable.ioError);
            break;
    }
    return LoadOutcome::Failed;
}

// A puzzle kept as text: the map's messages where they fit, its own where they do not.
LoadOutcome ReportImport(ImportReport report) {
    const char* title = textTable.title;
    switch (report.result) {
        case ImportResult::Loaded:
            Notice(title, textTable.loadedOk, kIconInfo);
            // A puzzle with several solutions is loaded all the same; the warning follows the
            // success notice and does not change the outcome.
            if (report.severalSolutions) Notice(title, textTable.severalSolutions, kIconWarning);
            return LoadOutcome::Loaded;
        case ImportResult::CantOpen:
            ErrorNotice(title, textTable.cantOpenFile);
            break;
        case ImportResult::IoError:
            ErrorNotice(title, textTable.ioError);
            break;
        case ImportResult::TooBig:
            ErrorNotice(title, textTable.tooBigField);
            break;
        case ImportResult::Malformed:
            ErrorNotice(title, textTable.puzzleMalformed);
            break;
        case ImportResult::GoalMismatch:
            ErrorNotice(title, textTable.puzzleGoalMismatch);
            break;
        case ImportResult::NoSolution:
            ErrorNotice(title, textTable.puzzleNoSolution);
            break;
        case ImportResult::NotSolvedInTime:
            ErrorNotice(title, textTable.puzzleNotSolved);
            break;
    }
    return LoadOutcome::Failed;
}

}  // namespace

std::optional<std::string> AskFileName(const char* title, const char* extension,
                                       const mBitmap* picture, FileNameUse use) {
    // Clears what an earlier prompt left in the shared edit field, so each prompt starts empty.
    fileNameEdit.SetText("");
    const auto answer = static_cast<ConfirmAnswer>(fileNameWindow.ShowWithPicture(
        0, 0, title, textTable.typeFileName, 2, textTable.confirmLabels.data(), picture));
    // The typed text is read only after OK; every other answer drops it.
    if (answer != ConfirmAnswer::Ok) return std::nullopt;
    std::string name = fileNameEdit.text;
    // A dot anywhere in the name counts as an extension. With ".abc" as the extension, "first"
    // becomes "first.abc", while "first.x" stays as typed.
    if (name.find('.') == std::string::npos) {
        name += extension;
    } else if (use != FileNameUse::Load || !IsPuzzleTextName(name)) {
        // The name is kept even so. At Load, "first.non" skips this note because its extension
        // chooses the importer; at Save the same name gets it.
        Notice(title, textTable.extensionNotNecessary, kIconWarning);
    }
    return name;
}

LoadOutcome RunLoadFlow() {
    const auto kind = AskAtCentre<LoadKindAnswer>(textTable.title, textTable.whatToLoad, 3,
                                                  textTable.loadKindLabels, kIconInfo);
    // Anything but the two kinds, such as the third button, counts as declining.
    if (kind != LoadKindAnswer::Map && kind != LoadKindAnswer::Game) return LoadOutcome::Cancelled;
    const bool map = kind == LoadKindAnswer::Map;
    const std::optional<std::string> name =
        AskFileName(textTable.loadFile, map ? kMapExtension : kSaveExtension,
                    &Picture(kPictureLoad), FileNameUse::Load);
    if (!name) return LoadOutcome::Cancelled;
    // A ".non" or ".txt" name is a puzzle kept as text, whichever kind was asked for.
    if (IsPuzzleTextName(*name)) return ReportImport(ImportPuzzleFile(*name));
    // Here false marks a file the player named, so failing to open it is reported as an error.
    return ReportLoad(map ? LoadMap(*name) : LoadGame(*name), false);
}

LoadOutcome RunRestoreFlow() {
    // The autosave is read by the same LoadGame as a named game; true only softens the message for
    // a file that cannot be opened.
    return ReportLoad(LoadGame(gameSettings.autosaveFileName), true);
}

void RunSaveFlow(SaveKind kind) {
    // This one flag picks the title, the extension and the save routine, so the three always
    // agree. Any kind other than Map is saved as a game.
    const bool map = kind == SaveKind::Map;
    const std::optional<std::string> name = AskFileName(
        map ? textTable.saveMap : textTable.saveGame, map ? kMapExtension : kSaveExtension,
        &Picture(kPictureSave), FileNameUse::Save);
    // Declining the prompt ends the flow without a message.
    if (!name) return;
    if (map ? SaveMap(*name) : SaveGame(*name)) {
        Notice(textTable.title, textTable.savedOk, kIconInfo);
    } else {
        SaveErrorNotice();
    }
}
