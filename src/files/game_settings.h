// The settings record: everything the user can set, with the built-in defaults.
#pragma once

#include <cstdint>
#include <string>

#include "build_settings.h"

// The program's version text; files and the log carry it.
inline constexpr char kVersionText[] = "0.55";

inline constexpr int kOptionCount = 11;
inline constexpr int kColorSlotCount = 8;
// Longest configuration or autosave file name.
inline constexpr std::size_t kMaxFileNameLength = 255;

struct GameSettings {
    // Default field size, stored in the configuration file.
    int16_t defaultColumns = 10;
    int16_t defaultRows = 10;
    int16_t defaultPercent = 65;
    // Size of the next puzzle.
    int16_t columns = 10;
    int16_t rows = 10;
    int16_t percent = 65;

    // Options, in the order of their bit in the configuration file (see Option()).
    uint8_t indicateMoves = 1;
    uint8_t slowProcessor = 0;
    uint8_t longHighlight = 1;
    uint8_t newStyleMainWindow = 1;
    uint8_t messageAtEnd = 0;
    uint8_t censorship = 0;
    uint8_t useEnglish = 0;
    uint8_t showClock = 0;
    uint8_t animateBackground = 1;
    uint8_t bwStars = 0;
    uint8_t lineHints = 1;

    uint8_t russian = 1;

    // Colour slots, in file order (see ColorSlot()).
    int16_t colorHighlight = 15;
    int16_t colorNumbers = 145;
    int16_t colorEmptyField = 29;
    int16_t colorClockBackground = 0;
    int16_t colorClockDigits = 51;
    int16_t colorGameBackground = 205;
    int16_t colorMainMenu = 103;
    int16_t colorMainMenuHilite = 28;

    std::string configFileName = "DEFAULT.CFG";
    std::string autosaveFileName;
    uint8_t autosaveNameStored = 0;
    std::string adultPassword;
    // 1 when the password store was found damaged at start: no typed text opens the lock.
    uint8_t passwordStoreDamaged = 0;

    static constexpr int16_t mistakeLimit = 5;
    static constexpr int16_t clockDayFromHour = 6;
    static constexpr int16_t clockDayToHour = 20;
};

extern GameSettings gameSettings;

// Option `bit` (0 indicateMoves .. 10 lineHints) and colour slot `slot` (0..7) by number,
// for the file formats and the dialogs that walk them in order.
uint8_t& Option(GameSettings& settings, int bit);
int16_t& ColorSlot(GameSettings& settings, int slot);
