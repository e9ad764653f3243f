#pragma once
// Programs started by the end-to-end tests: started with a readiness line on stdout,
// stopped by their own PID, never by name and never after a blind sleep.

#include <string>
#include <vector>

namespace orteva {

class ChildProcess {
  public:
    // Starts the program; stdout is a pipe, stderr goes to a file.
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();  // SIGTERM, then waits
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The first line the program prints (its readiness line); empty after the timeout.
    std::string ReadLine(int timeoutMs = 10000);
    int Pid() const { return pid_; }
    // Stops the program and returns its exit status (-1 when killed by a signal).
    int Stop();

  private:
    int pid_ = -1;
    int stdout_ = -1;
    std::string buffered_;
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
    long long milliseconds = 0;
};

// Runs a program to its end with stdin from /dev/null and collects its output.
RunResult RunProgram(const std::vector<std::string>& argv);

// A TCP port on 127.0.0.1 that was free a moment ago.
int FreeLoopbackPort();

// A fresh temporary directory, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string ReadFileBytes(const std::string& path);

}  // namespace orteva
