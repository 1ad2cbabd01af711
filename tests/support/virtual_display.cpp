// Xvfb started on a display number it picks itself, and child processes that cannot outlive a test.
#include "support/virtual_display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace support {

using namespace std::chrono_literals;

// Child owns one forked process and reaps it at the latest in its destructor; VirtualDisplay holds
// such a child running Xvfb. The server picks its display number and writes it to a pipe, and the
// constructor blocks until that line or the end of the pipe arrives. Commands then reach the
// server through DISPLAY.
Child::Child(const std::function<void()>& start) {
    pid = fork();
    if (pid == 0) {
        start();
        // Reached when start returns, as after a failed exec; without it the child would go on
        // running the test program.
        _exit(127);
    }
}

Child::~Child() {
    Stop();
}

int Child::WaitFor(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (pid > 0 && !exited) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // Once reaped, the pid may belong to another process, so this flag keeps later calls
            // from waiting for it or signalling it.
            exited = true;
            // Death by a signal reads as in a shell: SIGTERM, 15, gives 143.
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(20ms);
    }
    return exitStatus;
}

void Child::Stop() {
    if (pid <= 0 || exited) return;
    kill(pid, SIGTERM);
    if (WaitFor(3s) == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        exited = true;
    }
}

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

VirtualDisplay::VirtualDisplay(const std::string& screen, Errors errors,
                               const std::string& withoutExtension) {
    int fds[2];
    if (pipe(fds) != 0) return;
    server = std::make_unique<Child>([&] {
        close(fds[0]);
        // Returning here ends the child with 127.
        if (errors == Errors::Hidden && !freopen("/dev/null", "w", stderr)) return;
        const std::string fd = std::to_string(fds[1]);
        if (!withoutExtension.empty()) {
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                   "-nolisten", "tcp", "-noreset", "-extension", withoutExtension.c_str(),
                   static_cast<char*>(nullptr));
        }
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    });
    // The parent must drop its write end, or the read below would never see the pipe end if the
    // server dies without writing a number.
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(fds[0]);
    if (!number.empty()) name = ":" + number;
}

std::string VirtualDisplay::Run(const std::string& command) const {
    std::string output;
    if (FILE* pipe = popen(("DISPLAY=" + name + " " + command).c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

}  // namespace support
