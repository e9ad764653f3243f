/*
 * Helpers for end-to-end tests that run real programs as children. Spawn forks and execs with
 * stdin from /dev/null and the chosen stdout and stderr. ChildProcess keeps a long-running program
 * whose stdout pipe is read line by line under a deadline. RunProgram runs one to its end and
 * collects both streams, the status and the wall time. FreeLoopbackPort and TempDir give a test a
 * port and a scratch directory.
 */
#include "child_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orteva {
namespace {

std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    // The pointers borrow the strings' storage, so argv must outlive the result; execv needs the
    // closing null.
    for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

std::string ReadAll(int fd) {
    std::string s;
    char buffer[4096];
    ssize_t r;
    while ((r = read(fd, buffer, sizeof buffer)) > 0) s.append(buffer, r);
    return s;
}

// Starts the program with stdin from /dev/null and the given stdout and stderr (-1: keep).
pid_t Spawn(const std::vector<std::string>& argv, int out, int err) {
    const pid_t pid = fork();
    // The parent gets the child's PID back, or -1 when fork fails; only the child goes on.
    if (pid != 0) return pid;
    if (out >= 0) dup2(out, STDOUT_FILENO);
    if (err >= 0) dup2(err, STDERR_FILENO);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, STDIN_FILENO);
    auto args = ArgvOf(argv);
    // execv takes args[0] as a path with no PATH search; when it fails the child exits with 127.
    execv(args[0], args.data());
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int out[2];
    if (pipe(out) != 0) return;
    // The read end is close-on-exec so later children do not inherit it.
    fcntl(out[0], F_SETFD, FD_CLOEXEC);
    pid_ = Spawn(argv, out[1], -1);
    // Closing the parent's write end lets the pipe report end of file once the child closes its
    // copy.
    close(out[1]);
    stdout_ = out[0];
}

ChildProcess::~ChildProcess() {
    Stop();
    if (stdout_ >= 0) close(stdout_);
}

std::string ChildProcess::ReadLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Bytes past the first newline stay in buffered_ for the next call.
    while (buffered_.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd p{stdout_, POLLIN, 0};
        // The time left is recomputed each pass, so many partial reads share one deadline.
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return "";
        char buffer[256];
        const ssize_t r = read(stdout_, buffer, sizeof buffer);
        // End of file or a read error also gives an empty line.
        if (r <= 0) return "";
        buffered_.append(buffer, r);
    }
    const auto end = buffered_.find('\n');
    std::string line = buffered_.substr(0, end);
    buffered_.erase(0, end + 1);
    return line;
}

int ChildProcess::Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    // waitpid reaps the child; setting pid_ to -1 makes a second Stop return -1 at once.
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

RunResult RunProgram(const std::vector<std::string>& argv) {
    RunResult result;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return result;
    const auto start = std::chrono::steady_clock::now();
    fcntl(out[0], F_SETFD, FD_CLOEXEC);
    fcntl(err[0], F_SETFD, FD_CLOEXEC);
    const pid_t pid = Spawn(argv, out[1], err[1]);
    close(out[1]);
    close(err[1]);
    // Both pipes are small; read stderr after stdout is closed (the program exits).
    result.out = ReadAll(out[0]);
    result.err = ReadAll(err[0]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
    // A program ended by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t size = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    close(fd);
    return ntohs(a.sin_port);
}

TempDir::TempDir() {
    char pattern[] = "/tmp/orteva-test-XXXXXX";
    // mkdtemp replaces the X's with a unique suffix and creates the directory.
    path_ = mkdtemp(pattern);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // Streaming the whole buffer returns binary bytes unchanged.
    s << in.rdbuf();
    return s.str();
}

}  // namespace orteva
