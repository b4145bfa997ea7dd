// The sample scene host started headless: one debug tab per sample in the host's order, each
// with its rows; the tab that starts every package in its order; and a data folder of its own,
// so that no sample reaches the game's saved progress or cloud copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Error/ErrorManager.h"
#include "Framework/Package/News/NewsManager.h"
#include "Framework/Package/Notification/NotificationManager.h"
#include "Framework/Package/Purchasing/PurchasingManager.h"
#include "Framework/Package/RemoteData/RemoteDataManager.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Framework/Package/Time/TimeManager.h"
#include "tests/Framework/Sample/SampleHostFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Core::Example::SampleHostScene;

// Launches the whole sample host and checks it as one: which rows each tab holds, what Init All
// starts and in which order, and where the data is kept. The order of starting is read from the
// log, as the position of each package's first line after the press. The tests also cover what
// happens when a sample is started after Init All, and that the game's own folder is left as it
// was.
class SampleHostDevelopmentTest : public Testing::SampleHostFixture {};

// The panel holds the controls of every tab once the samples have registered, so the captions can
// be read without opening the tabs.
TEST_F(SampleHostDevelopmentTest, EverySampleLaysOutItsTabInTheHostsOrder) {
  LaunchHost();
  struct Case {
    std::string tab;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {"Example",
       {"Init All", "Account", "Advertisement", "Analytic", "Audio", "CloudSave", "Connectivity", "Device", "Error",
        "Localization", "News", "Notification", "Parser", "Purchasing", "Permission", "RemoteData", "Scheduler",
        "Share", "Storage", "Time", "UserData", "Utility"}},
      {"Example/Init All", {"Init"}},
      {"Example/Account",
       {"Init", "Vendor Name", "Is Logged In", "Has Logged In", "Account ID", "Login", "Logout", "Get Account Profile",
        "Get Account Picture"}},
      {"Example/Advertisement",
       {"Init", "Init Custom Banner Size", "Banner Available", "Interstitial Available", "Video Rewarded Available",
        "Reward", "Banner Position", "Show Banner", "Hide Banner", "Show Interstitial", "Show Video Rewarded",
        "Request ATT Permission"}},
      {"Example/Analytic",
       {"Init", "Launch", "Send Event", "Send User Properties", "Set Player Id", "Default Event", "Send Default Event"}},
      {"Example/CloudSave", {"Init", "State", "Health", "Cloud Preview", "Cloud Data", "Login to Facebook"}},
      {"Example/News", {"Init", "State", "Is Ready", "Show", "Hide"}},
      {"Example/Notification", {"Init", "Schedule Notification", "Clear & Reschedule", "Cancel All", "Clear All"}},
      // The item rows come only once the store has started.
      {"Example/Purchasing", {"Init IAP", "Purchasing State"}},
      {"Example/RemoteData", {"Init", "RemoteData State", "Boolean Data", "String Data", "Integer Data"}},
      {"Example/Share", {"Share Text", "Share Image", "Share Image & Text"}},
      // The operations come only once the store has been started from here.
      {"Example/Storage", {"Init"}},
      {"Example/Connectivity", {"Init", "Connectivity Status"}},
      {"Example/Device", {"Init", "Device ID", "Country ID", "Language ID", "Is Network Time"}},
      {"Example/Error", {"Init Error", "Trigger Error"}},
      {"Example/Parser", {"Set Count", "nlohmann/json", "JsonUtility"}},
      {"Example/Permission", {"Init", "Permission State", "Request Permission", "Open Settings"}},
      {"Example/Scheduler", {"Init"}},
      {"Example/Time", {"Init"}},
      {"Example/UserData", {"Level ID", "Unlock Level", "is Unlocked"}},
      {"Example/Utility", {"Visit Store"}},
  };
  // Whole lists are compared, so a row that is added, missing or moved fails the test for its tab.
  for (const Case& c : cases) EXPECT_EQ(Captions(c.tab), c.rows) << c.tab;

  // A look at the panel on the samples' tab: PYREL_SAMPLES_CAPTURE=<file>.png.
  if (const char* shot = std::getenv("PYREL_SAMPLES_CAPTURE")) {
    // Runs only when the variable is set, so an ordinary run writes no picture.
    GoTo("Example");
    StepFrame();
    // The same size as the screen that LaunchHost sets.
    Engine::OffscreenCapture().CaptureToPng(540, 960, shot);
  }
}

