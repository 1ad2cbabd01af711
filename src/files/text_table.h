// The interface texts of the current language (Russian ones in code page 866).
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kRatingCount = 3;

// A message window answers the place of the label chosen in its list: 0 is the close box (and
// Escape), 1 the first label (and Enter). One set of names for each label list below.
enum class ConfirmAnswer : int16_t { Closed = 0, Ok, Cancel, No };
enum class MistakeAnswer : int16_t { Closed = 0, Ok, GotOn, No, Ass };
enum class LoadKindAnswer : int16_t { Closed = 0, Map, Game, Nothing };

struct TextTable {
    // Ordered groups.
    std::array<const char*, 11> optionLabels{};  // by option bit
    std::array<const char*, 8> colorLabels{};    // by colour slot
    std::array<const char*, kRatingCount> ratingTexts{};
    std::array<const char*, kRatingCount> ratingWords{};

    // Label lists for message windows: element 0 is the empty text standing for the close box.
    std::array<const char*, 4> confirmLabels{};   // "", OK, Cancel, No
    std::array<const char*, 5> mistakeLabels{};   // "", OK, Got on, No, Ass!
    std::array<const char*, 4> loadKindLabels{};  // "", Map, Game, Nothing

    // The main menu's items, which its pop-up lists too; the shell's table of items orders them.
    const char* menuExit = nullptr;
    const char* menuNewPlaying = nullptr;
    const char* menuGameOptions = nullptr;
    const char* menuLanguage = nullptr;
    const char* menuColorOptions = nullptr;
    const char* menuContinue = nullptr;
    const char* menuAbout = nullptr;
    const char* menuLoad = nullptr;
    const char* menuCreate = nullptr;
    const char* menuRestore = nullptr;
    const char* menuSize = nullptr;
    const char* menuPasswords = nullptr;

    // Program texts.
    const char* title = nullptr;  // "Cerebrix 0.55"
    const char* useMouse = nullptr;
    const char* svgaSupport = nullptr;
    const char* noGameToContinue = nullptr;
    const char* noGameToRestore = nullptr;
    const char* quitQuestion = nullptr;
    const char* creator = nullptr;  // "Creator " and creatorName

    // Game screen and play.
    const char* stop = nullptr;
    const char* end = nullptr;
    const char* save = nullptr;
    const char* mapCreation = nullptr;
    const char* rowLabel = nullptr;     // "row:"
    const char* columnLabel = nullptr;  // "col:"
    const char* tooManyMistakes = nullptr;
    const char* hintsTurnedOff = nullptr;
    const char* gameOver = nullptr;
    const char* alterEgoTitle = nullptr;
    const char* nothingYouCanDo = nullptr;
    const char* veryKind = nullptr;
    const char* wonderful = nullptr;
    const char* youMayFinish = nullptr;
    const char* editMode = nullptr;
    const char* useSaveButton = nullptr;
    const char* mustFillField = nullptr;
    const char* saveMap = nullptr;
    const char* typeFileName = nullptr;
    const char* savedOk = nullptr;
    const char* saveError = nullptr;
    const char* saveGame = nullptr;

    // End of game.
    const char* youWin = nullptr;
    const char* invalidOfMind = nullptr;
    const char* yourMoves = nullptr;
    const char* movesAll = nullptr;    // "all - "
    const char* movesWrong = nullptr;  // "wrong - "
    const char* greetings = nullptr;
    const char* dontTakeOffence = nullptr;
    const char* less16 = nullptr;
    const char* noPorno = nullptr;
    const char* censorshipWord = nullptr;
    const char* wrongPassword = nullptr;

    // Files.
    const char* loadFile = nullptr;
    const char* loadedOk = nullptr;
    const char* cantOpenFile = nullptr;
    const char* nonCbrxFormat = nullptr;
    const char* incompatibleVersion = nullptr;
    const char* tooBigField = nullptr;
    const char* ioError = nullptr;
    const char* whatToLoad = nullptr;
    const char* extensionNotNecessary = nullptr;
    // Importing puzzles kept as text.
    const char* puzzleMalformed = nullptr;
    const char* puzzleGoalMismatch = nullptr;
    const char* puzzleNoSolution = nullptr;
    const char* puzzleNotSolved = nullptr;
    const char* severalSolutions = nullptr;

    // Options, field size and colours.
    const char* optionsTitle = nullptr;     // "OPTIONS"
    const char* fieldSizesTitle = nullptr;  // "Game field sizes"
    const char* columnsWord = nullptr;      // "columns"
    const char* rowsWord = nullptr;         // "rows"
    const char* numberOf = nullptr;
    const char* percentBlack = nullptr;
    const char* plusFiveHint = nullptr;
    const char* minusFiveHint = nullptr;
    const char* cancel = nullptr;
    const char* apply = nullptr;
    const char* invalidParameters = nullptr;
    const char* continueSetting = nullptr;
    const char* change = nullptr;
    const char* defaultFieldSizes = nullptr;

    // About box.
    const char* versionMadeAt = nullptr;
    const char* operatingSystem = nullptr;
    const char* dosVersion = nullptr;
    const char* monitorDriver = nullptr;
    const char* resolution = nullptr;
    const char* numberOfColors = nullptr;
    const char* mouseType = nullptr;
    const char* mouseDriverVersion = nullptr;
    const char* fine = nullptr;
    const char* thankYou = nullptr;
    const char* configFile = nullptr;
    const char* autosaveFile = nullptr;

    // Passwords.
    const char* passwordTitle = nullptr;  // "Password on adult content"
    const char* currentPassword = nullptr;
    const char* newPassword = nullptr;
    const char* repeatPassword = nullptr;
    const char* passwordsDontMatch = nullptr;
    const char* adultContent = nullptr;
};

extern TextTable textTable;

// Sets every entry to English, then, if russian, to Russian, and tells the machine (the
// browser's page follows the game's language).
void FillTextTable(bool russian);
