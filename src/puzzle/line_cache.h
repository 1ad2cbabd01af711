// Results of solved lines, kept by the line and what was known of its cells: the search
// meets the same line states again and again.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/line_solver.h"

class LineCache {
  public:
    // The longest line kept: its cells as two 64-bit sets.
    static constexpr int kLongest = 64;

    // Starts empty and takes no memory until Enable.
    void Enable();
    bool Enabled() const { return !slots.empty(); }

    // The narrowed cells of line `line` for `cells` as they are, when known: true with `fits`
    // and, when the line fits, `cells` narrowed.
    bool Find(uint32_t line, std::span<CellOptions> cells, bool& fits);
    // Keeps what solving the line of the last Find that found nothing gave: `after` the
    // narrowed cells.
    void Keep(uint32_t line, std::span<const CellOptions> after, bool fits);

  private:
    struct Slot {
        uint64_t mayBlack = 0;
        uint64_t mayWhite = 0;
        uint64_t black = 0;  // the result; both zero when the line cannot be filled
        uint64_t white = 0;
        uint32_t line = UINT32_MAX;
    };
    Slot& SlotOf(uint32_t line, uint64_t mayBlack, uint64_t mayWhite);

    std::vector<Slot> slots;
    // The key of the last Find, so Keep need not read the cells again.
    uint64_t lastBlack = 0, lastWhite = 0;
};
