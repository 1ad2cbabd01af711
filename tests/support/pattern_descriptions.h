// Puzzle descriptions from the peer collection's generator, and the ones kept in the tree.
#pragma once

#include <string>
#include <vector>

namespace support {

inline constexpr const char* kPatternGenerator = "/usr/games/sgt-pattern";

// `count` fresh descriptions of `size` ("30x30"); none when the generator is not installed.
std::vector<std::string> GeneratePatterns(int count, const std::string& size);

// The kept descriptions, one a line (tests/puzzle/data/pattern_descriptions.txt).
std::vector<std::string> KeptPatterns();

}  // namespace support
