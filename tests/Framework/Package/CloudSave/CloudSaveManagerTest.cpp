/*
 * Runs the cloud-save service against a file-backed store, with two small synced records and a
 * handler that only notes what it is told. The rule behind the tests is that a copy in the store
 * is never replaced until the game has seen it. Init first loads; a missing copy grants permission
 * to overwrite, while a found one waits for ApplyServerData or OverwriteServerData. Only then do
 * save passes upload a snapshot of the local progress. Each test steps the clock, then compares
 * the stored file, the handler's lists and the recorded events.
 */
#include "Framework/Package/CloudSave/CloudSaveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/ICloudSaveHandler.h"
#include "Framework/Package/Core/BaseProgress.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Sdk/EngineServices/Analytics.h"
#include "Sdk/MobileBackend/Latency.h"
#include "Sdk/MobileBackend/Storage.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Account::Vendor;
using Halvex::Framework::CloudSave::CloudSaveBind;
using Halvex::Framework::CloudSave::CloudSaveData;
using Halvex::Framework::CloudSave::CloudSaveManager;
using Halvex::Framework::CloudSave::CloudSaveState;
using Halvex::Framework::CloudSave::ICloudSaveHandler;
using Halvex::Framework::Core::QVR;
namespace Backend = Sdk::MobileBackend;
using Sdk::SocialNetwork::SocialSdk;

/// A cloud-synced framework record.
template <int N>
class Counter : public Halvex::Framework::Core::Progress<Counter<N>> {
 public:
  // The template argument only picks the key, which gives two separate record types with the same
  // content.
  std::string KEYWORD() const override { return N == 1 ? "_First_" : "_Second_"; }
  bool SyncWithCloudSave() const override { return true; }
  template <class V>
  void Reflect(V& v) {
    // Gives the record the form {"count":1}, which LocalSnapshot writes out by hand. A field added
    // here has to be added there too.
    v("count", count);
  }
  int count = 0;
};

// Records calls and decides nothing. When a copy is found, the service therefore stays undecided
// until the test itself calls ApplyServerData or OverwriteServerData.
class RecordingHandler : public ICloudSaveHandler {
 public:
  // Tests change these while the service runs; since a pass asks through the getters, a later
  // upload must carry the new text.
  std::string document = R"({"money":5.0})";
  std::string preview = "Rank 3";
  std::vector<CloudSaveBind> notFound;
  std::vector<std::pair<CloudSaveData, CloudSaveBind>> received;

  std::string GetCloudSavePreview() override { return preview; }
  std::string GetCloudSaveData() override { return document; }
  void OnReceiveAutoLoadData(const CloudSaveData& serverData, CloudSaveBind bindMode) override {
    // Stores a copy of the snapshot, so the test can inspect it long after the callback has
    // returned.
    received.emplace_back(serverData, bindMode);
  }
  void OnCloudDataNotFound(CloudSaveBind bindMode) override { notFound.push_back(bindMode); }
};

class CloudSaveManagerTest : public Testing::OnlineFixture {
 protected:
  using BindEvent = std::pair<CloudSaveBind, bool>;

  CloudSaveManagerTest() {
    // The records are set up in the order in which LocalSnapshot expects them in the upload,
    // _First_ before _Second_.
    first_.Init();
    second_.Init();
    first_.count = 1;
    second_.count = 2;
    // Subscribed before any test calls Init, so the recorded states start with Initializing.
    subscriptions_.push_back(Cloud().OnAutoSaved().Add([this] { ++passes_; }));
    subscriptions_.push_back(Cloud().OnStateChanged().Add([this](CloudSaveState s) { states_.push_back(s); }));
    subscriptions_.push_back(
        Cloud().OnBindStateChanged().Add([this](CloudSaveBind b, bool v) { bindEvents_.emplace_back(b, v); }));
    subscriptions_.push_back(Cloud().OnOverwriteStateChanged().Add(
        [this](CloudSaveBind b, bool v) { overwriteEvents_.emplace_back(b, v); }));
  }

  static CloudSaveManager& Cloud() { return QVR::CloudSave(); }
  static std::string DevicePath() { return "CloudSave/Device/" + Engine::DeviceBridge::DeviceId() + ".json"; }

