// The game executable in a real window on a private virtual X display: a new player is met by the
// first lesson (the guide's dialogue and the highlight drawn over the dimmed game), plays it with a
// real pointer up to a click on the highlighted unlock button, the game is asked to quit as a
// desktop would ask it, ends cleanly, and the progress it wrote has the room bought.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "Engine/Backend/SDL/CapturedImage.h"
#include "Engine/Backend/SDL/OffscreenCapture.h"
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
#include "Game/Tutorial/TutorialDialoguer.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialSpotlight.h"
#include "Game/UserData/VornProgress.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/ChildProcess.h"
#include "tests/Game/Scenes/LaunchedGame.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using Testing::ChildProcess;
using Testing::Environment;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

bool Executable(const std::string& name) {
  std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin");
  for (std::string dir; std::getline(path, dir, ':');) {
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Runs a short command to its end; its output, or none when it failed or overran `timeout`.
std::optional<std::string> RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& env,
                               const std::string& errorFile, std::chrono::milliseconds timeout = 10s) {
  ChildProcess child;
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

class WindowedGameTest : public Testing::LaunchedGame {
 protected:
  // Where a new player taps through the first lesson in a window of the default size, in window
  // pixels from the top-left: the same launch played here, headless, at that size. On the way it
  // checks that the lesson draws its dialogue and its highlight.
  std::vector<Engine::Vector2> FirstLessonInWindow() {
    if (!Launch(kWindowWidth, kWindowHeight)) return {};
    P::Tutorial::TutorialMain* lesson = PQ::Tutorial::Main();
    if (lesson == nullptr || !lesson->onProgress || lesson->index() != P::Tutorial::TutorialMarker::FirstUnlock) return {};
    player().WaitUntil([lesson] { return lesson->dialoguer->isWaitingForTap(); }, 5.0);
    EXPECT_TRUE(Drawn(lesson->dialoguer->bubbleRect->gameObject())) << "the guide's speech bubble is not drawn";
    while (lesson->onProgress && lesson->index() == P::Tutorial::TutorialMarker::FirstUnlock && !Highlight()) {
      const std::size_t before = lessonTapPoints_.size();
      PlayUntilHighlight(*lesson);
      if (lessonTapPoints_.size() == before) break;
    }
    if (const P::Tutorial::TutorialSpotlight* spotlight = PQ::Tutorial::Spotlight(); spotlight != nullptr && spotlight->LastCopy()) {
      EXPECT_TRUE(Drawn(*spotlight->LastCopy())) << "the highlight is not drawn";
    }
    if (!PlayLesson() || !Room0().progressData()->isUnlocked) return {};
    std::vector<Engine::Vector2> clicks;
    for (const Engine::Vector2 tap : lessonTapPoints_) clicks.push_back({tap.x, static_cast<float>(kWindowHeight) - tap.y});
    return clicks;
  }

  // Taps through the lesson's lines until it shows a highlight.
  void PlayUntilHighlight(P::Tutorial::TutorialMain& lesson) {
    for (int frame = 0; frame < 600 && !Highlight(); ++frame) {
      if (lesson.dialoguer->isWaitingForTap()) {
        lessonTapPoints_.push_back(Engine::ScriptedPlayer::ScreenCentre());
        player().TapScreen(Engine::ScriptedPlayer::ScreenCentre());
        return;
      }
      player().Frames(1);
    }
  }

  // The object is what is drawn at its centre: hidden for one capture, that point changes.
  static bool Drawn(Engine::GameObject& object) {
    const std::optional<Engine::Vector2> centre = Engine::UIDriver::ScreenCenter(object);
    if (!centre) return false;
    Engine::OffscreenCapture capture;
    const Engine::CapturedImage shown = capture.Capture(kWindowWidth, kWindowHeight);
    object.SetActive(false);
    const Engine::CapturedImage hidden = capture.Capture(kWindowWidth, kWindowHeight);
    object.SetActive(true);
    return !shown.empty() && shown.PixelAtScreen(centre->x, centre->y) != hidden.PixelAtScreen(centre->x, centre->y);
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

TEST_F(WindowedGameTest, ANewPlayerPlaysTheFirstLessonWithARealPointerAndItsClickOnTheHighlightBuysTheRoom) {
  if (!Executable("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: no virtual display for the window";
  ASSERT_TRUE(Executable("xdotool")) << "xdotool is needed to move and click the X pointer";

  const std::vector<Engine::Vector2> clicks = FirstLessonInWindow();
  ASSERT_FALSE(clicks.empty()) << "a new game shows no first lesson that leads to buying the first room";
  for (const Engine::Vector2 click : clicks) {
    ASSERT_TRUE(click.x >= 0 && click.x < kWindowWidth && click.y >= 0 && click.y < kWindowHeight);
  }
  TearDown();  // nothing of the game runs in this process from here on

  // A screen larger than the window, so the whole window lies on it.
  ChildProcess display;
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
  ChildProcess game;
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

  // Each line of the guide types itself out before the click that goes on, and each highlight
  // stands before its click, as they did above.
  for (const Engine::Vector2 click : clicks) {
    ASSERT_FALSE(game.Wait(SteadyClock::now() + 2500ms).has_value()) << "the game ended by itself\n" << Tail(gameLog);
    const std::string x = std::to_string(static_cast<int>(std::lround(click.x)));
    const std::string y = std::to_string(static_cast<int>(std::lround(click.y)));
    ASSERT_TRUE(RunToEnd({"/usr/bin/env", "xdotool", "mousemove", "--window", window, x, y, "click", "1"}, xEnv,
                         work_.File("xdotool.log")))
        << Tail(work_.File("xdotool.log"));
  }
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
  EXPECT_TRUE(saved->buildings[0].rooms[0].isUnlocked) << "the click on the highlight did not buy room 0";
  EXPECT_TRUE(saved->buildings[0].rooms[0].hasUnlocked);
}

}  // namespace
