// The machine stays in src/platform/: no other source file includes an SDL header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

bool IncludesSdl(const std::string& line) {
    static const std::regex sdlInclude(R"(^\s*#\s*include\s*[<"](SDL2/)?SDL[^>"]*[>"])");
    return std::regex_search(line, sdlInclude);
}

TEST(Layering, OnlyThePlatformLayerIncludesSdl) {
    const fs::path src = fs::path(CEREBRIX_SOURCE_DIR) / "src";
    const fs::path platform = src / "platform";
    int filesRead = 0;
    std::string offenders;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        ++filesRead;
        const auto relative = fs::relative(entry.path(), platform);
        if (!relative.empty() && *relative.begin() != "..") continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            if (IncludesSdl(text)) {
                offenders += entry.path().string() + ":" + std::to_string(n) + " ";
            }
        }
    }
    EXPECT_GT(filesRead, 0) << "no sources found under " << src;
    EXPECT_EQ(offenders, "");
}

TEST(Layering, TheCheckSeesAnSdlInclude) {
    EXPECT_TRUE(IncludesSdl("#include <SDL.h>"));
    EXPECT_TRUE(IncludesSdl("  #include \"SDL2/SDL_video.h\""));
    EXPECT_FALSE(IncludesSdl("#include \"platform/platform.h\""));
}

}  // namespace