  /// The analytics record, a synced record of its own once cloud save's tracker started analytics;
  /// its session figures move with the clock, so snapshots are compared with them blanked.
  static constexpr const char* kAnalyticEntry = R"("_AnalyticProgress_":"*")";
  // Replaces the analytics record's text with a star. The pattern takes either a plain character
  // or a backslash with whatever follows it, so an escaped quote inside the record does not end
  // the match early. A missing file stays nullopt and so never equals an expected snapshot.
  static std::optional<std::string> Blanked(const std::optional<std::string>& snapshot) {
    static const std::regex record(R"rx("_AnalyticProgress_":"(?:[^"\\]|\\.)*")rx");
    if (!snapshot) return std::nullopt;
    return std::regex_replace(*snapshot, record, kAnalyticEntry);
  }

  /// The snapshot text the local progress uploads with the handler's current document.
  std::string LocalSnapshot() const {
    // Built from the values at the moment of the call, so a test changes the counts or the
    // document first and compares afterwards. With first_.count at 1 the entry reads
    // "_First_":"{\"count\":1}". The key order is part of the comparison.
    return R"({"_extra":{"_First_":"{\"count\":)" + std::to_string(first_.count) +
           R"(}","_Second_":"{\"count\":)" + std::to_string(second_.count) + R"(}",)" + kAnalyticEntry +
           R"(},"CloudData":)" +
           Quoted(handler_.document) + R"(,"CloudPreview":)" + Quoted(handler_.preview) + "}";
  }

  // Escapes quotes and backslashes only, which covers the texts used here; a document with line
  // breaks or other control characters would need more. UTF-8 letters pass through byte by byte.
  static std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out + "\"";
  }

  void StartWithCopy(const std::string& copy) {
    // The file has to be in place before Init, or the first load would find nothing and the
    // service would take the copy for missing.
    WriteFile(CloudFile(DevicePath()), copy);
    Cloud().Init(&handler_);
    StepSeconds(1);
  }

  Counter<1> first_;
  Counter<2> second_;
  RecordingHandler handler_;
  int passes_ = 0;
  std::vector<CloudSaveState> states_;
  std::vector<BindEvent> bindEvents_;
  std::vector<BindEvent> overwriteEvents_;
  // Declared last and so destroyed first, before the counter and the lists that the callbacks
  // write to.
  std::vector<Engine::Subscription> subscriptions_;
};

// Differs from the local progress in every value it holds (9 against 1, 99.0 against 5.0) and
// leaves out _Second_, so a test can tell which side won and what happens to a record the copy
// lacks.
constexpr const char* kServerCopy =
    R"({"_extra":{"_First_":"{\"count\":9}"},"CloudData":"{\"money\":99.0}","CloudPreview":"Rank 9"})";

TEST_F(CloudSaveManagerTest, AFirstRunFindsNoCopyAndUploadsTheDocumentAndEveryRecord) {
  handler_.document = "{\"name\":\"Caf\xc3\xa9\"}";
  Cloud().RegisterProvider(&first_);  // already registered: still one entry
  Cloud().Init(&handler_);
  EXPECT_TRUE(Cloud().IsInitialized());
  // Init returns before the load has finished; its outcome arrives only as the clock is stepped.
  EXPECT_EQ(Cloud().State(), CloudSaveState::Initializing);
  StepSeconds(1);

  EXPECT_EQ(handler_.notFound, (std::vector<CloudSaveBind>{CloudSaveBind::BindToDevice}));
  EXPECT_TRUE(handler_.received.empty());
  EXPECT_EQ(Blanked(ReadFile(CloudFile(DevicePath()))), LocalSnapshot()) << "the text travels as UTF-8, letters intact";
  EXPECT_EQ(passes_, 1);
  // Finding no copy grants the permission to overwrite; the bind follows once the upload has
  // succeeded.
  EXPECT_EQ(overwriteEvents_, (std::vector<BindEvent>{{CloudSaveBind::BindToDevice, true}}));
  EXPECT_EQ(bindEvents_, (std::vector<BindEvent>{{CloudSaveBind::BindToDevice, true}}));
  EXPECT_TRUE(Cloud().IsDataBindTo(CloudSaveBind::BindToDevice));
  EXPECT_FALSE(Cloud().IsDataBindTo(CloudSaveBind::BindToFacebook));
  EXPECT_GT(Cloud().GetLastSaveTime(), 0);
  EXPECT_LE(Cloud().GetLastSaveTime(), Engine::DeviceClock::UtcNowMilliseconds());
  EXPECT_EQ(Cloud().State(), CloudSaveState::Ready);
  // The whole order counts: the load has to end in LoadSuccess before Saving may begin, and the
  // service passes through Ready in between.
  EXPECT_EQ(states_, (std::vector<CloudSaveState>{CloudSaveState::Initializing, CloudSaveState::Ready,
                                                  CloudSaveState::Loading, CloudSaveState::LoadSuccess,
                                                  CloudSaveState::Ready, CloudSaveState::Saving,
                                                  CloudSaveState::SaveSuccess, CloudSaveState::Ready}));
  // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
  // stored record is left out because it includes the save time, which differs from run to run.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_CloudSaveProgress_").rfind(
                R"({"allowOverwriteDevice":true,"allowOverwriteFacebook":false,"allowOverwriteGooglePlay":false,)"
                R"("allowOverwriteHalvex":false,"boundToDevice":true,)",
                0),
            0u);
}

