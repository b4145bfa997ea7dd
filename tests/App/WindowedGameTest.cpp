// The game executable in a real window on a private virtual X display: a new player is met by the
// first lesson (the guide's dialogue and the highlight drawn over the dimmed game), plays it with a
// real pointer up to a click on the highlighted unlock button, the game is asked to quit as a
// desktop would ask it, ends cleanly, and the progress it wrote has the room bought; and a
// returning player renames a building with real key presses.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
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
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"
#include "Game/UI/Popop/Customization/UIPopopCustomizationMain.h"
#include "Game/UI/Popop/Main/UIPopopMainOffline.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Sdk/MobileBackend/Messaging.h"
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

  // A private virtual X display, larger than the window so the whole window lies on it; its
  // environment for the programs that use it, or none when it did not start.
  std::optional<std::vector<std::string>> StartDisplay() {
    const std::string displayLog = work_.File("xvfb.log");
    if (!display_.Start({"/usr/bin/env", "Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp",
                         "-noreset"},
                        Environment({}), displayLog)) {
      return std::nullopt;
    }
    const std::optional<std::string> number = display_.WaitForLine("", SteadyClock::now() + 10s);
    if (!number || number->empty()) {
      ADD_FAILURE() << "Xvfb told no display number:\n" << Tail(displayLog);
      return std::nullopt;
    }
    displayName_ = "DISPLAY=:" + *number;
    return Environment({displayName_});
  }

  // The game in a window on the display, on `dataDir`, once it takes input; false when it never did.
  bool StartGame(ChildProcess& game, const std::string& dataDir, const std::string& gameLog) {
    // The display and desktop-bus libraries behind the window keep a few allocations to the end of
    // the process, some in libraries already unloaded then, so no suppression can name them; the
    // game's own leaks are caught by the tests that run it in process.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string asan = std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0";
    if (!game.Start({PYREL_GAME_EXE},
                    Environment({displayName_, "PYREL_DATA_DIR=" + dataDir, asan}, {"SDL_VIDEODRIVER"}), gameLog)) {
      return false;
    }
    if (game.WaitForLine("interactive after", SteadyClock::now() + 35s)) return true;
    ADD_FAILURE() << "the game in the window never took input\n" << game.output() << Tail(gameLog);
    return false;
  }

  // The id of the game's window on the display, or empty.
  std::string FindWindow(const ChildProcess& game, const std::vector<std::string>& xEnv) {
    std::string window;
    for (const auto deadline = SteadyClock::now() + 10s; window.empty() && SteadyClock::now() < deadline;) {
      const auto found = RunToEnd({"/usr/bin/env", "xdotool", "search", "--pid", std::to_string(game.pid())}, xEnv,
                                  work_.File("xdotool.log"));
      if (found && !found->empty()) window = found->substr(0, found->find('\n'));
      if (window.empty()) std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(window.empty()) << "no window of the game on the display\n" << Tail(work_.File("xdotool.log"));
    return window;
  }

  // Moves the real pointer to `click` (window pixels from the top left) and clicks there.
  bool Click(const std::string& window, Engine::Vector2 click, const std::vector<std::string>& xEnv) {
    const std::string x = std::to_string(static_cast<int>(std::lround(click.x)));
    const std::string y = std::to_string(static_cast<int>(std::lround(click.y)));
    const bool done = RunToEnd({"/usr/bin/env", "xdotool", "mousemove", "--window", window, x, y, "click", "1"}, xEnv,
                               work_.File("xdotool.log"))
                          .has_value();
    EXPECT_TRUE(done) << Tail(work_.File("xdotool.log"));
    return done;
  }

  // Asks the game to end as the desktop does (it saves as it quits) and checks that it ended cleanly.
  static void Quit(ChildProcess& game, const std::string& gameLog) {
    game.Signal(SIGTERM);
    const std::optional<int> status = game.Wait(SteadyClock::now() + 15s);
    ASSERT_TRUE(status.has_value()) << "the game did not end after SIGTERM\n" << Tail(gameLog);
    ASSERT_TRUE(WIFEXITED(*status)) << "the game died of signal " << WTERMSIG(*status) << "\n" << Tail(gameLog);
    ASSERT_EQ(WEXITSTATUS(*status), 0) << game.output() << Tail(gameLog);
    EXPECT_NE(game.output().find("Pyrel stopped after"), std::string::npos) << game.output();
  }

  // A point on screen (from the bottom left) as a window pixel from the top left.
  static Engine::Vector2 InWindow(Engine::Vector2 screen) {
    return {screen.x, static_cast<float>(kWindowHeight) - screen.y};
  }

  ChildProcess display_;
  std::string displayName_;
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

  const std::optional<std::vector<std::string>> xEnv = StartDisplay();
  ASSERT_TRUE(xEnv.has_value());
  const std::string dataDir = work_.File("data");
  const std::string gameLog = work_.File("game.log");
  ChildProcess game;
  ASSERT_TRUE(StartGame(game, dataDir, gameLog));
  // The virtual display has no graphics card to draw with.
  EXPECT_NE(game.output().find("software renderer into its own pixels"), std::string::npos) << game.output();
  const std::string window = FindWindow(game, *xEnv);
  ASSERT_FALSE(window.empty());

  // Each line of the guide types itself out before the click that goes on, and each highlight
  // stands before its click, as they did above.
  for (const Engine::Vector2 click : clicks) {
    ASSERT_FALSE(game.Wait(SteadyClock::now() + 2500ms).has_value()) << "the game ended by itself\n" << Tail(gameLog);
    ASSERT_TRUE(Click(window, click, *xEnv));
  }
  ASSERT_FALSE(game.Wait(SteadyClock::now() + 1s).has_value()) << "the game ended at the click\n" << Tail(gameLog);
  Quit(game, gameLog);

  const std::optional<P::UserData::VornProgress> saved = SavedProgress(dataDir);
  ASSERT_TRUE(saved.has_value()) << "no readable progress saved in " << dataDir;
  ASSERT_FALSE(saved->buildings.empty());
  ASSERT_FALSE(saved->buildings[0].rooms.empty());
  EXPECT_TRUE(saved->buildings[0].rooms[0].isUnlocked) << "the click on the highlight did not buy room 0";
  EXPECT_TRUE(saved->buildings[0].rooms[0].hasUnlocked);
}

