// SDL key events as BIOS key codes.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// The BIOS code of a key that produces no text (Escape, Enter, arrows, the keypad without Num
// Lock, function keys, Ctrl with a letter); 0 for keys whose character arrives as text input,
// and for modifiers.
uint16_t BiosCodeForKey(SDL_Keycode key, Uint16 modifiers);

}  // namespace platform::sdl
