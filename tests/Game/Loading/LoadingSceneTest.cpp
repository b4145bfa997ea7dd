/*
 * Runs the loading scene from launch to the game scene, stepping the engine's clock and reading
 * the screen as a player would see it. The fixture registers both scenes, and each test sets the
 * remote answer, any forced update type and the state of the store before Launch. The version gate
 * then either shows a pop-up that ends the way forward or lets the loader fill the bar, load the
 * data and activate the game scene. Static flags and counters carry results across the scene
 * change, so the fixture resets them for each test.
 */
#include "Game/Loading/LoadingScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioResources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/RemoteData/RemoteDataManager.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Loading/LoaderMain.h"
#include "Game/Loading/LoaderVersionChecker.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/UserDataManager.h"
#include "Sdk/MobileBackend/RemoteConfig.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Vadozu::Pyrel::Database::DatabaseMain;
using Halvex::Vadozu::Pyrel::Loading::ForceUpdateType;
using Halvex::Vadozu::Pyrel::Loading::LoaderMain;
using Halvex::Vadozu::Pyrel::Loading::LoaderVersionChecker;
using Halvex::Vadozu::Pyrel::Loading::LoadingScene;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Sdk::MobileBackend::RemoteConfig;
using Values = std::map<std::string, std::string>;

// Must equal the buildVersion in the settings the fixture writes, since the update message is
// expected to show it.
constexpr const char* kBuild = "1.9.9.9.9";
// The id at its end must equal the packageName in the fixture's settings.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.example.pyrel";
constexpr const char* kScreen = "Loading Canvas/Loading Screen";
constexpr const char* kBarParent = "Loading Canvas/Loading Screen/Loading Bar";
constexpr const char* kPopUp = "Loading Canvas/Loading Screen/Pop Up";
constexpr const char* kButton = "Loading Canvas/Loading Screen/Pop Up/Button";

/// The one object of the stand-in game scene.
class GameSceneMarker : public Engine::Behaviour {
 public:
  // Static, so a test can read them before the marker exists and after the loading scene is left.
  // A wake count above 1 would mean the game scene was entered twice; -1.0 stands for not woken
  // yet.
  inline static int wakes = 0;
  inline static double wokeAt = -1.0;

 protected:
  void Awake() override {
    ++wakes;
    // The same clock the tests read, so the two times can be subtracted.
    wokeAt = Engine::Time::UnscaledTime();
  }
};

class LoadingSceneTest : public Testing::OnlineFixture {
 protected:
  LoadingSceneTest() {
    WriteSettings("Core/AppConfig",
                  R"({"version":{"buildVersion":"1.9.9.9.9"},"android":{"packageName":"com.example.pyrel"}})");
    // These are static and keep their values from one test to the next in a process. A leftover
    // true in isLoaded would satisfy the waits and checks on the tables before the loader had done
    // anything.
    DatabaseMain::isLoaded = false;
    UserDataManager::data = {};
    GameSceneMarker::wakes = 0;
    GameSceneMarker::wokeAt = -1.0;
    // Silent clips of 60 seconds let the loader load and start the music without any audio file.
    for (const char* path : {"Audio/BGM/ambient", "Audio/BGM/fever"}) {
      Engine::AudioResources::Register(path, Engine::AudioClip::Silent(path, 60.0f));
    }
    // The builder runs at LoadScene, not here, so it picks up the forceUpdateType_ a test sets
    // before Launch. The checker can be looked up only after Build has made the screen. Because
    // the lambda captures this, the registration must not outlive the fixture; TearDown clears it.
    Engine::SceneManager::RegisterScene(0, LoadingScene::PATH, [this](Engine::Scene& scene) {
      LoadingScene::Build(scene);
      Checker().forceUpdateType = forceUpdateType_;
    });
    Engine::SceneManager::RegisterScene(1, "Scenes/Gameplay", [](Engine::Scene&) {
      Engine::GameObject::Create("Game").AddComponent<GameSceneMarker>();
    });
  }

  // The scene builders refer to this fixture, so they are dropped first, and the base class is
  // torn down last.
  void TearDown() override {
    Engine::SceneManager::ClearRegistry();
    DatabaseMain::isLoaded = false;
    Engine::AudioResources::Clear();
    OnlineFixture::TearDown();
  }

