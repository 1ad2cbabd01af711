// Runs cerebrix-headless in a fresh folder with a script and reads back its shots and files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

struct Options {
    std::string program = {};            // the headless program to run; empty for the build's
    std::vector<std::string> args = {};  // program arguments (after --)
    std::string adapter = {};            // CEREBRIX_ADAPTER; empty leaves it unset
    std::string time = {};               // --time; empty for the default
    // Further environment variables; an empty value unsets the variable.
    std::vector<std::pair<std::string, std::string>> environment = {};
};

struct Result {
    int status = -1;
    std::string errors;  // standard error
};

// A paletted PNG as the headless machine writes it: one colour index a pixel.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    std::vector<uint32_t> palette;  // 0xRRGGBB by index
    // -1 outside the picture (or for a shot that could not be read), so a check fails, not crashes.
    int At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return -1;
        return pixels[static_cast<size_t>(y) * width + x];
    }
    // How many pixels of the rectangle (edges included) hold colour index `color`.
    int Count(int left, int top, int right, int bottom, int color) const;
    // Distinct colours (RGB) the pixels show.
    int ShownColors() const;
};

// A fresh temporary folder, removed when the test ends; the program runs in it.
class Folder {
  public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Runs the headless program here with the script (shots go to this folder too).
    Result Run(const std::string& script, const Options& options = {}) const;
    Shot LoadShot(const std::string& name) const;
    bool Has(const std::string& name) const;
    std::vector<uint8_t> Read(const std::string& name) const;
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    // Names of the files here that end with `suffix`.
    std::vector<std::string> FilesEndingWith(const std::string& suffix) const;

  private:
    std::filesystem::path path;
};

// Reads an 8-bit paletted PNG; an empty shot when the file is missing or of another kind.
Shot ReadPalettedPng(const std::filesystem::path& file);

}  // namespace scenario
