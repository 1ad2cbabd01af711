// The picture maps shipped with the game, offered once to the folder the player works in.
#pragma once

#include <filesystem>

// Where a program finds the maps shipped with it, and whether a start without --home offers
// them too (the browser's working folder is the player's own).
struct ShippedMaps {
    std::filesystem::path folder;  // empty: none shipped
    bool withoutHome = false;
};

// The installed maps: PREFIX/share/cerebrix/maps beside PREFIX/bin (or PREFIX/games); on
// Windows the maps folder beside the .exe, as the zip unpacks.
ShippedMaps InstalledMaps();

// The list, in the folder that received them, of the shipped maps already offered there.
inline constexpr char kOfferedMapsList[] = ".starter-maps";

// Copies into `to` each ".map" of `from` that was never offered there, never over a file of
// the same name, and lists it as offered, so a map the player deleted or replaced is not
// brought back; a copy that fails is left out of the list and tried at the next start.
// Returns how many maps were copied.
int OfferStarterMaps(const std::filesystem::path& from, const std::filesystem::path& to);
