// Running a program to its end with CreateProcess: its command line quoted as the C runtime
// splits it, its environment changed in ours around the start and put back after.
#include "support/child_run.h"

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <random>

namespace support {

namespace {

// Builds one quoted command line, starts it with inheritable handles and waits for its exit code.
// UTF-8 text is turned into UTF-16 for the system calls. The child takes its environment from this
// process, so the variables are changed just before the start and restored right after, whether or
// not it succeeded. No other thread should rely on them meanwhile.
std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    // This first call only counts. The length is passed explicitly, so no terminator is included.
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

// One argument as CommandLineToArgvW and the C runtime read it back: backslashes before a
// quote doubled, quotes escaped.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    if (!line.empty()) line += L' ';
    // An empty argument must be quoted too, or it would vanish from the line.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes matter only before a quote. One backslash and a quote become 1 * 2 + 1 = 3
        // backslashes and the quote; before another character the count is unchanged.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // Trailing backslashes now stand before the closing quote, so they are doubled to keep it from
    // being escaped.
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

std::optional<std::wstring> Variable(const std::wstring& name) {
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    // The first call's size counts the terminator, the second's result does not: "abc" gives 4,
    // then 3, and the resize drops the extra character.
    value.resize(GetEnvironmentVariableW(name.c_str(), value.data(), size));
    return value;
}

void SetVariable(const std::wstring& name, const std::optional<std::wstring>& value) {
    SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr);
}

}  // namespace

int RunToEnd(const ChildRun& run) {
    std::wstring line;
    for (const std::string& a : run.argv) AppendQuoted(line, Wide(a));

    // TRUE makes the handles inheritable, which the child needs to use them as its standard
    // streams.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inherited, OPEN_EXISTING, 0, nullptr);
    const HANDLE errors =
        CreateFileW(run.errorFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = errors;

    std::vector<std::pair<std::wstring, std::optional<std::wstring>>> saved;
    for (const auto& [name, value] : run.environment) {
        const std::wstring wideName = Wide(name);
        // The old value is read before it is changed; nullopt records that the variable was unset.
        saved.emplace_back(wideName, Variable(wideName));
        SetVariable(wideName, value.empty() ? std::nullopt : std::optional(Wide(value)));
    }
    PROCESS_INFORMATION process{};
    // The null environment argument hands the child our current one, with the changes just made.
    const bool started = input != INVALID_HANDLE_VALUE && errors != INVALID_HANDLE_VALUE &&
                         CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        run.folder.c_str(), &startup, &process) != 0;
    // Backwards, so that a name listed twice ends with the value saved first, the original one.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) SetVariable(it->first, it->second);
    // The child holds its own inherited copies, so ours can go at once.
    if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
    if (errors != INVALID_HANDLE_VALUE) CloseHandle(errors);
    if (!started) return -1;

    DWORD status = 0;
    const bool ended = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(process.hProcess, &status) != 0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended ? static_cast<int>(status) : -1;
}

std::filesystem::path NewTemporaryFolder(const std::string& prefix) {
    static std::minstd_rand generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // sizeof counts the terminator: 37 - 2 = 35, the index of the last of the 36 characters.
    std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) name += kLetters[letter(generator)];
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
        // Creation fails if the name is taken, so a returned folder is new; a clash just draws
        // another name.
        if (CreateDirectoryW(folder.c_str(), nullptr) != 0) return folder;
    }
    std::abort();
}

}  // namespace support
