// A store that stops taking writes in the middle of play: a file-size limit (a full disk, in a child
// process) and another program holding the store's write lock. The economy goes on, each failed
// attempt is one error line, the player sees the notice, and the first save once the store takes
// writes again holds everything earned meanwhile.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/Times/TimesTemplates.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::UserData::UserDataManager;
using Json = nlohmann::json;

constexpr const char* kFailedLine = "Saving the progress failed";
constexpr const char* kRecoveredLine = "Saving the progress works again";

class StoreFailureTest : public Testing::LaunchedGame {
 protected:
  std::vector<std::string> Lines(Engine::LogType type, const std::string& start) {
    std::vector<std::string> found;
    for (const Testing::LogEntry& entry : log_.OfType(type)) {
      if (entry.message.rfind(start, 0) == 0) found.push_back(entry.message);
    }
    return found;
  }

  static Engine::GameObject* Notice() {
    P::Times::TimesMain* times = P::Shell::PQ::Times();
    return times != nullptr ? times->saveNotice.Get() : nullptr;
  }

  static bool NoticeShown() {
    const Engine::GameObject* notice = Notice();
    return notice != nullptr && notice->activeInHierarchy();
  }

  static std::string NoticeText() {
    const Engine::GameObject* notice = Notice();
    const Engine::Text* text = notice != nullptr ? notice->GetComponentInChildren<Engine::Text>() : nullptr;
    return text != nullptr ? text->text() : "";
  }

  static Json StoredProgress() { return Json::parse(Engine::PlayerPrefs::GetString("_UserData_", "{}")); }

  // The launched game with its first room rented, so that money grows every cycle.
  void StartEarning() {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(RentFirstRoom());
    player().Wait(6.0);  // a periodic save has written the rented room
    log_.Clear();
  }

  // The failed attempts while the store refuses writes for 60 s of play: the delays double from
  // 5 s, so attempts run at 0, 5, 15 and 35 s. Then the store takes writes again.
  // Returns the longest frame in wall-clock seconds.
  double CheckPlayDuringOutage(const std::function<void()>& restore) {
    const double moneyBefore = UserDataManager::data.money;
    double slowest = 0;
    player().SetFrameSeconds(0.1);
    const Engine::Vector3 street = Engine::Camera::main()->WorldToScreenPoint({1.925f, 2.0f, 0.0f});
    for (int frame = 0; frame < 600; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      // The player collects the rent now and then, as the once-per-second tick fills the bar.
      if (frame % 50 == 49) {
        player().TapScreen({street.x, street.y});
      } else {
        player().Frames(1);
      }
      slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const std::vector<std::string> failed = Lines(Engine::LogType::Error, kFailedLine);
    EXPECT_EQ(failed.size(), 4u);
    const char* delays[] = {"in 5 s", "in 10 s", "in 20 s", "in 40 s"};
    for (std::size_t i = 0; i < failed.size(); ++i) {
      EXPECT_NE(failed[i].find(delays[i]), std::string::npos) << failed[i];
    }
    EXPECT_TRUE(log_.OfType(Engine::LogType::Exception).empty()) << "an exception brings up the error popup";
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), "Progres belum tersimpan. Mencoba lagi...");
    const double moneyAtEnd = UserDataManager::data.money;
    EXPECT_GT(moneyAtEnd, moneyBefore) << "the rent kept coming while nothing could be saved";

    restore();
    // The next attempt is due 40 s after the last failure.
    EXPECT_TRUE(player().WaitUntil([this] { return !Lines(Engine::LogType::Log, kRecoveredLine).empty(); }, 30.0));
    EXPECT_EQ(Lines(Engine::LogType::Error, kFailedLine).size(), 4u);
    player().Frames(1);
    EXPECT_FALSE(NoticeShown());
    const Json stored = StoredProgress();
    EXPECT_GE(stored["money"].get<double>(), moneyAtEnd);
    EXPECT_TRUE(stored["buildings"][0]["rooms"][0]["isFilled"].get<bool>());
    return slowest;
  }
};

// Runs `body` in a forked copy of this test process; the copy's failures make its exit code.
void ExpectCleanChild(const std::function<void()>& body, std::chrono::seconds deadline) {
  Engine::PlayerPrefs::Close();  // no SQLite handle may cross the fork
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  const auto end = std::chrono::steady_clock::now() + deadline;
  int status = 0;
  pid_t done = 0;
  while ((done = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end) {
    usleep(20000);
  }
  if (done == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the game in the child process did not finish in time";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are printed above";
}

TEST_F(StoreFailureTest, AFileSizeLimitInPlayKeepsTheEconomyRunningAndTheSaveAfterItLosesNothing) {
  ExpectCleanChild(
      [this] {
        StartEarning();
        if (HasFailure()) return;
        // The kernel refuses any write that would grow a file; without the signal the write fails.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit original = limit;
        limit.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        CheckPlayDuringOutage([&] { ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &original), 0); });
      },
      std::chrono::seconds(240));
}

TEST_F(StoreFailureTest, AnotherProgramHoldingTheWriteLockNeitherFreezesFramesNorLosesProgress) {
  StartEarning();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((Engine::DataFolder::Path() + "/prefs.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  bool released = false;
  const double slowest = CheckPlayDuringOutage([&] {
    EXPECT_NE(Lines(Engine::LogType::Error, kFailedLine).at(0).find("locked"), std::string::npos);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    released = true;
  });
  if (!released) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // A save that waited out the lock froze its frame for seconds.
  EXPECT_LT(slowest, 0.1);
}

}  // namespace
