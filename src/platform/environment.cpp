// Reading the environment switches.
#include "platform/environment.h"

#include <string_view>

namespace platform {

namespace {

// Turns variables fetched through the caller's lookup into one Environment, with no access to the
// process environment here. The adapter and locale helpers interpret their values, and
// ParseEnvironment fills in the rest.
std::optional<Adapter> ParseAdapterName(const char* text) {
    if (text == nullptr) return Adapter::Vesa;
    const std::string_view name(text);
    if (name.empty() || name == "vesa") return Adapter::Vesa;
    if (name == "vga") return Adapter::Vga;
    if (name == "ega") return Adapter::Ega;
    // Matching is exact, so "VGA" in capitals also ends here.
    return std::nullopt;
}

// The variables in the order the C library gives them precedence for messages.
bool LocaleIsRussian(const EnvironmentLookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // An empty value passes the choice on, but the first non-empty one decides alone: LC_ALL=C
        // with LANG=ru_RU gives false.
        if (value == nullptr || value[0] == '\0') continue;
        const std::string_view locale(value);
        // The third character must be a separator, so "ru_RU" matches and "rue" does not; the size
        // test keeps locale[2] in range.
        return locale.starts_with("ru") &&
               (locale.size() == 2 ||
                std::string_view("_.@-").find(locale[2]) != std::string_view::npos);
    }
    return false;
}

}  // namespace

Environment ParseEnvironment(const EnvironmentLookup& lookup) {
    // These pointers are held across later lookups, so `lookup` must keep earlier results valid.
    const char* noMouse = lookup("CEREBRIX_NO_MOUSE");
    const char* dataHome = lookup("XDG_DATA_HOME");
    const char* home = lookup("HOME");
    const char* waylandDisplay = lookup("WAYLAND_DISPLAY");
    const char* runtimeDir = lookup("XDG_RUNTIME_DIR");
    return Environment{
        .adapter = ParseAdapterName(lookup("CEREBRIX_ADAPTER")),
        .noMouse = noMouse != nullptr && std::string_view(noMouse) == "1",
        .dataHome = dataHome != nullptr ? dataHome : "",
        .home = home != nullptr ? home : "",
        .videoDriverChosen = lookup("SDL_VIDEODRIVER") != nullptr,
        .waylandReachable = (waylandDisplay != nullptr && waylandDisplay[0] == '/') ||
                            (runtimeDir != nullptr && runtimeDir[0] != '\0'),
        .russianLocale = LocaleIsRussian(lookup),
    };
}

}  // namespace platform
