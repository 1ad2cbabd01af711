// Xvfb servers and child processes for the tests and tools that run the real window.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace support {

// A child process running `start` (which execs); ended when this goes if it still runs.
class Child {
  public:
    explicit Child(const std::function<void()>& start);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    pid_t Pid() const { return pid; }
    // The exit status, or -1 when it has not ended within the time.
    int WaitFor(std::chrono::milliseconds limit);
    // SIGTERM, and SIGKILL when that has not ended it within 3 s.
    void Stop();

  private:
    pid_t pid = -1;
    bool exited = false;
    int exitStatus = -1;
};

// True when the program is on the PATH.
bool OnPath(const std::string& program);

// An Xvfb server of its own, on a display number it picks itself; Name() is empty when it did
// not start. It never resets, so a test's clients may come and go.
class VirtualDisplay {
  public:
    enum class Errors { Shown, Hidden };
    // `withoutExtension`: an extension the server leaves out ("MIT-SHM"), or empty.
    explicit VirtualDisplay(const std::string& screen = "800x600x24", Errors errors = Errors::Shown,
                            const std::string& withoutExtension = "");
    const std::string& Name() const { return name; }
    // Runs a shell command on this display; its standard output.
    std::string Run(const std::string& command) const;
    // Ends the server, as when the X server of a session goes away.
    void Stop() { server.reset(); }

  private:
    std::unique_ptr<Child> server;
    std::string name;
};

}  // namespace support
