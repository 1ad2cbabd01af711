// Parsing of headless scripts.
#include "platform/headless/script.h"

#include <charconv>

#include "platform/cp866.h"
#include "platform/key_names.h"

namespace headless {

namespace {

// Turns script text into a list of steps, or into one error that carries its line number.
// ParseScript cuts the text into lines, trims them and hands each one that is left to ParseLine,
// which splits it into words, checks them and appends steps to the shared list. A command's
// arguments are checked before its first step is appended, so a refused line adds nothing of its
// own. The first refused line ends the parse.
constexpr int64_t kLongestWaitMs = 24LL * 60 * 60 * 1000;
// The messages in ParseLine spell out both limits, 32767 and 86400000 (24 * 60 * 60 * 1000), so a
// changed limit needs its message changed too.
constexpr int kLargestCoordinate = 32767;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// The whole word has to be the number: "12px" stops at the p and is refused, and so is "+5", since
// from_chars takes no plus sign. A value too big for 64 bits comes back as an error in ec.
std::optional<int64_t> ParseNumber(std::string_view word, int64_t largest) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size() || value < 0 || value > largest) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseButton(std::string_view word) {
    if (word == "left") return 1;
    if (word == "right") return 2;
    if (word == "middle") return 4;
    return std::nullopt;
}

// A shot may only name a file inside the shots folder.
bool IsPlainPngName(std::string_view name) {
    // Four characters or fewer leave no room for a name before the extension, so "a.png" is the
    // shortest that passes.
    if (name.size() <= 4 || name.find_first_of("/\\") != std::string_view::npos) return false;
    if (name.front() == '.') return false;
    std::string ext(name.substr(name.size() - 4));
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return ext == ".png";
}

// Parses one non-blank, non-comment line into steps; returns the reason when it is bad.
std::optional<std::string> ParseLine(std::string_view line, int number, std::vector<Step>& out) {
    // Relies on ParseScript having trimmed the line and skipped empty ones: there is at least one
    // word, so w[0] exists and w.size() - 1 below cannot wrap.
    const std::vector<std::string_view> w = SplitWords(line);
    const std::string_view cmd = w[0];
    // The returned reference points into `out` and is good only until the next push_back, so a
    // step must be filled in before another is added.
    auto step = [&](StepKind kind) -> Step& {
        out.push_back(Step{});
        out.back().kind = kind;
        out.back().line = number;
        return out.back();
    };
    auto argCount = [&](size_t lo, size_t hi) { return w.size() - 1 >= lo && w.size() - 1 <= hi; };

    if (cmd == "type") {
        // The text is cut from the line, not from the words, so blanks inside and after it are
        // typed too: "type  a" with two blanks types a blank and an a. The search finds position
        // 0, as the line starts with the command.
        size_t start = line.find("type") + 4;
        if (start < line.size()) ++start;  // the one blank after the command word
        const std::string_view text = line.substr(start);
        if (text.empty()) return "type needs the text to type";
        Step& s = step(StepKind::Keys);
        for (char c : platform::Utf8ToCp866(text)) {
            s.keys.push_back(platform::KeyCodeForChar(static_cast<uint8_t>(c)));
        }
        return std::nullopt;
    }
    if (cmd == "move" || cmd == "click") {
        const bool click = cmd == "click";
        if (!(click ? argCount(2, 3) : argCount(2, 2))) {
            return click ? "usage: click X Y [left|right|middle]" : "usage: move X Y";
        }
        const auto x = ParseNumber(w[1], kLargestCoordinate);
        const auto y = ParseNumber(w[2], kLargestCoordinate);
        if (!x || !y) return "coordinates must be whole numbers from 0 to 32767";
        int button = 1;
        if (w.size() == 4) {
            const auto b = ParseButton(w[3]);
            if (!b) return "unknown button '" + std::string(w[3]) + "' (left, right, middle)";
            button = *b;
        }
        // The move comes first, so that the pointer is in place when the button goes down.
        Step& m = step(StepKind::Move);
        m.x = static_cast<int>(*x);
        m.y = static_cast<int>(*y);
        if (click) {
            step(StepKind::Down).buttonBit = button;
            step(StepKind::Up).buttonBit = button;
        }
        return std::nullopt;
    }
    if (cmd == "down" || cmd == "up") {
        if (!argCount(1, 1)) return "usage: " + std::string(cmd) + " left|right|middle";
        const auto b = ParseButton(w[1]);
        if (!b) return "unknown button '" + std::string(w[1]) + "' (left, right, middle)";
        step(cmd == "down" ? StepKind::Down : StepKind::Up).buttonBit = *b;
        return std::nullopt;
    }
    if (cmd == "key") {
        if (!argCount(1, 1)) return "usage: key NAME or key 0xHHHH";
        const auto code = platform::KeyCodeByName(w[1]);
        if (!code) return "unknown key '" + std::string(w[1]) + "'";
        step(StepKind::Keys).keys.push_back(*code);
        return std::nullopt;
    }
    if (cmd == "alt") {
        if (!argCount(1, 1) || (w[1] != "down" && w[1] != "up")) return "usage: alt down|up";
        step(w[1] == "down" ? StepKind::AltDown : StepKind::AltUp);
        return std::nullopt;
    }
    if (cmd == "wait") {
        if (!argCount(1, 1)) return "usage: wait MS";
        const auto ms = ParseNumber(w[1], kLongestWaitMs);
        if (!ms) return "wait needs milliseconds, a whole number from 0 to 86400000";
        step(StepKind::Wait).ms = *ms;
        return std::nullopt;
    }
    if (cmd == "shot") {
        if (!argCount(1, 1)) return "usage: shot NAME.png";
        if (!IsPlainPngName(w[1])) return "shot needs a plain file name ending in .png";
        step(StepKind::Shot).name = std::string(w[1]);
        return std::nullopt;
    }
    if (cmd == "quit") {
        if (!argCount(0, 0)) return "quit takes no arguments";
        step(StepKind::Quit);
        return std::nullopt;
    }
    return "unknown command '" + std::string(cmd) + "'";
}

}  // namespace

ParseResult ParseScript(std::string_view text) {
    ParseResult result;
    int number = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // When the last line has no newline this steps past the end of the text, which ends the
        // loop.
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++number;
        // With CRLF line ends the carriage return would otherwise stick to the last word, and
        // "quit" would not be recognised.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        if (auto reason = ParseLine(line, number, result.steps)) {
            // Steps of earlier, good lines are dropped as well, so a caller never gets half a
            // script.
            result.steps.clear();
            result.error = ParseError{number, *reason};
            return result;
        }
    }
    return result;
}

}  // namespace headless