TEST_F(CloudSaveManagerTest, RepeatedRequestsCollapseIntoOneMorePassWithAFreshSnapshot) {
  Cloud().Init(&handler_);
  StepSeconds(1);
  ASSERT_EQ(passes_, 1);
  // Slows the store so that the pass can be caught while it is Saving; an instant transfer would
  // leave no moment for the requests made below.
  Backend::Storage::SetLatency(0.5f);
  const int operations = Backend::Storage::OperationCount();

  for (int i = 0; i < 10; ++i) Cloud().AutoSave();
  ASSERT_TRUE(StepUntil([] { return Cloud().State() == CloudSaveState::Saving; }));
  // Asked while the pass runs: exactly one more pass, after it.
  handler_.document = R"({"money":6.0})";
  first_.count = 7;
  Cloud().AutoSave();
  Cloud().AutoSave();
  StepSeconds(5);

  // One pass from the first run, one for the ten requests together, and one for the two made
  // during that pass. The last two passes cost one upload each, hence the two operations.
  EXPECT_EQ(passes_, 3);
  EXPECT_EQ(Backend::Storage::OperationCount() - operations, 2);
  // The final file holds money 6.0 and count 7, so the extra pass took a new snapshot instead of
  // sending the one already on its way.
  EXPECT_EQ(Blanked(ReadFile(CloudFile(DevicePath()))), LocalSnapshot());
  EXPECT_FALSE(Cloud().IsAutoSaveScheduled());
}

TEST_F(CloudSaveManagerTest, AFoundCopyIsNeverOverwrittenBeforeTheHandlerTakesIt) {
  StartWithCopy(kServerCopy);
  ASSERT_EQ(handler_.received.size(), 1u);
  EXPECT_EQ(handler_.received[0].second, CloudSaveBind::BindToDevice);
  EXPECT_EQ(handler_.received[0].first.CloudData(), R"({"money":99.0})");
  EXPECT_TRUE(handler_.notFound.empty());

  // Saves asked for while the handler decides go nowhere.
  Cloud().AutoSave();
  StepSeconds(12);
  // Compared raw, without blanking, because not a single byte of the copy may have changed.
  EXPECT_EQ(ReadFile(CloudFile(DevicePath())), kServerCopy);
  EXPECT_EQ(passes_, 0);

  // Takes the copy's records into the local ones and thereby settles the question, so uploading
  // may begin. The next upload merges both sides: count 9 from the copy, count 2 kept locally, and
  // the document the handler supplies at that time.
  Cloud().ApplyServerData();
  EXPECT_EQ(first_.count, 9);
  EXPECT_EQ(second_.count, 2) << "a record missing from the copy keeps its data";
  StepSeconds(1);
  EXPECT_EQ(Blanked(ReadFile(CloudFile(DevicePath()))), LocalSnapshot());
  EXPECT_TRUE(Cloud().IsDataBindTo(CloudSaveBind::BindToDevice));
}

