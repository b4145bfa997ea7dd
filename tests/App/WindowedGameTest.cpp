// The game executable in a real window on a private virtual X display: a new player clicks the
// first room's unlock button with a real pointer, the game is asked to quit as a desktop would ask
// it, ends cleanly, and the progress it wrote on the way out has the room bought.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/VornProgress.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool Executable(const std::string& name) {
  std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin");
  for (std::string dir; std::getline(path, dir, ':');) {
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// This process's environment with `set` ("NAME=value") in place of any variable of those names
// and without the variables named in `drop`.
std::vector<std::string> Environment(const std::vector<std::string>& set, const std::vector<std::string>& drop = {}) {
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

// A child process whose standard output is read here; it is ended when this goes away, and the
// kernel ends it should the test process die first, so no failure path leaves one running.
class Child {
 public:
  Child() = default;
  ~Child() { Stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  /// Starts `args` with `env`, its errors written to `errorFile`.
  bool Start(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& errorFile) {
    std::vector<std::string> argStore = args, envStore = env;
    std::vector<char*> argv, envp;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : envStore) envp.push_back(e.data());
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
  std::optional<std::string> WaitForLine(const std::string& prefix, SteadyClock::time_point deadline) {
    while (true) {
      for (std::size_t start = 0, end; (end = output_.find('\n', start)) != std::string::npos; start = end + 1) {
        if (output_.compare(start, prefix.size(), prefix) == 0) return output_.substr(start, end - start);
      }
      if (!Read(deadline)) return std::nullopt;
    }
  }

  /// The whole output, read until it closes or `deadline`.
  std::string ReadAll(SteadyClock::time_point deadline) {
    while (Read(deadline)) {
    }
    return output_;
  }

  void Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
  }

  /// The wait status once the process ended, or none when it still runs at `deadline`.
  std::optional<int> Wait(SteadyClock::time_point deadline) {
    while (pid_ > 0) {
      int status = 0;
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_ || (done < 0 && errno != EINTR)) {
        pid_ = -1;
        return status;
      }
      if (SteadyClock::now() >= deadline) return std::nullopt;
      // Keeps its output flowing so that it never blocks on a full pipe.
      Read(SteadyClock::now() + 20ms);
    }
    return std::nullopt;
  }

  /// Asks the process to end, then ends it.
  void Stop() {
    if (pid_ > 0) {
      Signal(SIGTERM);
      if (!Wait(SteadyClock::now() + 3s)) {
        Signal(SIGKILL);
        Wait(SteadyClock::now() + 10s);
      }
    }
    if (out_ >= 0) close(out_);
    out_ = -1;
  }

 private:
  // False once the output closed or the deadline passed.
  bool Read(SteadyClock::time_point deadline) {
    if (out_ < 0) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return SteadyClock::now() < deadline;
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

// Runs a short command to its end; its output, or none when it failed or overran `timeout`.
std::optional<std::string> RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& env,
                               const std::string& errorFile, std::chrono::milliseconds timeout = 10s) {
  Child child;
  if (!child.Start(args, env, errorFile)) return std::nullopt;
  const auto deadline = SteadyClock::now() + timeout;
  std::string out = child.ReadAll(deadline);
  const std::optional<int> status = child.Wait(deadline);
  if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return std::nullopt;
  return out;
}

std::string Tail(const std::string& path, std::size_t chars = 3000) {
  std::error_code ignored;
  const auto size = std::filesystem::file_size(path, ignored);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return {};
  std::string text(static_cast<std::size_t>(ignored ? 0 : size), '\0');
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  return text.size() > chars ? text.substr(text.size() - chars) : text;
}

class WindowedGameTest : public Testing::EngineFixture {
 protected:
  // Where a new game shows room 0's unlock button in a window of the default size, in window
  // pixels from the top-left: the game scene built here, headless, at that size.
  std::optional<Engine::Vector2> UnlockButtonInWindow() {
    Engine::ScriptedPlayer player(runtime(), backend_, clock_);
    Engine::Screen::SetSize(kWidth, kHeight);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    if (!player.WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 10.0)) return std::nullopt;
    player.Wait(1.0);  // the room page and its entries settle
    P::Room::RoomMain* room = PQ::Vorn::Main()->GetRoom(0, 0);
    if (room == nullptr || room->managerUI() == nullptr || room->progressData()->isUnlocked) return std::nullopt;
    const auto centre = Engine::UIDriver::ScreenCenter(room->managerUI()->unlockButton->gameObject());
    if (!centre) return std::nullopt;
    return Engine::Vector2{centre->x, static_cast<float>(kHeight) - centre->y};
  }

  // The progress the game saved in `folder`, or none when there is none or it cannot be read.
  static std::optional<P::UserData::VornProgress> SavedProgress(const std::string& folder) {
    Engine::PlayerPrefs::Close();
    Engine::DataFolder::SetOverride(folder);
    const std::string key(Halvex::Framework::UserData::UserDataManager::KEYWORD);
    const std::string text = Engine::PlayerPrefs::GetString(key);
    Engine::PlayerPrefs::Close();
    if (text.empty()) return std::nullopt;
    try {
      return Halvex::Framework::Parser::JSONParser::FromJSON<P::UserData::VornProgress>(text);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  Testing::TempFolder work_{"window"};
};

TEST_F(WindowedGameTest, ARealClickOnTheFirstRoomsUnlockButtonBuysItAndTheCleanQuitSavesIt) {
  if (!Executable("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: no virtual display for the window";
  ASSERT_TRUE(Executable("xdotool")) << "xdotool is needed to move and click the X pointer";

  const std::optional<Engine::Vector2> button = UnlockButtonInWindow();
  ASSERT_TRUE(button.has_value()) << "a new game shows no locked first room with an unlock button";
  ASSERT_TRUE(button->x >= 0 && button->x < kWidth && button->y >= 0 && button->y < kHeight);
  TearDown();  // nothing of the game runs in this process from here on

  // A screen larger than the window, so the whole window lies on it.
  Child display;
  const std::string displayLog = work_.File("xvfb.log");
  ASSERT_TRUE(display.Start({"/usr/bin/env", "Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten",
                             "tcp", "-noreset"},
                            Environment({}), displayLog));
  const std::optional<std::string> number = display.WaitForLine("", SteadyClock::now() + 10s);
  ASSERT_TRUE(number.has_value() && !number->empty()) << "Xvfb told no display number:\n" << Tail(displayLog);
  const std::string displayName = "DISPLAY=:" + *number;
  const std::vector<std::string> xEnv = Environment({displayName});

  const std::string dataDir = work_.File("data");
  const std::string gameLog = work_.File("game.log");
  // The display and desktop-bus libraries behind the window keep a few allocations to the end of
  // the process, some in libraries already unloaded then, so no suppression can name them; the
  // game's own leaks are caught by the tests that run it in process.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string asan = std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0";
  Child game;
  ASSERT_TRUE(game.Start({PYREL_GAME_EXE},
                         Environment({displayName, "PYREL_DATA_DIR=" + dataDir, asan}, {"SDL_VIDEODRIVER"}), gameLog));
  ASSERT_TRUE(game.WaitForLine("interactive after", SteadyClock::now() + 35s).has_value())
      << "the game in the window never took input\n"
      << game.output() << Tail(gameLog);

  std::string window;
  for (const auto deadline = SteadyClock::now() + 10s; window.empty() && SteadyClock::now() < deadline;) {
    const auto found = RunToEnd({"/usr/bin/env", "xdotool", "search", "--pid", std::to_string(game.pid())}, xEnv,
                                work_.File("xdotool.log"));
    if (found && !found->empty()) window = found->substr(0, found->find('\n'));
    if (window.empty()) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(window.empty()) << "no window of the game on the display\n" << Tail(work_.File("xdotool.log"));

  // The room page settles as it did above before the pointer goes down.
  ASSERT_FALSE(game.Wait(SteadyClock::now() + 1s).has_value()) << "the game ended by itself\n" << Tail(gameLog);
  const std::string x = std::to_string(static_cast<int>(std::lround(button->x)));
  const std::string y = std::to_string(static_cast<int>(std::lround(button->y)));
  ASSERT_TRUE(RunToEnd({"/usr/bin/env", "xdotool", "mousemove", "--window", window, x, y, "click", "1"}, xEnv,
                       work_.File("xdotool.log")))
      << Tail(work_.File("xdotool.log"));
  ASSERT_FALSE(game.Wait(SteadyClock::now() + 1s).has_value()) << "the game ended at the click\n" << Tail(gameLog);

  // The desktop's way of asking a program to end; the game saves its progress as it quits.
  game.Signal(SIGTERM);
  const std::optional<int> status = game.Wait(SteadyClock::now() + 15s);
  ASSERT_TRUE(status.has_value()) << "the game did not end after SIGTERM\n" << Tail(gameLog);
  ASSERT_TRUE(WIFEXITED(*status)) << "the game died of signal " << WTERMSIG(*status) << "\n" << Tail(gameLog);
  ASSERT_EQ(WEXITSTATUS(*status), 0) << game.output() << Tail(gameLog);
  EXPECT_NE(game.output().find("Pyrel stopped after"), std::string::npos) << game.output();

  const std::optional<P::UserData::VornProgress> saved = SavedProgress(dataDir);
  ASSERT_TRUE(saved.has_value()) << "no readable progress saved in " << dataDir;
  ASSERT_FALSE(saved->buildings.empty());
  ASSERT_FALSE(saved->buildings[0].rooms.empty());
  EXPECT_TRUE(saved->buildings[0].rooms[0].isUnlocked) << "the click at " << x << ", " << y << " did not buy room 0";
  EXPECT_TRUE(saved->buildings[0].rooms[0].hasUnlocked);
}

}  // namespace
