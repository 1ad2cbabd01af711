// The line solver on a table of lines: what every placement agrees on, and contradictions.
#include "puzzle/line_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// '.' undecided, '#' black, '-' white.
std::vector<CellOptions> Cells(const std::string& text) {
    std::vector<CellOptions> cells;
    for (char c : text)
        cells.push_back(c == '#' ? kMayBeBlack : c == '-' ? kMayBeWhite : kUnknownCell);
    return cells;
}

std::string Text(const std::vector<CellOptions>& cells) {
    std::string text;
    for (CellOptions c : cells) text += c == kMayBeBlack ? '#' : c == kMayBeWhite ? '-' : '.';
    return text;
}

struct LineCase {
    ClueLine clue;
    const char* given;
    const char* expected;  // nullptr: no placement fits
};

TEST(LineSolver, NarrowsEachLineToWhatAllPlacementsShare) {
    const LineCase cases[] = {
        {{}, ".....", "-----"},      // empty clue: all white
        {{5}, ".....", "#####"},     // full line
        {{2, 2}, ".....", "##-##"},  // runs and gaps exactly fill it
        {{3}, ".....", "..#.."},     // overlap of leftmost and rightmost
        {{4}, ".....", ".###."},
        {{1}, ".....", "....."},  // nothing to learn
        {{3, 1}, ".......", "..#...."},
        {{1}, "..#..", "--#--"},  // a known black pins the run
        {{2}, ".#...", ".#.--"},
        {{3}, "-....", "-.##."},  // a white end shifts the overlap
        {{1, 1}, ".-.", "#-#"},
        {{2, 1}, "..-..", "##-.."},  // the 2 cannot fit after the gap
        {{1, 3}, "#.....", "#-.##."},
        {{2}, "#.#", nullptr},  // contradictions
        {{3}, "..-..", nullptr},
        {{}, "..#", nullptr},
        {{1, 1}, "###", nullptr},
        {{4}, "...", nullptr},
        {{121}, "....", nullptr},  // far longer than the line (and than a machine word)
        {{2, 2}, "####", nullptr},
        {{1}, "#-#", nullptr},
        {{1}, "", nullptr},
        {{}, "", ""},
        {{2}, "#-#.", nullptr},
        {{1, 2}, "-#-##", "-#-##"},  // a solved line stays solved
    };
    LineSolver solver;
    for (const LineCase& c : cases) {
        std::vector<CellOptions> cells = Cells(c.given);
        const bool fits = solver.Solve(c.clue, cells);
        if (!c.expected) {
            EXPECT_FALSE(fits) << c.given;
            EXPECT_EQ(Text(cells), c.given) << "a contradiction leaves the cells alone";
        } else {
            EXPECT_TRUE(fits) << c.given;
            EXPECT_EQ(Text(cells), c.expected) << c.given;
        }
    }
}

// Brute force: every colouring of the line that has the clue, and what they share.
std::string ByEnumeration(const ClueLine& clue, const std::string& given) {
    const int n = static_cast<int>(given.size());
    std::string shared(n, 'x');
    for (int bits = 0; bits < (1 << n); ++bits) {
        ClueLine runs;
        int run = 0;
        bool agrees = true;
        for (int i = 0; i <= n; ++i) {
            const bool black = i < n && ((bits >> i) & 1);
            if (i < n && ((given[i] == '#' && !black) || (given[i] == '-' && black)))
                agrees = false;
            if (black) {
                ++run;
            } else if (run > 0) {
                runs.push_back(static_cast<int16_t>(run));
                run = 0;
            }
        }
        if (!agrees || runs != clue) continue;
        for (int i = 0; i < n; ++i) {
            const char c = ((bits >> i) & 1) ? '#' : '-';
            shared[i] = shared[i] == 'x' ? c : shared[i] == c ? c : '.';
        }
    }
    return shared.find('x') == std::string::npos ? shared : "";
}

TEST(LineSolver, AgreesWithEnumeratingEveryColouring) {
    LineSolver solver;
    unsigned state = 12345;
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 1 + static_cast<int>(next(10));
        ClueLine clue;
        for (int runs = static_cast<int>(next(4)); runs > 0; --runs) {
            clue.push_back(static_cast<int16_t>(1 + next(4)));
        }
        std::string given;
        // Every fourth line has nothing known.
        for (int i = 0; i < n; ++i) given += trial % 4 == 0 ? '.' : "......#-"[next(8)];
        std::vector<CellOptions> cells = Cells(given);
        const bool fits = solver.Solve(clue, cells);
        const std::string expected = ByEnumeration(clue, given);
        ASSERT_EQ(fits, !expected.empty()) << given;
        if (fits) {
            ASSERT_EQ(Text(cells), expected) << given;
        }
    }
}

// Lines up to the longest a bit set holds, and past it: Solve (bit sets where they fit) and
// the placement tables agree, drawn from real pictures so most lines have a placement.
TEST(LineSolver, BitSetsAgreeWithTheTables) {
    LineSolver solver;
    unsigned state = 777;
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int trial = 0; trial < 20000; ++trial) {
        const int n = 1 + static_cast<int>(next(64));
        std::string picture, given;
        for (int i = 0; i < n; ++i)
            picture += next(100) < 20u + static_cast<unsigned>(trial % 60) ? '#' : '-';
        ClueLine clue;
        for (int i = 0, run = 0; i <= n; ++i) {
            if (i < n && picture[i] == '#') {
                ++run;
            } else if (run > 0) {
                clue.push_back(static_cast<int16_t>(run));
                run = 0;
            }
        }
        // Some lines get a cell that contradicts the picture, so some have no placement.
        for (int i = 0; i < n; ++i) {
            const unsigned roll = next(10);
            given += roll < 6 ? '.' : roll < 9 ? picture[i] : (picture[i] == '#' ? '-' : '#');
        }
        std::vector<CellOptions> bits = Cells(given), table = Cells(given);
        const bool bitsFit = solver.Solve(clue, bits);
        const bool tableFits = solver.SolveByTable(clue, table);
        ASSERT_EQ(bitsFit, tableFits) << given;
        ASSERT_EQ(Text(bits), Text(table)) << given;
    }
}

}  // namespace
