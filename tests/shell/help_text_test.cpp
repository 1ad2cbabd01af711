// The help text names the data folder and the variables of the system it runs on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shell/long_options.h"

namespace {

// Captures what PrintHelp writes by sending it to a temporary file and reading it back, then
// checks that the text names the paths and variables of the platform it was built for and none of
// the other's.
std::string HelpText() {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) return {};
    PrintHelp(file);
    std::rewind(file);
    std::string text;
    // The character stays an int until EOF is ruled out.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

TEST(HelpText, NamesThisSystemsDataFolderAndVariables) {
    const std::string text = HelpText();
    // Stops on an empty text, on which the checks for absent words would pass.
    ASSERT_NE(text.find("--home"), std::string::npos);
    EXPECT_NE(text.find("CEREBRIX_ADAPTER"), std::string::npos);
    EXPECT_NE(text.find("SDL_VIDEODRIVER"), std::string::npos);
#ifdef _WIN32
    EXPECT_NE(text.find("%APPDATA%\\cerebrix"), std::string::npos);
    EXPECT_NE(text.find("beside cerebrix.exe"), std::string::npos);
    EXPECT_EQ(text.find("XDG_DATA_HOME"), std::string::npos);
    EXPECT_EQ(text.find("share/cerebrix"), std::string::npos);
#else
    EXPECT_NE(text.find("$XDG_DATA_HOME/cerebrix"), std::string::npos);
    EXPECT_NE(text.find("share/cerebrix/maps"), std::string::npos);
    EXPECT_EQ(text.find("APPDATA"), std::string::npos);
#endif
}

}  // namespace