  void Launch() { Engine::SceneManager::LoadScene(0); }

  // Throws on an unknown path, so a renamed object fails the test with its path in the message and
  // not through a null pointer. It also keeps Shown from reporting a missing object as a hidden
  // one.
  static Engine::GameObject& Object(const char* path) {
    Engine::GameObject* found = Engine::UIDriver::Find(path);
    if (found == nullptr) throw std::runtime_error(std::string("no object at ") + path);
    return *found;
  }
  // Valid only while the loading scene is there: once its screen is gone, the lookup in Object
  // throws.
  static LoaderMain& Loader() { return *Object(kScreen).GetComponent<LoaderMain>(); }
  static LoaderVersionChecker& Checker() { return *Object(kScreen).GetComponent<LoaderVersionChecker>(); }
  static std::string Label() { return Loader().loadingInfo->text(); }
  static bool Shown(const char* path) { return Object(path).activeInHierarchy(); }

  ForceUpdateType forceUpdateType_ = ForceUpdateType::Nothing;
};

TEST_F(LoadingSceneTest, TheBarShowsFifteenPercentWhenTheGateStartsAndFortyFourWhenTheRoutineStarts) {
  // An empty answer that comes after half a second leaves time to see the screen before the gate
  // has been passed.
  RemoteConfig::SetAnswer({}, 0.5f);
  Launch();
  StepFrame();
  EXPECT_FALSE(Shown(kBarParent)) << "the bar waits for the gate";
  EXPECT_FALSE(QVR::RemoteData().IsInitialized());

  // The label and the bar show one value in two forms: 0.15 on the bar is 15 % in the text.
  // Waiting on the label stops at the first step that shows it, so the state checked next belongs
  // to that moment.
  ASSERT_TRUE(StepUntil([] { return Label() == "Memuat... 15 %"; }, 2.0));
  EXPECT_TRUE(Shown(kBarParent));
  EXPECT_TRUE(QVR::RemoteData().IsInitialized());
  EXPECT_FLOAT_EQ(Loader().loadingBar->value(), 0.15f);

  ASSERT_TRUE(StepUntil([] { return Label() == "Memuat... 44 %"; }, 2.0));
  EXPECT_FLOAT_EQ(Loader().loadingBar->value(), 0.44f);
  EXPECT_FALSE(DatabaseMain::isLoaded) << "the routine waits a tenth of a second first";
  // The limit of 0.3 leaves room for the routine's wait of a tenth of a second, but not for a much
  // longer one.
  EXPECT_TRUE(StepUntil([] { return DatabaseMain::isLoaded; }, 0.3));
}

