#pragma once
// One case of this same test program run in a process of its own: another device, say, with its
// own data folder and process state, against a server this process holds.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace Testing {

/// Runs `testCase` ("Suite.Case") with `set` ("NAME=value") added to this process's environment,
/// its standard error into `errorFile`; true when it ran to the end within `limit` and passed.
/// What it printed is left in `output`.
inline bool RunCaseInOwnProcess(const std::string& testCase, const std::vector<std::string>& set,
                                const std::string& errorFile, std::chrono::seconds limit, std::string& output) {
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
    output = "this test program cannot be found";
    return false;
  }
  ChildProcess child;
  if (!child.Start({self, "--gtest_filter=" + testCase}, Environment(set), errorFile)) {
    output = "the case could not be started";
    return false;
  }
  const std::optional<int> status = child.Wait(ChildProcess::Clock::now() + limit);
  output = child.output();
  if (!status) child.Stop();
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

}  // namespace Testing