// A player who played the first lessons, and got gems from a push gift, renames the first building
// in the window: a real click on its rename control, on the name field, real key presses typing the
// name, and a click on the pay button. The next launch shows the name on the building's labels.
TEST_F(WindowedGameTest, ABuildingRenamedByRealTypingKeepsItsNameOnItsLabelsAfterARelaunch) {
  if (!Executable("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: no virtual display for the window";
  ASSERT_TRUE(Executable("xdotool")) << "xdotool is needed to move the X pointer and to type";

  // The earlier sessions, played here on the data folder the window will use; the controls are
  // found where this returning player's launch puts them. They are played at the real date, so
  // the window's game finds the player back at once, with no offline earnings to collect first.
  const auto realNow = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  clock_.ShiftUtc(realNow.count() - clock_.UtcMilliseconds());
  ASSERT_TRUE(Launch(kWindowWidth, kWindowHeight));
  ASSERT_TRUE(PlayFirstLessons());
  Sdk::MobileBackend::Messaging::DeliverMessage({"sender", std::map<std::string, std::string>{{"gem", "100"}}});
  player().Wait(0.8);
  auto* gift = Engine::FindObjectOfType<P::UI::Popop::Main::UIPopopMainPeriodic>();
  ASSERT_TRUE(gift != nullptr && gift->gameObject().activeInHierarchy()) << "the gift is not shown";
  ASSERT_TRUE(player().Press(gift->confirmButton->gameObject()));
  player().Wait(1.0);
  ASSERT_TRUE(Relaunch(kWindowWidth, kWindowHeight));
  // Earlier tests in this process may have left the trusted clock at their own date: the time
  // between them shows as offline earnings, collected as a player does.
  if (auto* offline = Engine::FindObjectOfType<P::UI::Popop::Main::UIPopopMainOffline>();
      offline != nullptr && offline->gameObject().activeInHierarchy()) {
    player().Wait(1.0);
    ASSERT_TRUE(player().Press(offline->collectButton->gameObject()));
    player().Wait(1.5);
  }
  ASSERT_FALSE(PQ::Tutorial::Main()->onProgress) << "a lesson would hold the window's screen";
  ASSERT_TRUE(PQ::UI::Popop()->IsPopupDisable()) << PQ::UI::Popop()->lastPopop.value_or("");
  const std::string before = P::UserData::UserDataManager::data.buildings[0].name;
  ASSERT_GE(P::UserData::UserDataManager::data.gem, 50.0);

  Engine::Button& renameEntry = *PQ::UI::Page::Room()->buildingManagers[0]->rename;
  const std::optional<Engine::Vector2> entryAt = Engine::UIDriver::ScreenCenter(renameEntry.gameObject());
  ASSERT_TRUE(entryAt.has_value());
  ASSERT_TRUE(player().Press(renameEntry.gameObject()));
  player().Wait(0.8);
  P::UI::Popop::Customization::UIPopopCustomizationMain* popup = PQ::UI::Customization();
  ASSERT_NE(popup, nullptr);
  const std::optional<Engine::Vector2> fieldAt = Engine::UIDriver::ScreenCenter(popup->inputName->gameObject());
  const std::optional<Engine::Vector2> payAt = Engine::UIDriver::ScreenCenter(popup->renameButton->gameObject());
  ASSERT_TRUE(fieldAt && payAt);
  const std::string dataDir = Engine::DataFolder::Path();
  TearDown();
  Engine::PlayerPrefs::Close();  // the window's game owns the store now

  const std::optional<std::vector<std::string>> xEnv = StartDisplay();
  ASSERT_TRUE(xEnv.has_value());
  const std::string gameLog = work_.File("game.log");
  ChildProcess game;
  ASSERT_TRUE(StartGame(game, dataDir, gameLog));
  const std::string window = FindWindow(game, *xEnv);
  ASSERT_FALSE(window.empty());
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(Click(window, InWindow(*entryAt), *xEnv));
  std::this_thread::sleep_for(1500ms);
  ASSERT_TRUE(Click(window, InWindow(*fieldAt), *xEnv));
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(RunToEnd({"/usr/bin/env", "xdotool", "type", "--delay", "80", "Kenanga"}, *xEnv, work_.File("xdotool.log")))
      << Tail(work_.File("xdotool.log"));
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(Click(window, InWindow(*payAt), *xEnv));
  std::this_thread::sleep_for(3s);
  ASSERT_FALSE(game.Wait(SteadyClock::now() + 100ms).has_value()) << "the game ended by itself\n" << Tail(gameLog);
  Quit(game, gameLog);

  // The next launch, here again, on what the window's game saved.
  Restart();
  ASSERT_TRUE(Launch(kWindowWidth, kWindowHeight));
  EXPECT_EQ(P::UserData::UserDataManager::data.buildings[0].name, "Kenanga") << "was " << before << "\n" << Tail(gameLog);
  EXPECT_EQ(PQ::UI::Page::Room()->buildingManagers[0]->label->text(), "Vorn Kenanga");
  EXPECT_EQ(PQ::Vorn::Main()->buildings.at(0).label->text(), "VORN KENANGA");
}

}  // namespace