TEST_F(LoadingSceneTest, EverythingIsLoadedBeforeTheGameSceneIsAskedForAndItActivatesOnlyAfterTheClosingEvent) {
  RemoteConfig::SetAnswer({}, 0.1f);
  Launch();
  // A non-null operation marks the moment the game scene is asked for. The checks that follow run
  // without another step, so whatever they find was loaded by then.
  ASSERT_TRUE(StepUntil([] { return Loader().async() != nullptr; }));
  EXPECT_TRUE(DatabaseMain::isLoaded);
  ASSERT_NE(Halvex::Vadozu::Pyrel::Shell::PQ::Database(), nullptr);
  EXPECT_FALSE(Halvex::Vadozu::Pyrel::Shell::PQ::Database()->buildings().empty());
  EXPECT_TRUE(QVR::Audio().Player()->IsBGMLoaded("fever"));
  EXPECT_TRUE(QVR::Audio().Player()->bgmPool().at("ambient")->isPlaying()) << "the loader started the music";
  EXPECT_TRUE(UserDataManager::data.version.has_value());
  EXPECT_FALSE(UserDataManager::data.buildings.empty());
  // The test keeps its own shared pointer because it checks the operation again after the game
  // scene has opened, when Loader() can no longer be relied on.
  const std::shared_ptr<Engine::AsyncOperation> load = Loader().async();
  EXPECT_FALSE(load->allowSceneActivation());

  // Activation is held back, so the wait ends at 0.9 and not at 1.0. The extra frame gives a scene
  // that ignored the hold a chance to wake and be counted.
  ASSERT_TRUE(StepUntil([&] { return load->progress() >= 0.9f; }));
  StepFrame();
  EXPECT_EQ(GameSceneMarker::wakes, 0) << "loaded is not shown";

  ASSERT_TRUE(StepUntil([] { return Loader().percentage() >= 1.0f; }));
  StepFrame();
  EXPECT_EQ(Label(), "Memuat... 100 %");
  EXPECT_EQ(GameSceneMarker::wakes, 0) << "a full bar is not shown either";

  Engine::Animator& animator = *Loader().loadingAnimator;
  // The closing state is the first sign that the loader is leaving. The bar must already be hidden
  // by then, and the time is taken here to measure how long the clip delays the game scene.
  ASSERT_TRUE(StepUntil([&] { return animator.IsInState(LoadingScene::CLOSING_STATE); }));
  EXPECT_TRUE(animator.GetBool("isLoaded"));
  EXPECT_FALSE(Loader().loadingBar->gameObject().activeInHierarchy());
  const double closingStarted = Engine::Time::UnscaledTime();
  EXPECT_EQ(GameSceneMarker::wakes, 0);

  // Waits on the static counter and not on the loader, whose object may go away with the scene
  // during these steps.
  ASSERT_TRUE(StepUntil([] { return GameSceneMarker::wakes > 0; }, 2.0));
  EXPECT_EQ(GameSceneMarker::wakes, 1);
  // The closing clip's event comes at its end.
  EXPECT_GE(GameSceneMarker::wokeAt - closingStarted, 0.35);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_NE(Halvex::Vadozu::Pyrel::Shell::PQ::Database(), nullptr) << "the tables are kept for the game";
}

// The gate's outcomes. Remote configuration answers once per process, so each case is a test
// of its own.
enum class Outcome { Maintenance, Update, Loads };

// One row of the gate's table: answer and forced are set before the launch, outcome and latest are
// what the screen must then show, and second is tried afterwards. The row holds only a pointer to
// its answer, so the answers are constants at namespace scope that outlive the tests.
struct GateCase {
  const char* name;
  /// Null: the back end never answers.
  const Values* answer;
  ForceUpdateType forced;
  Outcome outcome;
  /// The latest version the update message names.
  const char* latest;
  /// Set before a second answer; with the guard gone it would change what shows.
  ForceUpdateType second;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its reports;
// without it a struct like this is shown as raw bytes.
void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

// Both flags are set, so this answer also checks that maintenance wins over an update.
const Values kMaintenance = {{"GameStatusConfig", R"({"IsMaintenance":true,"IsForceUpdate":true,"LatestVersion":"2.0.0.0.0"})"}};
// The IsMaintenance key is left out, which must count as no maintenance.
const Values kUpdate = {{"GameStatusConfig", R"({"IsForceUpdate":true,"LatestVersion":"2.0.0.0.0"})"}};
// A later version is named but not forced, and the game must load all the same.
const Values kUpdateOffered = {{"GameStatusConfig", R"({"IsForceUpdate":false,"LatestVersion":"2.0.0.0.0"})"}};
// An answer does arrive here, but without the status entry, unlike the case where the back end
// stays silent.
const Values kNothing = {{"motd", "halo"}};

class GateTest : public LoadingSceneTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, ShowsTheRightMessageWhoseButtonIsTheOnlyWayOnOrLoadsTheGame) {
  const GateCase& c = GetParam();
  if (c.answer != nullptr) {
    RemoteConfig::SetAnswer(*c.answer, 0.2f);
  } else {
    RemoteConfig::SetNeverAnswers();
  }
  // Has to come before Launch, because the scene builder copies it into the checker.
  forceUpdateType_ = c.forced;
  Launch();
  const double start = Engine::Time::UnscaledTime();
  // This turns true on the time-out as well as on a real answer. The limit of 4 seconds lies above
  // the 2 seconds checked below, so a silent back end still gets through the wait.
  ASSERT_TRUE(StepUntil([] { return Checker().HasReceivedRemoteData(); }, 4.0));
  if (c.answer == nullptr) {
    EXPECT_GE(Engine::Time::UnscaledTime() - start, 2.0) << "answered at the time-out";
  }
  StepFrame();

