// The command line reaches the programs as UTF-8, a Russian file name included, on every system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/scenario_run.h"
#include "support/child_run.h"

namespace {

TEST(ProgramArguments, ARussianFileNameReachesThePuzzleCheckerWhole) {
    const scenario::Folder folder;
    const std::string plus = "3x3:1/3/1/1/3/1";  // a plus sign: one solution
    folder.Write("Крест.txt", std::vector<uint8_t>(plus.begin(), plus.end()));
    const auto errors = folder.Path().parent_path() / "errors.txt";
    const auto run = [&](const std::string& name) {
        return support::RunToEnd({{std::string(CEREBRIX_BINARY_DIR) + "/cerebrix-solve", name},
                                  folder.Path(),
                                  {},
                                  errors});
    };
    EXPECT_EQ(run("Крест.txt"), 0);
    EXPECT_NE(run("Кресты.txt"), 0) << "a name that is not there is not found";
}

}  // namespace