TEST_F(CloudSaveManagerTest, OverwriteServerDataReplacesTheCopyWithTheLocalProgress) {
  StartWithCopy(kServerCopy);
  ASSERT_EQ(handler_.received.size(), 1u);
  // The opposite choice: the local records stay as they are, and the next pass replaces the copy.
  Cloud().OverwriteServerData();
  StepSeconds(1);
  EXPECT_EQ(first_.count, 1);
  EXPECT_EQ(Blanked(ReadFile(CloudFile(DevicePath()))), LocalSnapshot());
  EXPECT_EQ(passes_, 1);
}

// Each case in its own process: cloud save is process-wide.
class UnreadableCopyTest : public CloudSaveManagerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadableCopyTest, FailsTheLoadIsKeptAsideAndIsNeverOverwritten) {
  const std::string copy = GetParam();
  StartWithCopy(copy);
  EXPECT_TRUE(handler_.received.empty());
  EXPECT_TRUE(handler_.notFound.empty()) << "an unreadable copy is not a missing one";
  // The failure is looked up in the recorded history, because by now the service may have moved on
  // to another state.
  EXPECT_NE(std::find(states_.begin(), states_.end(), CloudSaveState::FailedToLoad), states_.end());
  EXPECT_TRUE(log_.Contains("cannot be read"));

  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(CloudFile("CloudSave/Device"))) {
    const std::string name = entry.path().filename().string();
    // The damaged copy is duplicated beside the original under a name containing this marker, and
    // the original keeps its own name and content.
    if (name.find(".unreadable-") != std::string::npos) aside.push_back(entry.path().string());
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), copy);

  // Saves, and the retries of the load, never replace the copy, however long they go on.
  Cloud().AutoSave();
  // Long enough for the load to be retried several times, so a retry that ended in an upload would
  // show.
  StepSeconds(30);
  EXPECT_EQ(ReadFile(CloudFile(DevicePath())), copy);
  EXPECT_EQ(passes_, 0);
  EXPECT_EQ(first_.count, 1) << "the local progress is kept";
  EXPECT_EQ(aside.size(), 1u) << "retries keep the one copy aside";
}

// The first text lacks its closing brace. In the second, byte 40 is the l of the CloudData key; it
// becomes 0xff, a byte that never occurs in UTF-8, while the length stays the same.
INSTANTIATE_TEST_SUITE_P(Copies, UnreadableCopyTest,
                         ::testing::Values(std::string("{\"_extra\":{\"_First_\":{}}"),  // not a snapshot
                                           std::string(kServerCopy).replace(40, 1, "\xff")));  // not UTF-8

TEST_F(CloudSaveManagerTest, BeforeInitNothingIsBoundAndTheStoredFlagsCountFromInit) {
  Engine::PlayerPrefs::SetString("_CloudSaveProgress_",
                                 R"({"allowOverwriteDevice":true,"boundToDevice":true,"lastSaveTime":1234})");
  EXPECT_EQ(Cloud().State(), CloudSaveState::NotInitialized);
  // The stored flags are not consulted before Init, so a game that asks too early is told that
  // nothing is bound.
  EXPECT_FALSE(Cloud().IsDataBindTo(CloudSaveBind::BindToDevice));
  EXPECT_EQ(Cloud().GetLastSaveTime(), 0);
  Cloud().AutoSave();  // waits for Init
  StepSeconds(2);
  EXPECT_FALSE(std::filesystem::exists(CloudFile(DevicePath())));

  // With a store that never answers, no load or save result can alter the flags, so what is read
  // below comes from the stored record alone.
  Backend::Storage::SetLatency(Backend::Latency::kNever);
  Cloud().Init(&handler_);
  EXPECT_TRUE(Cloud().IsDataBindTo(CloudSaveBind::BindToDevice));
  EXPECT_EQ(Cloud().GetLastSaveTime(), 1234);
  // A second Init, with another handler, changes nothing.
  RecordingHandler other;
  Cloud().Init(&other);
  // Init itself starts no transfer; the single operation counted a second later belongs to the
  // pass. The save requested before Init waited for it and was not lost.
  EXPECT_EQ(Backend::Storage::OperationCount(), 0);
  StepSeconds(1);
  EXPECT_EQ(Backend::Storage::OperationCount(), 1) << "the device copy may be overwritten, so the pass uploads";
}

