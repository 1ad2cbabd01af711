// A virtual X display for tests that run the real window, and the child processes they start.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace scenario {

// A child process running `start` (which execs); killed if still running when this goes.
class Child {
  public:
    explicit Child(const std::function<void()>& start);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // The exit status, or -1 when it has not ended within the time.
    int WaitFor(std::chrono::milliseconds limit);

  private:
    pid_t pid = -1;
    bool exited = false;
};

// True when the programs are on the PATH.
bool OnPath(const std::string& program);

// An Xvfb server of its own; Name() is empty when it did not start.
class VirtualDisplay {
  public:
    explicit VirtualDisplay(const std::string& screen = "800x600x24");
    const std::string& Name() const { return name; }
    // Runs a shell command on this display; its standard output.
    std::string Run(const std::string& command) const;

  private:
    std::unique_ptr<Child> server;
    std::string name;
};

}  // namespace scenario