// One press has to start the packages in a fixed order, and a second press must not start them
// again.
TEST_F(SampleHostDevelopmentTest, InitAllStartsThePackagesInItsOrderAndLeavesCloudSaveToItsSample) {
  LaunchHost();
  GoTo("Example/Init All");
  const std::size_t from = log_.entries().size();
  Press("Example/Init All", "Init");
  // Press runs a single frame, so the lines looked for below must all be written within the press
  // and that frame.
  const std::vector<std::string> lines = LogSince(from);

  // The first line each package writes as it starts, in the order of the steps (the analytics
  // package is started by the ads package, which reports it before itself).
  const std::vector<std::string> firsts = {
      "QVR Account => Initialize Account Vendor Halvex",
      "QVR Analytic => Analytic has been initialized",
      "QVR Advertisement => Initialize Advertisement with Banner Size [0,0]",
      "QVR CloudSave => Provider _ErrorProgress_ has been registered",
      "QVR Localization => Auto Detect Device Language : EN",
      "QVR News => State changed to Initializing",
      "QVR Notification => Initializing Notification",
      "QVR CloudSave => Provider _ShareProgress_ has been registered",
      "QVR Time => Time Sync Initialized",
  };
  // Holds the position of each expected line, in the order expected; the order is right if these
  // positions only rise.
  std::vector<std::size_t> at;
  for (const std::string& line : firsts) {
    const auto found = std::find(lines.begin(), lines.end(), line);
    // Stops at a line that was not found, before its position is worked out.
    ASSERT_NE(found, lines.end()) << line;
    at.push_back(static_cast<std::size_t>(found - lines.begin()));
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));

  struct Started {
    const char* package;
    bool initialized;
  };
  // The states are taken at this point, after the first press and before any other sample is
  // started.
  const std::vector<Started> started = {
      {"Account", QVR::Account().IsInitialized()},
      {"Advertisement", QVR::Advertisement().IsInitialized()},
      {"Analytic", QVR::Analytic().IsInitialized()},
      {"Connectivity", QVR::Connectivity().IsInitialized()},
      {"Device", QVR::Device().IsInitialized()},
      {"Error", QVR::Error().IsInitialized()},
      {"News", QVR::News().IsInitialized()},
      {"Notification", QVR::Notification().IsInitialized()},
      {"Share", QVR::Share().IsInitialized()},
      {"Storage", QVR::Storage().IsInitialized()},
      {"Time", QVR::Time().IsInitialized()},
  };
  for (const Started& s : started) EXPECT_TRUE(s.initialized) << s.package;
  // Not among the steps.
  EXPECT_FALSE(QVR::RemoteData().IsInitialized());
  EXPECT_FALSE(QVR::Purchasing().IsInitialized());

  GoTo("Example/CloudSave");
  // The cloud-save lines in the list above only register providers; the package itself has not
  // been started.
  EXPECT_EQ(Shown("Example/CloudSave", "State"), "NotInitialized");

  // Every package starts once: a second press starts nothing again.
  GoTo("Example/Init All");
  const std::size_t again = log_.entries().size();
  Press("Example/Init All", "Init");
  const std::vector<std::string> second = LogSince(again);
  // The analytics line is skipped by its position, so it must remain the second entry of `firsts`.
  for (const std::string& line : firsts) {
    // The analytics package says it is initialised on every call.
    if (line == firsts[1]) continue;
    EXPECT_EQ(std::count(second.begin(), second.end(), line), 0) << line;
  }
}

// Init All starts the news package first, so the sample's own Init comes too late to make it the
// handler. The news must still arrive, only without the sample's line.
TEST_F(SampleHostDevelopmentTest, ANewsSampleStartedAfterInitAllIsNotThePackagesHandler) {
  LaunchHost();
  // The news is in the store before the package starts, and the picture it names lies under
  // "News/img/".
  Store("News/news_data.json", Bytes(R"({"items":[{"id":"1","imagePath":"promo.png","description":"Promo"}]})"));
  Store("News/img/promo.png", Bytes("PNG-promo"));
  GoTo("Example/Init All");
  Press("Example/Init All", "Init");
  GoTo("Example/News");
  Press("Example/News", "Init");
  // Shows that the news was in fact handled; without this, a missing line would prove nothing.
  ASSERT_TRUE(StepUntil([] { return QVR::News().IsReady(); }));
  StepFrames(5);
  EXPECT_FALSE(log_.Contains("OnNewsDataReceived start here"));
}

// Plants saved progress in the game's folder, lets a sample save under its own folder, then
// returns to check that the first was neither changed nor joined by a cloud copy.
TEST_F(SampleHostDevelopmentTest, TheHostKeepsItsDataApartFromTheGamesSavedProgressAndCloudCopy) {
  // Kept because the folder changes below and has to be restored for the last checks.
  const std::string gameFolder = Engine::DataFolder::Path();
  Engine::PlayerPrefs::SetString("_UserData_", "{\"money\":42}");
  Engine::PlayerPrefs::Save();

  // Must come before the launch, so that the host starts on its own folder.
  SampleHostScene::UseOwnDataFolder();
  LaunchHost();
  // The cloud-save sample saves its own document as soon as it starts.
  GoTo("Example/CloudSave");
  Press("Example/CloudSave", "Init");
  // The upload runs in the background; the folder checks mean something only once it has finished.
  ASSERT_TRUE(StepUntilLogged("QVR CloudSave => Finish Save Data to Server"));
  const std::string samplesFolder = Engine::DataFolder::Path();
  EXPECT_EQ(samplesFolder, gameFolder + "/samples");
  // The preferences follow the data folder, so the game's key is not visible from the samples'
  // side.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("_UserData_"));
  EXPECT_TRUE(std::filesystem::exists(samplesFolder + "/cloud_store"));

  // Going back makes the preferences read from the game's folder again.
  Engine::DataFolder::SetOverride(gameFolder);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_UserData_"), "{\"money\":42}");
  // The samples' folder lies inside the game's, but its store is one level down and does not count
  // here.
  EXPECT_FALSE(std::filesystem::exists(gameFolder + "/cloud_store"));
}

}  // namespace