  LoaderVersionChecker& checker = Checker();
  if (c.outcome == Outcome::Loads) {
    EXPECT_FALSE(Shown(kPopUp));
    EXPECT_TRUE(Shown(kBarParent));
    // Every row that loads has Maintenance or NeedUpdate as its second type, so acting on this
    // call would open the pop-up. The later count of one wake also shows that the load was not
    // started twice.
    checker.forceUpdateType = c.second;
    checker.OnReceiveRemoteData({});
    EXPECT_FALSE(Shown(kPopUp)) << "a second answer changed the outcome";
    ASSERT_TRUE(StepUntil([] { return GameSceneMarker::wakes > 0; }));
    EXPECT_EQ(GameSceneMarker::wakes, 1);
    return;
  }

  const bool maintenance = c.outcome == Outcome::Maintenance;
  EXPECT_TRUE(Shown(kPopUp));
  EXPECT_FALSE(Shown(kBarParent));
  // Index 0 is the maintenance text and index 1 the update text, and the button texts follow the
  // same order. Only the update text has placeholders to fill.
  std::string expected = LoadingScene::DescriptionTexts()[maintenance ? 0 : 1];
  if (!maintenance) {
    // The numbers are the lengths of the placeholders: [Current] has 9 characters and [Latest] has
    // 8. In the forced update at the build version both become 1.9.9.9.9.
    expected.replace(expected.find("[Current]"), 9, kBuild);
    expected.replace(expected.find("[Latest]"), 8, c.latest);
  }
  EXPECT_EQ(checker.description->text(), expected);
  // A bracket left over would mean that a placeholder was not filled in.
  EXPECT_EQ(checker.description->text().find('['), std::string::npos);
  EXPECT_EQ(checker.buttonInfo->text(), LoadingScene::ButtonTexts()[maintenance ? 0 : 1]);

  // In the RemoteUpdate row, for example, the type changes to Maintenance, which would replace the
  // update text if this answer were acted on.
  checker.forceUpdateType = c.second;
  checker.OnReceiveRemoteData({});
  EXPECT_EQ(checker.description->text(), expected) << "a second answer changed the message";

  // The show clip plays first, then the idle loop starts, once.
  EXPECT_TRUE(checker.popUp->IsPlaying("pop_show"));
  ASSERT_TRUE(StepUntil([&] { return checker.popUp->IsPlaying("pop_idle"); }, 1.0));
  // Stopping the idle clip by hand exposes a check that starts it whenever nothing is playing:
  // such a check would have it running again within these five frames.
  checker.popUp->Stop();
  StepFrames(5);
  EXPECT_FALSE(checker.popUp->isPlaying()) << "the idle loop was started again";

  // The two messages part here: the maintenance button quits without opening a page, while the
  // update button opens the store page and leaves the game running.
  EXPECT_TRUE(Engine::UIDriver::Click(kButton));
  StepFrame();
  if (maintenance) {
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_TRUE(Engine::Application::OpenedURLs().empty());
  } else {
    EXPECT_FALSE(Engine::Application::QuitRequested());
    EXPECT_EQ(Engine::Application::OpenedURLs(), std::vector<std::string>{kStorePage});
  }

  // Three more seconds show that neither the press nor the passing of time lets the loader go on
  // behind the message.
  StepSeconds(3.0);
  EXPECT_TRUE(Shown(kPopUp)) << "the message stays";
  EXPECT_FALSE(DatabaseMain::isLoaded);
  EXPECT_EQ(Loader().async(), nullptr);
  EXPECT_EQ(GameSceneMarker::wakes, 0);
}

