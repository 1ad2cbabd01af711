// The size check both size editors apply before they store anything.
#include "dialogs/size_editing.h"

#include <gtest/gtest.h>

#include "graphics/graph.h"
#include "platform/headless/headless.h"

namespace {

// Checks the size predicate against whichever graphics screen is open. OpenScreen resets the
// headless platform to the wanted adapter before initgraph, so each block of cases is judged by
// its own screen, and the last screen is closed at the end.
void OpenScreen(platform::Adapter adapter, int16_t driver, int16_t mode) {
    headless::Setup setup;
    setup.adapter = adapter;
    headless::Reset(setup);
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
}

TEST(SizeIsValid, FieldMustFitTheScreenAndPercentLieStrictlyInside) {
    struct Case {
        int16_t columns, rows, percent;
        bool valid;
    };
    OpenScreen(platform::Adapter::Vesa, kDriverVesa, 1);
    // Twenty columns still fit 640 pixels and twenty-one do not. Percent passes at 1 and 99 but
    // not at 0 or 100, and a zero or negative side is refused.
    const Case at640[] = {{20, 20, 65, true}, {21, 20, 65, false}, {10, 10, 0, false},
                          {10, 10, 1, true},  {10, 10, 99, true},  {10, 10, 100, false},
                          {0, 10, 65, false}, {10, -5, 65, false}};
    for (const Case& c : at640) {
        EXPECT_EQ(SizeIsValid(c.columns, c.rows, c.percent), c.valid)
            << c.columns << "x" << c.rows << " " << c.percent << "% at 640x480";
    }
    OpenScreen(platform::Adapter::Vga, kDriverVga256, 0);
    // Each side is pushed over alone, 10 columns or 9 rows, so both dimensions must be measured.
    const Case at320[] = {{9, 8, 50, true}, {10, 8, 50, false}, {9, 9, 50, false}};
    for (const Case& c : at320) {
        EXPECT_EQ(SizeIsValid(c.columns, c.rows, c.percent), c.valid)
            << c.columns << "x" << c.rows << " at 320x200";
    }
    closegraph();
}

}  // namespace
