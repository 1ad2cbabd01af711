// The one settings record, filled with the built-in defaults.
#include "files/game_settings.h"

#include <cassert>

// Holds the one settings record and maps numbers to its members. Loading and saving the
// configuration both go through these references, so the two tables fix the file layout.
GameSettings gameSettings;

uint8_t& Option(GameSettings& settings, int bit) {
    // Position is the bit number: useEnglish, at index 6, is bit 6. Reordering would give saved
    // files another meaning.
    uint8_t* const options[kOptionCount] = {
        &settings.indicateMoves,     &settings.slowProcessor,
        &settings.longHighlight,     &settings.newStyleMainWindow,
        &settings.messageAtEnd,      &settings.censorship,
        &settings.useEnglish,        &settings.showClock,
        &settings.animateBackground, &settings.bwStars,
        &settings.lineHints,
    };
    assert(bit >= 0 && bit < kOptionCount);
    return *options[bit];
}

int16_t& ColorSlot(GameSettings& settings, int slot) {
    int16_t* const slots[kColorSlotCount] = {
        &settings.colorHighlight,   &settings.colorNumbers,
        &settings.colorEmptyField,  &settings.colorClockBackground,
        &settings.colorClockDigits, &settings.colorGameBackground,
        &settings.colorMainMenu,    &settings.colorMainMenuHilite,
    };
    // Checked in debug builds only; with NDEBUG the caller alone keeps the slot within 0 to 7.
    assert(slot >= 0 && slot < kColorSlotCount);
    return *slots[slot];
}
