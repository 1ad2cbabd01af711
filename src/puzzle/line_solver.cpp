// The line solver: placements counted from both ends, as a table over cells and runs.
#include "puzzle/line_solver.h"

#include <algorithm>
#include <numeric>

#include "puzzle/line_bits.h"

namespace {

// A decided line fits when its runs are the clue.
bool DecidedLineFits(const ClueLine& clue, std::span<const CellOptions> cells) {
    size_t next = 0;
    int16_t run = 0;
    for (size_t i = 0; i <= cells.size(); ++i) {
        if (i < cells.size() && cells[i] == kMayBeBlack) {
            ++run;
        } else if (run > 0) {
            if (next >= clue.size() || clue[next] != run) return false;
            ++next;
            run = 0;
        }
    }
    return next == clue.size();
}

// A line with nothing known: each run is black where its leftmost and rightmost places
// overlap; with no room to spare the gaps are white, otherwise any other cell may be white.
bool SolveOpenLine(const ClueLine& clue, std::span<CellOptions> cells) {
    const int n = static_cast<int>(cells.size());
    const int k = static_cast<int>(clue.size());
    const int needed = std::accumulate(clue.begin(), clue.end(), 0) + std::max(k - 1, 0);
    const int slack = n - needed;
    if (slack < 0) return false;
    const CellOptions rest = slack == 0 || k == 0 ? kMayBeWhite : kUnknownCell;
    std::fill(cells.begin(), cells.end(), rest);
    int start = 0;
    for (int16_t length : clue) {
        for (int i = start + slack; i < start + length; ++i) cells[i] = kMayBeBlack;
        start += length + 1;
    }
    return true;
}

}  // namespace

bool LineSolver::Solve(const ClueLine& clue, std::span<CellOptions> cells) {
    const bool open =
        std::all_of(cells.begin(), cells.end(), [](CellOptions c) { return c == kUnknownCell; });
    if (open) return SolveOpenLine(clue, cells);
    const bool decided =
        std::none_of(cells.begin(), cells.end(), [](CellOptions c) { return c == kUnknownCell; });
    if (decided) return DecidedLineFits(clue, cells);
    if (cells.size() <= static_cast<size_t>(kBitLineLongest)) return SolveLineBits(clue, cells);
    return SolveByTable(clue, cells);
}

// The line is read as if one white cell followed it, so every run, the last included, is a
// block of black cells followed by a white one. fromStart[j][i]: cells 0..i-1 can hold runs
// 0..j-1 exactly; fromEnd[j][i]: cells i..n (n the added white) can hold runs j..k-1.
bool LineSolver::SolveByTable(const ClueLine& clue, std::span<CellOptions> cells) {
    const int n = static_cast<int>(cells.size());
    const int k = static_cast<int>(clue.size());
    const int width = n + 2;
    auto mayBeWhite = [&](int i) { return i >= n || (cells[i] & kMayBeWhite) != 0; };

    notBlack.assign(n + 2, 0);
    for (int i = 0; i < n; ++i) notBlack[i + 1] = notBlack[i] + ((cells[i] & kMayBeBlack) ? 0 : 1);
    notBlack[n + 1] = notBlack[n] + 1;
    // A run of `length` can stand at start..start+length-1 with a white cell after it.
    auto blockFits = [&](int start, int length) {
        return start + length <= n && notBlack[start + length] == notBlack[start] &&
               mayBeWhite(start + length);
    };

    // Between cells i-1 and i only runs j with room for runs 0..j-1 before and j..k-1 after
    // can stand next; the tables are worked out for those alone (the rest stay 0).
    roomBefore.assign(k + 1, 0);
    for (int j = 0; j < k; ++j) roomBefore[j + 1] = roomBefore[j] + clue[j] + 1;
    const int room = roomBefore[k];
    bandLow.assign(n + 2, 0);
    bandHigh.assign(n + 2, 0);
    for (int i = 0, low = 0, high = 0; i <= n + 1; ++i) {
        while (high < k && roomBefore[high + 1] <= i) ++high;
        while (low <= k && i > n + 1 - (room - roomBefore[low])) ++low;
        bandLow[i] = low;
        bandHigh[i] = high;
    }

    fromStart.assign(static_cast<size_t>(k + 1) * width, 0);
    auto at = [width](std::vector<uint8_t>& table, int j, int i) -> uint8_t& {
        return table[static_cast<size_t>(j) * width + i];
    };
    at(fromStart, 0, 0) = 1;
    for (int i = 1; i <= n + 1; ++i) {
        for (int j = bandLow[i]; j <= bandHigh[i]; ++j) {
            bool can = at(fromStart, j, i - 1) && mayBeWhite(i - 1);
            if (!can && j > 0) {
                const int length = clue[j - 1];
                const int start = i - length - 1;
                can = start >= 0 && at(fromStart, j - 1, start) && blockFits(start, length);
            }
            at(fromStart, j, i) = can ? 1 : 0;
        }
    }
    if (!at(fromStart, k, n + 1)) return false;

    fromEnd.assign(static_cast<size_t>(k + 1) * width, 0);
    at(fromEnd, k, n + 1) = 1;
    for (int i = n; i >= 0; --i) {
        for (int j = bandHigh[i]; j >= bandLow[i]; --j) {
            bool can = at(fromEnd, j, i + 1) && mayBeWhite(i);
            if (!can && j < k) {
                const int length = clue[j];
                can = blockFits(i, length) && i + length + 1 <= n + 1 &&
                      at(fromEnd, j + 1, i + length + 1);
            }
            at(fromEnd, j, i) = can ? 1 : 0;
        }
    }

    mayWhite.assign(n, 0);
    blackCover.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        if (!mayBeWhite(i)) continue;
        for (int j = bandLow[i]; j <= bandHigh[i] && !mayWhite[i]; ++j) {
            if (at(fromStart, j, i) && at(fromEnd, j, i + 1)) mayWhite[i] = 1;
        }
    }
    for (int j = 0; j < k; ++j) {
        const int length = clue[j];
        const int last = n + 2 - (room - roomBefore[j]);
        for (int start = roomBefore[j]; start < last; ++start) {
            if (at(fromStart, j, start) && blockFits(start, length) &&
                at(fromEnd, j + 1, start + length + 1)) {
                ++blackCover[start];
                --blackCover[start + length];
                // The white cell that closes the run.
                if (start + length < n) mayWhite[start + length] = 1;
            }
        }
    }
    int cover = 0;
    for (int i = 0; i < n; ++i) {
        cover += blackCover[i];
        cells[i] = static_cast<CellOptions>((mayWhite[i] ? kMayBeWhite : 0) |
                                            (cover > 0 ? kMayBeBlack : 0));
    }
    return true;
}
