// Fair pictures: line logic is run on the picture's own clues; where it stalls, cells there
// are turned the other way, preferring turns that join runs or remove lone cells (fewer runs
// leave lines less room), always towards the aimed black count, and line logic runs again.
#include "puzzle/fair_picture.h"

#include <algorithm>
#include <cmath>

#include "puzzle/line_propagation.h"

namespace {

class Repair {
  public:
    Repair(Picture& picture, std::mt19937& random) : picture(picture), random(random) {
        for (uint8_t cell : picture.cells) black += cell;
    }

    // Every cell line logic leaves open on the picture's clues, row by row.
    std::vector<int> Undecided() {
        const NonogramClues clues = CluesOfPicture(picture);
        LinePropagation propagation(clues);
        FieldCells cells(picture.cells.size(), kUnknownCell);
        propagation.PropagateAll(cells);
        std::vector<int> open;
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            if (cells[i] == kUnknownCell) open.push_back(i);
        }
        return open;
    }

    // Turns one cell near the open ones, black when the count is below `aim`, white above.
    void Turn(const std::vector<int>& open, BlackCountRange range) {
        const int aim = (range.low + range.high + 1) / 2;
        const bool toBlack = black < aim || (black == aim && Coin());
        const uint8_t from = toBlack ? 0 : 1;
        int best = -1, bestScore = 0;
        for (int tries = 0; tries < kSamples; ++tries) {
            // One draw: the low three bits pick the cell itself or a neighbour of it.
            const unsigned draw = random();
            int cell = open[(draw >> 3) % open.size()];
            if (draw & 4) cell = Neighbour(cell, draw & 3);
            if (cell < 0 || picture.cells[cell] != from) continue;
            const int score = RunsAdded(cell);
            if (best < 0 || score < bestScore) {
                best = cell;
                bestScore = score;
            }
        }
        if (best < 0) best = FirstOf(open, from);
        if (best < 0) best = AnyCell(from);
        if (best < 0) return;
        picture.cells[best] = from ^ 1;
        black += toBlack ? 1 : -1;
    }

    int black = 0;

  private:
    static constexpr int kSamples = 24;

    bool Coin() { return (random() & 1) != 0; }
    int Below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    bool BlackAt(int column, int row) const {
        return column >= 0 && row >= 0 && column < picture.columns && row < picture.rows &&
               picture.Black(column, row);
    }

    // The cell beside `cell` on `side` (0 to 3), -1 past the edge.
    int Neighbour(int cell, unsigned side) const {
        int column = cell % picture.columns, row = cell / picture.columns;
        switch (side) {
            case 0:
                --column;
                break;
            case 1:
                ++column;
                break;
            case 2:
                --row;
                break;
            default:
                ++row;
                break;
        }
        if (column < 0 || row < 0 || column >= picture.columns || row >= picture.rows) return -1;
        return row * picture.columns + column;
    }

    // How many runs its row and column gain (or lose, below 0) when `cell` is turned.
    int RunsAdded(int cell) const {
        const int column = cell % picture.columns, row = cell / picture.columns;
        const int sides = BlackAt(column - 1, row) + BlackAt(column + 1, row);
        const int ends = BlackAt(column, row - 1) + BlackAt(column, row + 1);
        const int added = (1 - sides) + (1 - ends);
        return picture.cells[cell] ? -added : added;
    }

    // The first open cell of `colour` from a random one on, -1 when there is none.
    int FirstOf(const std::vector<int>& open, uint8_t colour) {
        const size_t start = static_cast<size_t>(Below(static_cast<int>(open.size())));
        for (size_t i = 0; i < open.size(); ++i) {
            const int cell = open[(start + i) % open.size()];
            if (picture.cells[cell] == colour) return cell;
        }
        return -1;
    }

    // A random cell of `colour`, -1 when there is none.
    int AnyCell(uint8_t colour) {
        const int count = static_cast<int>(picture.cells.size());
        for (int tries = 0; tries < kSamples * kSamples; ++tries) {
            const int cell = Below(count);
            if (picture.cells[cell] == colour) return cell;
        }
        const int start = Below(count);
        for (int i = 0; i < count; ++i) {
            const int cell = (start + i) % count;
            if (picture.cells[cell] == colour) return cell;
        }
        return -1;
    }

    Picture& picture;
    std::mt19937& random;
};

// Each round turns one cell in this many of the open ones (at least one).
constexpr size_t kOpenCellsPerTurn = 4;
// The first round, on the draw, turns more: then most cells are open.
constexpr size_t kOpenCellsPerFirstTurn = 2;

}  // namespace

BlackCountRange FairBlackCount(int cells, int percent) {
    const double aim = static_cast<double>(cells) * percent / 100.0;
    const double slack = static_cast<double>(cells) / 100.0;
    BlackCountRange range{static_cast<int>(std::ceil(aim - slack)),
                          static_cast<int>(std::floor(aim + slack))};
    if (range.low > range.high) {
        range = {static_cast<int>(std::floor(aim)), static_cast<int>(std::ceil(aim))};
    }
    range.low = std::clamp(range.low, 0, cells);
    range.high = std::clamp(range.high, 0, cells);
    return range;
}

FairRepair MakePictureFair(Picture& picture, BlackCountRange range, std::mt19937& random,
                           std::chrono::steady_clock::time_point deadline) {
    Repair repair(picture, random);
    FairRepair result;
    while (true) {
        std::vector<int> open = repair.Undecided();
        ++result.rounds;
        const int off = repair.black < range.low    ? range.low - repair.black
                        : repair.black > range.high ? repair.black - range.high
                                                    : 0;
        if (open.empty() && off == 0) {
            result.fair = true;
            return result;
        }
        if (std::chrono::steady_clock::now() >= deadline) return result;
        size_t turns = std::max<size_t>(
            1, open.size() / (result.rounds == 1 ? kOpenCellsPerFirstTurn : kOpenCellsPerTurn));
        if (open.empty()) {
            // Fair but off the count: cells anywhere are turned towards it.
            open.resize(picture.cells.size());
            for (size_t i = 0; i < open.size(); ++i) open[i] = static_cast<int>(i);
            turns = static_cast<size_t>(off);
        }
        for (size_t turn = 0; turn < turns; ++turn) repair.Turn(open, range);
    }
}