TEST_F(CloudSaveManagerTest, FailedTransfersAreRetriedOnTheIntervalUntilTheStoreAnswers) {
  Backend::Storage::SetOffline(true);
  Cloud().Init(&handler_);
  StepSeconds(1);
  EXPECT_NE(std::find(states_.begin(), states_.end(), CloudSaveState::FailedToLoad), states_.end());
  EXPECT_TRUE(handler_.notFound.empty()) << "a failed load is not a missing copy";
  StepSeconds(5);
  EXPECT_TRUE(handler_.notFound.empty());

  Backend::Storage::SetOffline(false);
  // By now 1 + 5 + 10 = 16 seconds have been stepped, which has to reach past the first retry and
  // the doubled wait after it. Changing the retry interval means changing these steps.
  StepSeconds(10);  // the second retry waits twice the interval
  EXPECT_EQ(handler_.notFound, (std::vector<CloudSaveBind>{CloudSaveBind::BindToDevice}));
  ASSERT_EQ(passes_, 1);

  Backend::Storage::SetOffline(true);
  first_.count = 8;
  Cloud().AutoSave();
  StepSeconds(1);
  // A failed save does not leave the service stuck: it returns to Ready, and FailedToSave is found
  // only in the history. The pass counter stays at 1 because it counts successful passes.
  EXPECT_EQ(Cloud().State(), CloudSaveState::Ready);
  EXPECT_NE(std::find(states_.begin(), states_.end(), CloudSaveState::FailedToSave), states_.end());
  EXPECT_EQ(passes_, 1);
  Backend::Storage::SetOffline(false);
  // No new AutoSave is made here; the pending retry has to upload count 8 by itself.
  StepSeconds(5);
  EXPECT_EQ(passes_, 2);
  EXPECT_EQ(Blanked(ReadFile(CloudFile(DevicePath()))), LocalSnapshot());
}

TEST_F(CloudSaveManagerTest, ASocialLoginLoadsItsCopyFirstAndALogoutUnbindsIt) {
  // The id given here becomes the file name under CloudSave/Facebook.
  SocialSdk::SetLoginSucceeds("1234567");
  Cloud().Init(&handler_);
  StepSeconds(1);
  ASSERT_EQ(passes_, 1);
  overwriteEvents_.clear();
  bindEvents_.clear();

  ASSERT_TRUE(QVR::Account().Login(Vendor::Facebook, nullptr));
  StepSeconds(1);
  // The new kind goes through the same look-before-upload step as the device copy: the handler
  // hears that no Facebook copy exists before one is written.
  EXPECT_EQ(handler_.notFound, (std::vector<CloudSaveBind>{CloudSaveBind::BindToDevice, CloudSaveBind::BindToFacebook}));
  EXPECT_EQ(Blanked(ReadFile(CloudFile("CloudSave/Facebook/1234567.json"))), LocalSnapshot());
  EXPECT_TRUE(Cloud().IsDataBindTo(CloudSaveBind::BindToFacebook));
  EXPECT_EQ(passes_, 2) << "one pass saves to both kinds";

  // Drops the events of the login so that the lists below hold only what the logout causes.
  overwriteEvents_.clear();
  bindEvents_.clear();
  ASSERT_TRUE(QVR::Account().Logout(Vendor::Facebook, nullptr));
  // Checked without stepping the clock: the permission and the binding are withdrawn during the
  // Logout call itself, so a save that follows at once cannot reach the old account's file.
  EXPECT_EQ(overwriteEvents_, (std::vector<BindEvent>{{CloudSaveBind::BindToFacebook, false}}));
  EXPECT_EQ(bindEvents_, (std::vector<BindEvent>{{CloudSaveBind::BindToFacebook, false}}));
  EXPECT_FALSE(Cloud().IsDataBindTo(CloudSaveBind::BindToFacebook));
}