// The function at the end makes each row's name part of the test's name, so names must be unique
// and hold only letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GateTest,
    ::testing::Values(
        GateCase{"RemoteMaintenance", &kMaintenance, ForceUpdateType::Nothing, Outcome::Maintenance, "", ForceUpdateType::Nothing},
        GateCase{"ForcedMaintenance", &kNothing, ForceUpdateType::Maintenance, Outcome::Maintenance, "", ForceUpdateType::Nothing},
        GateCase{"ForcedMaintenanceOverUpdate", &kUpdate, ForceUpdateType::Maintenance, Outcome::Maintenance, "", ForceUpdateType::NeedUpdate},
        GateCase{"RemoteUpdate", &kUpdate, ForceUpdateType::Nothing, Outcome::Update, "2.0.0.0.0", ForceUpdateType::Maintenance},
        GateCase{"ForcedUpdateAtTheBuildVersion", &kNothing, ForceUpdateType::NeedUpdate, Outcome::Update, kBuild, ForceUpdateType::Maintenance},
        GateCase{"UpdateOfferedNotForced", &kUpdateOffered, ForceUpdateType::Nothing, Outcome::Loads, "", ForceUpdateType::Maintenance},
        GateCase{"NoStatus", &kNothing, ForceUpdateType::Nothing, Outcome::Loads, "", ForceUpdateType::Maintenance},
        GateCase{"NoAnswerBeforeTheTimeOut", nullptr, ForceUpdateType::Nothing, Outcome::Loads, "", ForceUpdateType::NeedUpdate}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A data folder path that names a file: the store cannot be opened, so the launch shows its message
// instead of the gate, touches no service, and ends with its exit code by the button or by itself.
TEST_F(LoadingSceneTest, AStoreThatCannotBeOpenedShowsItsMessageAndEndsTheLaunchWithItsExitCode) {
  // An ordinary file takes the path where the folder should be. The inner block closes the file
  // before the launch tries to use that path.
  const std::string notAFolder = dataFolder_.File("taken");
  { std::ofstream(notAFolder) << "a file"; }
  // The store is closed before the path changes, so the launch has to open it anew at the bad path
  // and does not go on with the one already open.
  Engine::PlayerPrefs::Close();
  Engine::DataFolder::SetOverride(notAFolder);
  // The answer would come after 0.2 of the 2 seconds stepped, so the launch does not stop at the
  // message for want of one.
  RemoteConfig::SetAnswer({}, 0.2f);
  Launch();
  StepSeconds(2.0);

  LoaderVersionChecker& checker = Checker();
  EXPECT_TRUE(Shown(kPopUp));
  EXPECT_FALSE(Shown(kBarParent));
  EXPECT_EQ(checker.description->text(),
            "Data permainan tidak dapat dibuka.\nPeriksa penyimpanan perangkat,\nlalu buka lagi permainannya.");
  EXPECT_EQ(checker.buttonInfo->text(), "Keluar");
  EXPECT_FALSE(checker.HasReceivedRemoteData() && QVR::RemoteData().IsInitialized()) << "the gate never asked";
  EXPECT_TRUE(log_.OfType(Engine::LogType::Exception).empty());
  EXPECT_FALSE(DatabaseMain::isLoaded);
  EXPECT_FALSE(Engine::Application::QuitRequested()) << "the player has time to read it";

  Engine::ScriptedPlayer player(runtime(), backend_, clock_);
  ASSERT_TRUE(player.Press(kButton));
  EXPECT_TRUE(Engine::Application::QuitRequested());
  EXPECT_EQ(Engine::Application::ExitCode(), LoaderVersionChecker::STORE_FAILURE_EXIT_CODE);
  // Points back to the real folder, so the teardown and later tests do not meet the bad path.
  Engine::DataFolder::SetOverride(dataFolder_.Path());
}

TEST_F(LoadingSceneTest, AStoreFailureMessageNobodyAnswersEndsTheLaunchByItself) {
  const std::string notAFolder = dataFolder_.File("taken");
  { std::ofstream(notAFolder) << "a file"; }
  Engine::PlayerPrefs::Close();
  Engine::DataFolder::SetOverride(notAFolder);
  Launch();
  // Stops one second short of the limit, where the launch must still be waiting; the 2 seconds
  // stepped next end one second past it.
  StepSeconds(LoaderVersionChecker::STORE_FAILURE_QUIT_SECONDS - 1.0, 0.1);
  EXPECT_FALSE(Engine::Application::QuitRequested());
  StepSeconds(2.0, 0.1);
  EXPECT_TRUE(Engine::Application::QuitRequested());
  // The same code as after a press of the button, so whoever started the process sees one result
  // for both endings.
  EXPECT_EQ(Engine::Application::ExitCode(), LoaderVersionChecker::STORE_FAILURE_EXIT_CODE);
  Engine::DataFolder::SetOverride(dataFolder_.Path());
}

}  // namespace
