// One-byte key reads of 16-bit key codes: an extended key gives 0, then its scan code.
#pragma once

#include <cstdint>

constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyTab = 9;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEsc = 27;
constexpr uint8_t kKeyExtended = 0;
// Second codes of extended keys.
constexpr uint8_t kScanHome = 71;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanPageUp = 73;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanEnd = 79;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPageDown = 81;
constexpr uint8_t kScanInsert = 82;
constexpr uint8_t kScanDelete = 83;
// Full key codes (scan code high, character low).
constexpr uint16_t kKeyCodeEsc = 0x011B;

// A byte is ready for GetKey (a key is queued, or the second half of an extended key).
bool KeyHit();
// Waits for a key; the one-byte form.
uint8_t GetKey();
// Waits for a key; the whole 16-bit code.
uint16_t GetKeyCode();