TEST_F(CloudSaveManagerTest, AnAccountIdThatCouldLeaveItsFolderIsNeverUsedInAPath) {
  // Appended to CloudSave/Facebook, this id would climb three levels and end one above the folder
  // that holds CloudSave. That is why escape.json is looked for in more than one place below.
  SocialSdk::SetLoginSucceeds("../../../escape");
  Cloud().Init(&handler_);
  StepSeconds(1);
  ASSERT_TRUE(QVR::Account().Login(Vendor::Facebook, nullptr));
  Cloud().AutoSave();
  StepSeconds(2);

  EXPECT_EQ(handler_.notFound, (std::vector<CloudSaveBind>{CloudSaveBind::BindToDevice}));
  EXPECT_FALSE(Cloud().IsDataBindTo(CloudSaveBind::BindToFacebook));
  EXPECT_FALSE(std::filesystem::exists(CloudFile("CloudSave/Facebook")));
  EXPECT_FALSE(std::filesystem::exists(dataFolder_.File("escape.json")));
  EXPECT_FALSE(std::filesystem::exists(CloudFile("escape.json")));
  // Both the login and the later save meet the same id, yet one error is enough; repeating it with
  // every pass would flood the log. The id itself is kept out of the message.
  EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u) << "reported once";
  EXPECT_FALSE(log_.Contains("escape"));
  EXPECT_EQ(passes_, 2) << "the device copy is still saved";
}

TEST_F(CloudSaveManagerTest, BindChangesAreTrackedAsCloudEvents) {
  // Only the engine's analytics service, which gets the names unchanged.
  const std::string off = R"({"enableInitialize":false,"enableSendEvent":false})";
  const std::string block = "{\"sandbox\":" + off + ",\"production\":" + off + "}";
  const std::string on = R"({"sandbox":{"enableInitialize":true,"enableSendEvent":true},)"
                         R"("production":{"enableInitialize":true,"enableSendEvent":true}})";
  // Written before Init, because cloud save's tracker starts analytics and the settings have to be
  // there by then. Every service but the engine's own is switched off.
  WriteSettings("Analytic/AnalyticConfig", "{\"sendBrimlockDefaultEvent\":false,\"adjustAnalytic\":" + block +
                                               ",\"appsflyerAnalytic\":" + block + ",\"drelkAnalytic\":" + block +
                                               ",\"facebookAnalytic\":" + block + ",\"firebaseAnalytic\":" + block +
                                               ",\"gameAnalytic\":" + block + ",\"engineAnalytic\":" + on + "}");
  SocialSdk::SetLoginSucceeds("1234567");
  Cloud().Init(&handler_);
  StepSeconds(1);
  ASSERT_TRUE(QVR::Account().Login(Vendor::Facebook, nullptr));
  StepSeconds(1);
  ASSERT_TRUE(QVR::Account().Logout(Vendor::Facebook, nullptr));
  StepSeconds(1);

  std::vector<std::string> sent;
  // Other events may be recorded during the run, so only the cloud ones are kept, in the order
  // they were sent.
  for (const auto& event : Sdk::EngineServices::Analytics::Events()) {
    if (event.name.starts_with("qvr.cloud.")) sent.push_back(event.name);
  }
  // The device bind comes from the first run. The logout unbinds Facebook alone, so no device
  // unbind may appear.
  EXPECT_EQ(sent, (std::vector<std::string>{"qvr.cloud.bind.device", "qvr.cloud.bind.facebook", "qvr.cloud.unbind.facebook"}));
}

TEST_F(CloudSaveManagerTest, ALocalWipeWithdrawsEveryPermissionSoTheCopyIsLookedAtAgain) {
  Cloud().Init(&handler_);
  StepSeconds(1);
  ASSERT_TRUE(Cloud().IsDataBindTo(CloudSaveBind::BindToDevice));
  const std::optional<std::string> saved = ReadFile(CloudFile(DevicePath()));

  // Clears the stored permissions along with the user data, which puts the service back to not
  // knowing whether a copy exists.
  QVR::UserData().ClearData();
  EXPECT_FALSE(Cloud().IsDataBindTo(CloudSaveBind::BindToDevice));
  first_.count = 0;  // the progress a wiped device starts from
  Cloud().AutoSave();
  StepSeconds(2);
  // A raw comparison, since nothing at all should have been written. An upload here would have
  // replaced count 1 with the wiped 0.
  EXPECT_EQ(ReadFile(CloudFile(DevicePath())), saved) << "the reset progress never replaces the copy unseen";

  Cloud().AutoLoad();
  StepSeconds(1);
  ASSERT_EQ(handler_.received.size(), 1u) << "the copy is offered again";
  // The copy still carries the progress from before the wipe, so the player can get it back.
  EXPECT_EQ(handler_.received[0].first.GetData("_First_"), R"({"count":1})");
}

}  // namespace
