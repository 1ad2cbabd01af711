// Runs cerebrix-headless in a fresh folder with a script and reads back its shots and files.
#include "scenario/scenario_run.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "support/child_run.h"

namespace scenario {

namespace fs = std::filesystem;

namespace {
// A name the tests spell in UTF-8, as a path on any system (Windows' narrow form is not UTF-8).
fs::path Utf8Path(const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}
}  // namespace

// Both far edges are included, so a full 640 x 480 screen is (0, 0, 639, 479). A rectangle with
// right below left counts nothing.
int Shot::Count(int left, int top, int right, int bottom, int color) const {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (At(x, y) == color) ++n;
    return n;
}

// Counts different colours, not different indexes: two indexes with equal palette entries count
// once. Indexes beyond the palette share ~0u, which no packed 24-bit colour can equal.
int Shot::ShownColors() const {
    std::set<uint32_t> shown;
    for (uint8_t index : pixels) shown.insert(index < palette.size() ? palette[index] : ~0u);
    return static_cast<int>(shown.size());
}

// The program runs in <folder>/run; the script, its standard error and the shots stay beside it.
Folder::Folder() {
    path = support::NewTemporaryFolder("cerebrix-scenario-") / "run";
    fs::create_directory(path);
}

// Removes the parent, so the script, the error output and the shots go too. The error_code form
// keeps a failed removal from throwing out of a destructor.
Folder::~Folder() {
    std::error_code ignored;
    fs::remove_all(path.parent_path(), ignored);
}

// May be called repeatedly on one folder: the script and error file are replaced, but the
// program's files and earlier shots stay. A later run should therefore use new shot names, or an
// old picture could be taken for its own.
Result Folder::Run(const std::string& script, const Options& options) const {
    const fs::path base = path.parent_path();
    const fs::path scriptFile = base / "script.txt";
    const fs::path errorFile = base / "stderr.txt";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the child starts.
    std::ofstream(scriptFile) << script;

    std::vector<std::string> argv = {options.program.empty()
                                         ? std::string(CEREBRIX_BINARY_DIR) + "/cerebrix-headless"
                                         : options.program,
                                     "--script", scriptFile.string(), "--shots", base.string()};
    if (!options.time.empty()) {
        argv.push_back("--time");
        argv.push_back(options.time);
    }
    // Separates the runner's own options from the arguments meant for the game.
    argv.push_back("--");
    for (const std::string& a : options.args) argv.push_back(a);

    support::ChildRun run{argv, path, options.environment, errorFile};
    run.environment.insert(run.environment.begin(), {"CEREBRIX_ADAPTER", options.adapter});
    Result result;
    result.status = support::RunToEnd(run);
    std::ifstream errors(errorFile);
    result.errors.assign(std::istreambuf_iterator<char>(errors), {});
    return result;
}

// A shot that was not taken loads as an empty Shot, which is how tests see that the program had
// already quit.
Shot Folder::LoadShot(const std::string& name) const {
    return ReadPalettedPng(path.parent_path() / Utf8Path(name));
}

bool Folder::Has(const std::string& name) const {
    return fs::exists(path / Utf8Path(name));
}

// A file that cannot be opened reads as empty, the same as one without bytes; use Has to tell them
// apart.
std::vector<uint8_t> Folder::Read(const std::string& name) const {
    std::ifstream in(path / Utf8Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Folder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(path / Utf8Path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Looks at the run folder alone, not below it, and in no fixed order. Names come back in UTF-8, so
// they can be passed straight to Read.
std::vector<std::string> Folder::FilesEndingWith(const std::string& suffix) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) {
        const std::u8string utf8 = entry.path().filename().u8string();
        const std::string name(utf8.begin(), utf8.end());
        if (name.size() >= suffix.size() && name.ends_with(suffix)) names.push_back(name);
    }
    return names;
}

namespace {
struct Reader {
    const std::vector<uint8_t>* bytes;
    size_t at;
};
// libpng expects exactly n bytes or no return. png_error does not return: it jumps to the setjmp
// in ReadPalettedPng.
void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (reader->at + n > reader->bytes->size()) png_error(png, "short file");
    std::memcpy(out, reader->bytes->data() + reader->at, n);
    reader->at += n;
}
}  // namespace

// Gives an empty Shot for a file that is absent, is not a PNG, breaks off early or is not 8-bit
// paletted, so callers need only check the pixels.
Shot ReadPalettedPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Shot shot;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return shot;
    // Starts at 0 although the signature was just checked, because libpng reads those eight bytes
    // again itself.
    Reader reader{&bytes, 0};
    std::vector<png_bytep> rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        // A fresh Shot drops whatever was half read when the error struck.
        return Shot{};
    }
    png_set_read_fn(png, &reader, ReadBytes);
    png_read_info(png, info);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
        png_get_bit_depth(png, info) == 8) {
        shot.width = static_cast<int>(png_get_image_width(png, info));
        shot.height = static_cast<int>(png_get_image_height(png, info));
        shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
        rows.resize(shot.height);
        // The row pointers lead into shot.pixels, one byte to a pixel, so that vector must not be
        // resized before png_read_image is done.
        for (int y = 0; y < shot.height; ++y)
            rows[y] = shot.pixels.data() + static_cast<size_t>(y) * shot.width;
        png_read_image(png, rows.data());
        png_colorp colors = nullptr;
        int count = 0;
        // Packs each entry as 0xRRGGBB: red 255, green 128, blue 0 becomes 0xFF8000. A PNG may
        // hold fewer than 256 entries, hence the range check in ShownColors.
        if (png_get_PLTE(png, info, &colors, &count) != 0)
            for (int i = 0; i < count; ++i)
                shot.palette.push_back(static_cast<uint32_t>(
                    colors[i].red << 16 | colors[i].green << 8 | colors[i].blue));
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return shot;
}

}  // namespace scenario
