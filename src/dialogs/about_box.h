// The About box: version, creator and a report on the machine.
#pragma once

#include <string>

// What the machine reported, as the About box receives it.
struct SystemFacts {
    int dosMajor = 0, dosMinor = 0, oem = 0;
    int driver = 0;
    int maxColor = 0;
    int mouseMajor = 0, mouseMinor = 0, mouseType = 0, irq = 0;
};

// The facts of this run: the recorded DOS version, the open mode, the mouse driver.
SystemFacts CollectSystemFacts();

// The texts the box derives from those facts.
struct AboutTexts {
    std::string operatingSystem;
    std::string dosVersion;  // DOS name, major, ".", minor
    std::string driverName;
    std::string colors;
    std::string mouseType;
    std::string mouseVersion;  // major, ".", minor
    std::string irq;
};

AboutTexts DeriveAboutTexts(const SystemFacts& facts);

// Draws the panel and runs it until its close box is clicked.
void AboutBox();
