// The About box's texts derived from what the machine reports.
#include "dialogs/about_box.h"

#include <gtest/gtest.h>

namespace {

// Checks the strings DeriveAboutTexts builds from a SystemFacts record filled in by hand. The
// builder varies only the DOS version and OEM number and fixes the rest, so a test states just
// what it depends on. The first test walks a table of DOS versions. The second changes one record
// in place, so its later checks still carry the values set before them.
SystemFacts Vesa640(int dosMajor, int dosMinor, int oem) {
    SystemFacts facts;
    facts.dosMajor = dosMajor;
    facts.dosMinor = dosMinor;
    facts.oem = oem;
    facts.driver = 19;
    facts.maxColor = 255;
    facts.mouseMajor = 8;
    facts.mouseMinor = 20;
    facts.mouseType = 4;
    facts.irq = 12;
    return facts;
}

TEST(AboutTexts, OperatingSystemFollowsTheDosMajorVersion) {
    struct Case {
        int major, minor, oem;
        const char* system;
        const char* dos;
    };
    // The major number picks the system, and for OS/2 it is shown lowered by 7: 20.30 reads 13.30
    // and 10.0 reads 3.0, while 7.10 stays as it is. The OEM number picks the maker: 255 MS, 0 PC,
    // and 7 a question mark.
    const Case cases[] = {
        {7, 10, 255, "Windows", "MS DOS 7.10"}, {20, 30, 0, "OS/2", "PC DOS 13.30"},
        {10, 0, 255, "OS/2", "MS DOS 3.0"},     {6, 22, 255, "MS DOS ", "MS DOS 6.22"},
        {5, 0, 0, "PC DOS ", "PC DOS 5.0"},     {3, 30, 7, "? DOS ", "? DOS 3.30"},
    };
    for (const Case& c : cases) {
        const AboutTexts t = DeriveAboutTexts(Vesa640(c.major, c.minor, c.oem));
        EXPECT_EQ(t.operatingSystem, c.system) << c.major << "." << c.minor;
        EXPECT_EQ(t.dosVersion, c.dos) << c.major << "." << c.minor;
    }
}

TEST(AboutTexts, DisplayAndMouse) {
    SystemFacts facts = Vesa640(7, 10, 255);
    AboutTexts t = DeriveAboutTexts(facts);
    EXPECT_EQ(t.driverName, "SVGA");
    EXPECT_EQ(t.colors, "256");
    EXPECT_EQ(t.mouseType, "PS/2 mouse");
    EXPECT_EQ(t.mouseVersion, "8.20");
    EXPECT_EQ(t.irq, "12");

    // With the interrupt at 0 the text says PS/2 even though the mouse type is now 9, so it
    // follows the interrupt number alone.
    facts.irq = 0;
    facts.mouseType = 9;
    facts.driver = 3;
    facts.maxColor = 15;
    t = DeriveAboutTexts(facts);
    EXPECT_EQ(t.irq, "none (PS/2)");
    EXPECT_EQ(t.mouseType, "??? but works!");
    EXPECT_EQ(t.driverName, "EGA");
    EXPECT_EQ(t.colors, "16");

    // Driver 5 stands for a number without a name, which gives question marks.
    const std::pair<int, const char*> drivers[] = {{2, "MCGA"}, {11, "VGA256"}, {5, "?????"}};
    for (const auto& [driver, name] : drivers) {
        facts.driver = driver;
        EXPECT_EQ(DeriveAboutTexts(facts).driverName, name);
    }
    const std::pair<int, const char*> mice[] = {
        {1, "bus mouse"}, {2, "serial mouse"}, {3, "InPort mouse"}, {5, "HP mouse"}};
    for (const auto& [type, name] : mice) {
        facts.mouseType = type;
        EXPECT_EQ(DeriveAboutTexts(facts).mouseType, name);
    }
}

}  // namespace
