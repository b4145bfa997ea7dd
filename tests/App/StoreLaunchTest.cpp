// The game executable launched on a data folder whose store cannot be opened: it must end by itself
// with its own exit code and a clear message on the error stream, and leave the disk as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Loading/LoaderVersionChecker.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using Testing::ChildProcess;
using Testing::Environment;
using SteadyClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Every path under `root` with its kind, mode and content: what "nothing changed" compares.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path& path = it->path();
    struct stat info {};
    lstat(path.c_str(), &info);
    std::string shown = std::to_string(info.st_mode) + ":";
    if (S_ISREG(info.st_mode)) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      shown += text.str();
    }
    entries[path.string()] = shown;
  }
  return entries;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct UnopenableCase {
  const char* name;
  /// Prepares `root`; returns the data folder to launch on.
  std::function<std::string(const fs::path& root)> prepare;
};

TEST(StoreLaunchTest, AStoreThatCannotBeOpenedEndsTheLaunchWithAMessageAndAnExitCode) {
  const std::vector<UnopenableCase> cases = {
      {"the data folder path names a file",
       [](const fs::path& root) {
         std::ofstream(root / "pyrel") << "not a folder";
         return (root / "pyrel").string();
       }},
      {"the store file is a folder",
       [](const fs::path& root) {
         fs::create_directories(root / "data" / "prefs.sqlite");
         return (root / "data").string();
       }},
      {"the data folder lies under a file",
       [](const fs::path& root) {
         std::ofstream(root / "file") << "x";
         return (root / "file" / "data").string();
       }},
  };
  for (const UnopenableCase& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TempFolder work("store-launch");
    const fs::path root = work.File("root");
    fs::create_directories(root);
    const std::string dataDir = c.prepare(root);
    const auto before = Snapshot(root);

    ChildProcess game;
    const std::string errors = work.File("stderr.txt");
    ASSERT_TRUE(game.Start({PYREL_GAME_EXE, "--headless", "--frame-step", "0.1", "--until-interactive"},
                           Environment({"PYREL_DATA_DIR=" + dataDir}), errors));
    // 30 s of game time at a tenth of a second a frame; far less on the wall clock.
    const std::optional<int> status = game.Wait(SteadyClock::now() + std::chrono::seconds(90));
    ASSERT_TRUE(status.has_value()) << "the launch hung";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), Halvex::Vadozu::Pyrel::Loading::LoaderVersionChecker::STORE_FAILURE_EXIT_CODE);
    const std::string stderrText = ReadFile(errors);
    EXPECT_NE(stderrText.find("The game cannot start: its saved data cannot be opened"), std::string::npos)
        << stderrText;
    EXPECT_EQ(stderrText.find("[Exception]"), std::string::npos) << stderrText;
    EXPECT_EQ(Snapshot(root), before);
  }
}

}  // namespace
