// Whether a line's runs still fit its known cells, asked many times over as cells are
// forgotten one by one: the known cells as bit sets, the answer from one pass over the runs.
#pragma once

#include <cstdint>
#include <span>

#include "puzzle/line_solver.h"

class LineFit {
  public:
    // The longest line the bit sets hold.
    static int Longest();
    // False when the line is longer than Longest().
    bool Load(const ClueLine& clue, std::span<const CellOptions> cells);
    void Set(int cell, CellOptions colour);  // kMayBeBlack, kMayBeWhite or kUnknownCell
    bool Fits() const;

  private:
#ifdef __SIZEOF_INT128__
    using Bits = unsigned __int128;
#else
    using Bits = uint64_t;
#endif
    const ClueLine* clue = nullptr;
    int n = 0;
    Bits black = 0, white = 0;  // the cells known so
};
