// Names of keys as scripts write them, and the scan codes of typed characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

namespace key {
constexpr uint16_t kEsc = 0x011B;
constexpr uint16_t kEnter = 0x1C0D;
constexpr uint16_t kBackspace = 0x0E08;
constexpr uint16_t kTab = 0x0F09;
constexpr uint16_t kSpace = 0x3920;
constexpr uint16_t kHome = 0x4700;
constexpr uint16_t kEnd = 0x4F00;
constexpr uint16_t kLeft = 0x4B00;
constexpr uint16_t kRight = 0x4D00;
constexpr uint16_t kUp = 0x4800;
constexpr uint16_t kDown = 0x5000;
constexpr uint16_t kDelete = 0x5300;
constexpr uint16_t kInsert = 0x5200;
constexpr uint16_t kPgUp = 0x4900;
constexpr uint16_t kPgDn = 0x5100;
constexpr uint16_t kF1 = 0x3B00;  // f1..f10 follow in steps of 0x0100
constexpr uint16_t kF11 = 0x8500;
constexpr uint16_t kF12 = 0x8600;
}  // namespace key

// `esc`, `enter`, ..., `f12` (lower case), or a 16-bit code written as 0xHHHH.
std::optional<uint16_t> KeyCodeByName(std::string_view name);

// A typed code page 866 character as a BIOS key code: the character in the low byte and the
// scan code of its key on a US / Russian keyboard in the high byte (0 when it has no key).
uint16_t KeyCodeForChar(uint8_t cp866);

}  // namespace platform
