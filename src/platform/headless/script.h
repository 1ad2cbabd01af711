// The headless script language: one command a line, parsed and checked up front.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

enum class StepKind { Move, Down, Up, Keys, AltDown, AltUp, Wait, Shot, Quit };

// One thing that happens at a poll; `click` becomes three of them (move, down, up).
struct Step {
    StepKind kind = StepKind::Move;
    int line = 0;
    int x = 0, y = 0;            // Move
    int buttonBit = 0;           // Down, Up: 1 left, 2 right, 4 middle
    std::vector<uint16_t> keys;  // Keys: BIOS codes, queued together
    int64_t ms = 0;              // Wait
    std::string name;            // Shot: a plain file name ending in .png
};

struct ParseError {
    int line = 0;
    std::string reason;
};

struct ParseResult {
    std::vector<Step> steps;
    std::optional<ParseError> error;  // set: `steps` is empty
};

ParseResult ParseScript(std::string_view text);

}  // namespace headless
