// Writes the Debian changelog of the package from the project's change notes (NEWS.md).
//
// usage: changelog_gen NEWS.md PACKAGE "NAME <ADDRESS>" OUT
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns the release notes into a Debian changelog, one stanza for each release in the order of the
// notes. ReadNotes collects the releases with their items, and main then checks each one, has
// TrailerDate convert its date and WriteItem wrap its items. The text is gathered in memory and
// the output file is opened only after all releases have passed, so a bad release leaves an
// existing file as it was.
constexpr std::size_t kLineWidth = 79;
constexpr std::string_view kReleaseHeading = "## ";
constexpr std::string_view kItemStart = "- ";
constexpr std::string_view kItemContinued = "  ";

struct Release {
    std::string version, date;  // date as YYYY-MM-DD
    std::vector<std::string> items;
};

// "## 0.55, 2026-12-24" and the list below it, release by release.
bool ReadNotes(std::istream& in, std::vector<Release>& releases) {
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with(kReleaseHeading)) {
            const std::string heading = line.substr(kReleaseHeading.size());
            const std::size_t comma = heading.find(", ");
            // One heading without ", " fails the whole read. The date after it is taken as it
            // stands; main has TrailerDate check it later.
            if (comma == std::string::npos) return false;
            releases.push_back({heading.substr(0, comma), heading.substr(comma + 2), {}});
        } else if (!releases.empty() && line.starts_with(kItemStart)) {
            releases.back().items.push_back(line.substr(kItemStart.size()));
        } else if (!releases.empty() && !releases.back().items.empty() &&
                   line.starts_with(kItemContinued)) {
            // A wrapped item becomes one line again, joined by a single space. Lines that fit none
            // of the three forms are skipped, as is everything before the first heading.
            releases.back().items.back() += " " + line.substr(kItemContinued.size());
        }
    }
    return !releases.empty();
}

// The date as the changelog's trailer writes it: "Thu, 24 Dec 2026 00:00:00 +0000".
bool TrailerDate(const std::string& isoDate, std::string& out) {
    int year = 0;
    unsigned month = 0, day = 0;
    if (std::sscanf(isoDate.c_str(), "%4d-%2u-%2u", &year, &month, &day) != 3) return false;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    // Refuses dates that do not exist, such as 2026-02-30, and so also keeps month - 1 inside
    // kMonths.
    if (!date.ok()) return false;
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02u %s %04d 00:00:00 +0000", kDays[weekday.c_encoding()],
                  day, kMonths[month - 1], year);
    out = text;
    return true;
}

// "  * " and the item's words wrapped to the line width, further lines indented under them.
void WriteItem(std::ostream& out, const std::string& item) {
    std::istringstream words(item);
    std::string line = "  *", word;
    while (words >> word) {
        // Without a word the line is 3 characters long, with one at least 5, so a word too long
        // for the width still goes on the current line instead of leaving an empty one. A line of
        // 70 takes a word of 8, which makes 79; a word of 9 starts a new line.
        if (line.size() > 4 && line.size() + 1 + word.size() > kLineWidth) {
            out << line << "\n";
            line = "   ";
        }
        line += " " + word;
    }
    out << line << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s NEWS.md PACKAGE \"NAME <ADDRESS>\" OUT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<Release> releases;
    if (!in || !ReadNotes(in, releases)) {
        std::fprintf(stderr, "%s: no release headings \"## VERSION, YYYY-MM-DD\"\n", argv[1]);
        return 1;
    }
    std::ostringstream changelog;
    for (std::size_t i = 0; i < releases.size(); ++i) {
        const Release& release = releases[i];
        std::string date;
        if (release.items.empty() || !TrailerDate(release.date, date)) {
            std::fprintf(stderr, "%s: release %s needs a date YYYY-MM-DD and a list of changes\n",
                         argv[1], release.version.c_str());
            return 1;
        }
        if (i > 0) changelog << "\n";
        changelog << argv[2] << " (" << release.version << ") unstable; urgency=medium\n\n";
        for (const std::string& item : release.items) WriteItem(changelog, item);
        // The changelog format wants exactly two spaces between the address and the date.
        changelog << "\n -- " << argv[3] << "  " << date << "\n";
    }
    // Binary mode keeps the line ends as "\n" on every platform.
    std::ofstream out(argv[4], std::ios::binary);
    out << changelog.str();
    return out.good() ? 0 : 1;
}
