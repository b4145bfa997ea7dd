/*
 * Starts a program with posix_spawn and later collects its exit code by polling. Spawn checks the
 * path, prepares the attributes and argv, and returns a process id that the caller has to pass to
 * TryReap or Wait, since a finished child stays a zombie until it is collected. Wait is a loop
 * around TryReap. No state is kept here between calls.
 */
#include "Engine/Device/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace Engine {

namespace {

// Owns the spawn attributes and file actions for one call.
struct SpawnSetup {
  posix_spawn_file_actions_t actions{};
  posix_spawnattr_t attributes{};
  // The destroy calls are defined only for objects whose init succeeded, so each flag is set from
  // that init's result and an early return releases just what exists.
  bool haveActions = false;
  bool haveAttributes = false;
  ~SpawnSetup() {
    if (haveActions) posix_spawn_file_actions_destroy(&actions);
    if (haveAttributes) posix_spawnattr_destroy(&attributes);
  }
};

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

std::optional<pid_t> ChildProcess::Spawn(const std::string& path, const std::vector<std::string>& arguments,
                                         std::string& error) {
  // A relative path would be looked up from whatever the working folder happens to be.
  if (path.empty() || path.front() != '/') {
    error = "'" + path + "' is not an absolute path";
    return std::nullopt;
  }
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    error = "'" + path + "': " + std::strerror(errno);
    return std::nullopt;
  }
  // The regular-file test is needed because X_OK also succeeds on a folder that may be searched.
  if (!S_ISREG(info.st_mode) || access(path.c_str(), X_OK) != 0) {
    error = "'" + path + "' is not an executable file";
    return std::nullopt;
  }

  SpawnSetup setup;
  // The posix_spawn functions return the error number instead of setting errno, so `result`
  // carries a failure past the later steps to the one check below them.
  int result = posix_spawn_file_actions_init(&setup.actions);
  setup.haveActions = result == 0;
  if (result == 0) result = posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (result == 0) {
    result = posix_spawnattr_init(&setup.attributes);
    setup.haveAttributes = result == 0;
  }
  if (result == 0) {
    // The program starts with no blocked signals and default handling, whatever this
    // process ignores (a network library may ignore SIGPIPE).
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    // Without these flags the mask and the set of default signals stored above are ignored.
    result = posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  if (result != 0) {
    error = std::string("cannot prepare the start: ") + std::strerror(result);
    return std::nullopt;
  }

  std::vector<std::string> storage;
  storage.reserve(arguments.size() + 1);
  storage.push_back(path);
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(storage.size() + 1);
  // Pointers are taken only once `storage` is complete: a growing vector would move its strings
  // and leave them dangling.
  for (std::string& argument : storage) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t process = 0;
  result = posix_spawn(&process, path.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
  if (result != 0) {
    error = "cannot start '" + path + "': " + std::strerror(result);
    return std::nullopt;
  }
  return process;
}

std::optional<int> ChildProcess::TryReap(pid_t process) {
  int status = 0;
  pid_t done = 0;
  do {
    // WNOHANG makes waitpid return 0 while the child runs, which falls through to the empty
    // result.
    done = waitpid(process, &status, WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == process) return ExitCode(status);
  // ECHILD: someone else collected it; it has finished either way.
  if (done < 0) return -1;
  return std::nullopt;
}

std::optional<int> ChildProcess::Wait(pid_t process, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (std::optional<int> code = TryReap(process)) return code;
    // Tested after TryReap, so a timeout of 0 still checks the child once. On time-out the child
    // is left running.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace Engine
