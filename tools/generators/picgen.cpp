// Turns the pixel-art text files of src/graphics/data into the program's picture tables.
//
// usage: picgen DATA_DIR OUTPUT.cpp
//
// A file holds `size W H`, a `legend` of one character and one palette index per line (an
// optional name may follow), then `pixels` and exactly H rows of W legend characters. Lines
// starting with '#' before the pixel rows are comments. Any fault stops the build.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/builtin_data.h"
#include "graphics/pictures.h"

namespace fs = std::filesystem;

namespace {

constexpr int kShapeSide = 16;
constexpr int kShapeMaxColor = 15;

struct Art {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row by row
};

[[noreturn]] void Fail(const fs::path& file, int line, const std::string& what) {
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

Art ReadArt(const fs::path& file, int maxColor) {
    std::ifstream in(file);
    if (!in) Fail(file, 0, "cannot open");
    enum class Section { Header, Legend, Pixels } section = Section::Header;
    Art art;
    std::map<char, uint8_t> legend;
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (section != Section::Pixels) {
            if (text.empty() || text[0] == '#') continue;
            std::istringstream words(text);
            std::string word;
            words >> word;
            if (word == "size") {
                if (!(words >> art.width >> art.height) || art.width <= 0 || art.height <= 0)
                    Fail(file, lineNo, "bad size line");
            } else if (word == "legend") {
                section = Section::Legend;
            } else if (word == "pixels") {
                if (art.width == 0) Fail(file, lineNo, "pixels before size");
                section = Section::Pixels;
            } else if (section == Section::Legend && word.size() == 1) {
                int index = -1;
                if (!(words >> index) || index < 0 || index > maxColor)
                    Fail(file, lineNo, "legend index must be 0.." + std::to_string(maxColor));
                if (!legend.emplace(word[0], static_cast<uint8_t>(index)).second)
                    Fail(file, lineNo, std::string("legend character repeated: ") + word);
            } else {
                Fail(file, lineNo, "unexpected line: " + text);
            }
            continue;
        }
        if (static_cast<int>(art.pixels.size()) == art.width * art.height) {
            if (!text.empty()) Fail(file, lineNo, "more rows than the height");
            continue;
        }
        if (static_cast<int>(text.size()) != art.width)
            Fail(file, lineNo,
                 "row is " + std::to_string(text.size()) + " wide, not " +
                     std::to_string(art.width));
        for (char c : text) {
            auto it = legend.find(c);
            if (it == legend.end())
                Fail(file, lineNo, std::string("unknown legend character '") + c + "'");
            art.pixels.push_back(it->second);
        }
    }
    if (static_cast<int>(art.pixels.size()) != art.width * art.height)
        Fail(file, lineNo, "fewer rows than the height");
    return art;
}

// Files named NN_name.txt, by number; every number from `first` to `last` exactly once.
std::map<int, fs::path> NumberedFiles(const fs::path& dir, int first, int last) {
    std::map<int, fs::path> files;
    if (!fs::is_directory(dir)) Fail(dir, 0, "missing folder");
    for (const auto& entry : fs::directory_iterator(dir)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".txt") continue;
        const std::string stem = path.stem().string();
        const size_t cut = stem.find('_');
        int number = -1;
        try {
            number = std::stoi(stem.substr(0, cut));
        } catch (const std::exception&) {
            Fail(path, 0, "name must start with its number");
        }
        if (number < first || number > last) Fail(path, 0, "number out of range");
        if (!files.emplace(number, path).second) Fail(path, 0, "number used twice");
    }
    for (int n = first; n <= last; ++n)
        if (!files.count(n)) Fail(dir, 0, "missing number " + std::to_string(n));
    return files;
}

