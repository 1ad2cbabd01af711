// The game screen: the whole screen, single cells, the highlight, line frames, day and clock.
#pragma once

#include <cstdint>

#include "game/field_layout.h"
#include "puzzle/puzzle_field.h"

// Draws the whole screen and completes fieldLayout.
void DrawGameScreen();
// One cell from its mark.
void DrawCell(int column, int row);
// The cell's bevel sunk while a mouse button is held on it; DrawCell raises it again.
void DrawCellPressed(int column, int row);
// A button of the game screen (AreaStop, AreaEnd, AreaSave) sunk while held, and raised.
void DrawButtonPressed(HotArea button);
void DrawButtonRaised(HotArea button);
// The "End" caption lit: every cell is marked.
void DrawEndReady();
// Moves the highlight to the cursor cell; first paints the number boxes. Hides and shows the
// cursor itself.
void UpdateHighlight(bool first);
// Frames a complete line in its state's colour; with cleared, an incomplete line is framed in
// the grid colour, which removes an old frame.
void DrawLineState(LineKind kind, int index, bool cleared);
// The day or the night picture by the hour.
void DrawDayPicture();
void DrawClock();
// The colour of a background star for the random value r: greys, or greys and colours.
int16_t StarColor(int16_t r);
