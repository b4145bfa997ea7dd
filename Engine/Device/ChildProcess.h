#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Programs started straight through exec, never through a shell: arguments reach the program
/// as they are, whatever characters they hold.
class ChildProcess {
 public:
  /// Starts the executable at the absolute `path` with `arguments` (argv[1] on), standard input
  /// from /dev/null and the caller's environment. Nothing, with `error` set, when it cannot.
  static std::optional<pid_t> Spawn(const std::string& path, const std::vector<std::string>& arguments,
                                    std::string& error);
  /// The exit code of a finished child (128 + signal number when a signal ended it), collected
  /// without blocking; nothing while it runs.
  static std::optional<int> TryReap(pid_t process);
  /// Waits up to `timeout` for the child to finish; its exit code, or nothing on time-out.
  static std::optional<int> Wait(pid_t process, std::chrono::milliseconds timeout);
};

}  // namespace Engine
