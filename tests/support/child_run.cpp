// Running a program to its end with fork and exec.
#include "support/child_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace support {

// Forks and does all the set-up in the child, so the test's own folder, environment and streams
// stay as they were. Set-up failures come back as the ordinary statuses 120, 121 and 122, while -1
// means that the fork or wait failed or a signal ended the child.
int RunToEnd(const ChildRun& run) {
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(run.folder.c_str()) != 0) _exit(120);
        for (const auto& [name, value] : run.environment) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        if (!freopen("/dev/null", "r", stdin) || !freopen(run.errorFile.c_str(), "w", stderr))
            _exit(121);
        std::vector<char*> raw;
        for (const std::string& a : run.argv) raw.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null.
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(122);
    }
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        return WEXITSTATUS(status);
    return -1;
}

std::filesystem::path NewTemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    // mkdtemp writes the chosen characters into the pattern itself, which then holds the real
    // name.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

}  // namespace support