// The 4-bit band form: word band*16+column holds rows band*4..band*4+3, lowest nibble on top.
std::vector<uint8_t> ToShape(const Art& art) {
    std::vector<uint8_t> shape(kShapeBytes, 0);
    for (int band = 0; band < 4; ++band) {
        for (int column = 0; column < kShapeSide; ++column) {
            uint16_t word = 0;
            for (int k = 0; k < 4; ++k)
                word |= static_cast<uint16_t>(art.pixels[(band * 4 + k) * kShapeSide + column]
                                              << (4 * k));
            const int at = 2 * (band * kShapeSide + column);
            shape[at] = static_cast<uint8_t>(word & 0xFF);
            shape[at + 1] = static_cast<uint8_t>(word >> 8);
        }
    }
    return shape;
}

void WriteBytes(std::ostream& out, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(bytes[i]) << ",";
    }
    out << "\n";
}

std::vector<std::vector<uint8_t>> ReadShapes(const fs::path& dir, int count) {
    std::vector<std::vector<uint8_t>> shapes;
    for (const auto& [number, path] : NumberedFiles(dir, 0, count - 1)) {
        const Art art = ReadArt(path, kShapeMaxColor);
        if (art.width != kShapeSide || art.height != kShapeSide) Fail(path, 0, "must be 16 x 16");
        shapes.push_back(ToShape(art));
    }
    return shapes;
}

void Generate(const fs::path& dataDir, const fs::path& outFile) {
    std::ostringstream out;
    out << "// Generated by tools/generators/picgen from src/graphics/data; do not edit.\n"
        << "#include \"graphics/builtin_data.h\"\n\nnamespace {\n";
    for (const auto& [number, path] :
         NumberedFiles(dataDir / "pictures", 1, kBuiltinPictureCount)) {
        const Art art = ReadArt(path, 255);
        const PictureSize want = kPictureSizes[number - 1];
        if (art.width != want.width || art.height != want.height)
            Fail(path, 0,
                 "must be " + std::to_string(want.width) + " x " + std::to_string(want.height));
        std::vector<uint8_t> bytes{static_cast<uint8_t>(art.width),
                                   static_cast<uint8_t>(art.height)};
        bytes.insert(bytes.end(), art.pixels.begin(), art.pixels.end());
        out << "\n// " << path.filename().string() << "\nconst uint8_t kPicture" << number
            << "[] = {";
        WriteBytes(out, bytes);
        out << "};\n";
    }
    out << "\nconst uint8_t* const kPictures[] = {";
    for (int n = 1; n <= kBuiltinPictureCount; ++n)
        out << (n % 8 == 1 ? "\n    " : " ") << "kPicture" << n << ",";
    out << "\n};\n";
    const auto emitShapes = [&](const char* name, const std::vector<std::vector<uint8_t>>& shapes) {
        out << "\nconst uint8_t " << name << "[][" << kShapeBytes << "] = {\n";
        for (const auto& shape : shapes) {
            out << "    {";
            WriteBytes(out, shape);
            out << "    },\n";
        }
        out << "};\n";
    };
    emitShapes("kCursorShapes", ReadShapes(dataDir / "cursors", kBuiltinCursorCount));
    emitShapes("kIconShapes", ReadShapes(dataDir / "icons", kBuiltinIconCount));
    out << "\n}  // namespace\n\n"
        << "const uint8_t* PictureData(int number) {\n"
        << "    return number >= 1 && number <= kBuiltinPictureCount ? kPictures[number - 1] : "
           "nullptr;\n"
        << "}\n\n"
        << "const uint8_t* CursorShapeData(int id) {\n"
        << "    return id >= 0 && id < kBuiltinCursorCount ? kCursorShapes[id] : nullptr;\n"
        << "}\n\n"
        << "const uint8_t* IconShapeData(int n) {\n"
        << "    return n >= 0 && n < kBuiltinIconCount ? kIconShapes[n] : nullptr;\n"
        << "}\n";
    std::ofstream file(outFile, std::ios::binary);
    file << out.str();
    if (!file) Fail(outFile, 0, "cannot write");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picgen DATA_DIR OUTPUT.cpp\n");
        return 2;
    }
    try {
        Generate(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
