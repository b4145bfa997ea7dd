#pragma once
// A child process started with its own arguments and environment, its standard output read
// here with deadlines. Header-only and free of the test framework, so that benchmarks, which are
// built without the tests, can use it too.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Testing {

/// This process's environment with `set` ("NAME=value") in place of any variable of those names
/// and without the variables named in `drop`.
inline std::vector<std::string> Environment(const std::vector<std::string>& set,
                                            const std::vector<std::string>& drop = {}) {
  std::vector<std::string> prefixes;
  for (const std::string& name : drop) prefixes.push_back(name + "=");
  for (const std::string& entry : set) prefixes.push_back(entry.substr(0, entry.find('=') + 1));
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (std::none_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return entry.rfind(p, 0) == 0; })) {
      env.push_back(entry);
    }
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

/// A child process whose standard output is read here; it is ended when this goes away, and the
/// kernel ends it should this process die first, so no failure path leaves one running.
class ChildProcess {
 public:
  using Clock = std::chrono::steady_clock;

  ChildProcess() = default;
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Starts `args` with `env`, its errors written to `errorFile`.
  bool Start(std::vector<std::string> args, std::vector<std::string> env, const std::string& errorFile) {
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
      close(fds[0]);
      close(fds[1]);
      return false;
    }
    if (pid_ == 0) {
      // Only calls that are safe between fork and exec.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(127);
      dup2(fds[1], STDOUT_FILENO);
      const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (err >= 0) dup2(err, STDERR_FILENO);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
    fcntl(out_, F_SETFL, O_NONBLOCK);
    return true;
  }

  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }

  /// The first whole output line that starts with `prefix`, read until `deadline`.
  std::optional<std::string> WaitForLine(const std::string& prefix, Clock::time_point deadline) {
    while (true) {
      for (std::size_t start = 0, end; (end = output_.find('\n', start)) != std::string::npos; start = end + 1) {
        if (output_.compare(start, prefix.size(), prefix) == 0) return output_.substr(start, end - start);
      }
      if (!Read(deadline)) return std::nullopt;
    }
  }

  /// The whole output, read until it closes or `deadline`.
  std::string ReadAll(Clock::time_point deadline) {
    while (Read(deadline)) {
    }
    return output_;
  }

  /// Reads output until `deadline`, however much comes.
  void Drain(Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      if (!Read(deadline)) std::this_thread::sleep_until(deadline);
    }
  }

  void Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
  }

  /// The wait status once the process ended, with its resource use in `usage` when given, or
  /// none when it still runs at `deadline`.
  std::optional<int> Wait(Clock::time_point deadline, rusage* usage = nullptr) {
    while (pid_ > 0) {
      int status = 0;
      const pid_t done = wait4(pid_, &status, WNOHANG, usage);
      if (done == pid_ || (done < 0 && errno != EINTR)) {
        pid_ = -1;
        // What it wrote just before it ended may still be in the pipe; bounded, since a process
        // it left behind may hold the pipe open.
        ReadAll(Clock::now() + std::chrono::seconds(1));
        return status;
      }
      if (Clock::now() >= deadline) return std::nullopt;
      // Keeps its output flowing so that it never blocks on a full pipe.
      Read(Clock::now() + std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

  /// Asks the process to end, then ends it.
  void Stop() {
    if (pid_ > 0) {
      Signal(SIGTERM);
      if (!Wait(Clock::now() + std::chrono::seconds(3))) {
        Signal(SIGKILL);
        Wait(Clock::now() + std::chrono::seconds(10));
      }
    }
    if (out_ >= 0) close(out_);
    out_ = -1;
  }

 private:
  // False once the output closed or the deadline passed.
  bool Read(Clock::time_point deadline) {
    if (out_ < 0) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return Clock::now() < deadline;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n > 0) {
      output_.append(buffer, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    close(out_);
    out_ = -1;
    return false;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

}  // namespace Testing
