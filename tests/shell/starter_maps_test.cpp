// The shipped maps offered to the player's folder: each once, never over a file of its name.
#include "shell/starter_maps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scenario/scenario_run.h"

namespace {

namespace fs = std::filesystem;

// Each test calls OfferStarterMaps on a temporary source folder and an empty temporary player's
// folder, then checks the returned count, the copied files and the list kept under
// kOfferedMapsList. The fixture lays out two maps and two decoys before every test. Tests then
// change either folder between calls, because what was offered earlier shows only on a repeated
// call. The last test instead checks where InstalledMaps points.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class StarterMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        shipped = from.Path() / "maps";
        fs::create_directories(shipped);
        WriteText(shipped / "cat.map", "CB05 cat");
        WriteText(shipped / "owl.map", "CB05 owl");
        WriteText(shipped / "README", "not a map");
        // A folder named like a map: a choice made by extension alone would take it and raise the
        // count above 2.
        fs::create_directories(shipped / "dir.map");
    }
    const fs::path& To() const { return to.Path(); }

    scenario::Folder from, to;
    fs::path shipped;
};

TEST_F(StarterMaps, AreCopiedOnceAndADeletedOneIsNotBroughtBack) {
    EXPECT_EQ(OfferStarterMaps(shipped, To()), 2);
    EXPECT_EQ(ReadText(To() / "cat.map"), "CB05 cat");
    EXPECT_EQ(ReadText(To() / "owl.map"), "CB05 owl");
    EXPECT_FALSE(fs::exists(To() / "README"));
    EXPECT_FALSE(fs::exists(To() / "dir.map"));
    EXPECT_EQ(ReadText(To() / kOfferedMapsList), "cat.map\nowl.map\n");

    // The name stays in the list after the file goes, so the next call returns 0.
    fs::remove(To() / "cat.map");
    EXPECT_EQ(OfferStarterMaps(shipped, To()), 0);
    EXPECT_FALSE(fs::exists(To() / "cat.map"));

    // A map shipped by a later version is offered once too.
    WriteText(shipped / "ant.map", "CB05 ant");
    EXPECT_EQ(OfferStarterMaps(shipped, To()), 1);
    EXPECT_EQ(ReadText(To() / "ant.map"), "CB05 ant");
    // The list is sorted, not appended to: ant.map was offered last but stands first.
    EXPECT_EQ(ReadText(To() / kOfferedMapsList), "ant.map\ncat.map\nowl.map\n");
}

TEST_F(StarterMaps, NeverReplaceAFileOrLinkOfTheSameName) {
    WriteText(To() / "cat.map", "the player's own cat");
    // The link dangles, so fs::exists says false for it. A copy guarded by that alone would write
    // through the link and create "elsewhere".
    fs::create_symlink(To() / "elsewhere", To() / "owl.map");
    EXPECT_EQ(OfferStarterMaps(shipped, To()), 0);
    EXPECT_EQ(ReadText(To() / "cat.map"), "the player's own cat");
    EXPECT_TRUE(fs::is_symlink(To() / "owl.map"));
    EXPECT_FALSE(fs::exists(To() / "elsewhere"));
    // Both count as offered: removing the player's file later does not bring the map in.
    fs::remove(To() / "cat.map");
    EXPECT_EQ(OfferStarterMaps(shipped, To()), 0);
    EXPECT_FALSE(fs::exists(To() / "cat.map"));
}

TEST_F(StarterMaps, NoneShippedLeavesTheFolderAlone) {
    EXPECT_EQ(OfferStarterMaps(from.Path() / "missing", To()), 0);
    // An empty path counts as no shipped maps, like a missing folder.
    EXPECT_EQ(OfferStarterMaps({}, To()), 0);
    EXPECT_TRUE(fs::is_empty(To()));
    // With none offered yet, an installation that comes later still offers them all.
    EXPECT_EQ(OfferStarterMaps(shipped, To()), 2);
}

TEST_F(StarterMaps, AreFoundBesideTheProgramsFolder) {
    const ShippedMaps installed = InstalledMaps();
    EXPECT_FALSE(installed.withoutHome);
#ifdef _WIN32
    EXPECT_EQ(installed.folder, fs::canonical(CEREBRIX_BINARY_DIR) / "maps");
#else
    EXPECT_EQ(installed.folder,
              fs::canonical(CEREBRIX_BINARY_DIR).parent_path() / "share/cerebrix/maps");
#endif
}

}  // namespace
