// Cloud save end to end with the cloud file store on an S3-compatible server on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/CloudSave/ICloudSaveHandler.h"
#include "Framework/Package/CloudSave/Integrator/CloudSaveStorage.h"
#include "Framework/Package/Core/BaseProgress.h"
#include "Framework/Package/Core/QVR.h"
#include "Sdk/MobileBackend/Storage.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "support/OwnProcessCase.h"
#include "support/S3Server.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Account::Vendor;
using Halvex::Framework::CloudSave::CloudSaveBind;
using Halvex::Framework::CloudSave::CloudSaveData;
using Halvex::Framework::CloudSave::CloudSaveManager;
using Halvex::Framework::CloudSave::CloudSaveState;
using Halvex::Framework::CloudSave::ICloudSaveHandler;
using Halvex::Framework::CloudSave::Integrator::CloudSaveStorage;
using Halvex::Framework::Core::QVR;
namespace Backend = Sdk::MobileBackend;
using Sdk::SocialNetwork::SocialSdk;

// The account id the fake login hands out. It also names the object in FacebookPath(), so two
// processes that log in with it meet at the same social copy while their device copies stay apart.
constexpr const char* kAccount = "1234567";
/// Set by a test that runs another device as a child process: that device's bucket.
constexpr const char* kBucketVariable = "PYREL_TEST_S3_BUCKET";

// A progress record that opts in to cloud save, so its count travels in the snapshot. The keyword
// is both its PlayerPrefs key and the name under which GetData() finds it in a downloaded
// snapshot.
class Gems : public Halvex::Framework::Core::Progress<Gems> {
 public:
  std::string KEYWORD() const override { return "_Gems_"; }
  bool SyncWithCloudSave() const override { return true; }
  template <class V>
  void Reflect(V& v) {
    v("count", count);
  }
  int count = 0;
};

// Records what cloud save reports and decides nothing itself. A conflict therefore stays open
// until the test calls ApplyServerData, which lets a test look at the undecided state.
class Handler : public ICloudSaveHandler {
 public:
  // The game's own part of the snapshot, which another device gets back through CloudData(). Tests
  // change it to tell one device's upload from another's.
  std::string document = R"({"money":5.0,"name":"Kos Bu Siti"})";
  std::vector<CloudSaveBind> notFound;
  std::vector<std::pair<CloudSaveData, CloudSaveBind>> received;

  std::string GetCloudSavePreview() override { return "Rank 3"; }
  std::string GetCloudSaveData() override { return document; }
  void OnReceiveAutoLoadData(const CloudSaveData& serverData, CloudSaveBind bindMode) override {
    received.emplace_back(serverData, bindMode);
  }
  void OnCloudDataNotFound(CloudSaveBind bindMode) override { notFound.push_back(bindMode); }
};

class CloudSaveOverS3Test : public Testing::OnlineFixture {
 protected:
  void SetUp() override {
    // With the variable set, this process plays the other device: it works on the bucket of the
    // process that launched it and starts no server of its own.
    if (const char* bucket = std::getenv(kBucketVariable)) {
      bucketUrl_ = bucket;
    } else {
      ASSERT_EQ(server_.Start(), "") << "the S3 server on loopback is needed for these tests";
      bucketUrl_ = server_.BucketUrl();
    }
    // The bucket URL goes into the settings, so this must come after the branch above has filled
    // bucketUrl_.
    WriteSettings("Storage/StorageConfig", R"({"firebaseConfig":{"bucketURL":")" + bucketUrl_ + R"("}})");
    SocialSdk::SetLoginSucceeds(kAccount);
    gems_.Init();
    subscriptions_.push_back(Cloud().OnAutoSaved().Add([this] { ++passes_; }));
    // The whole history is kept, not just the latest state, so a wait still finds a failure that a
    // later state has already replaced.
    subscriptions_.push_back(Cloud().OnStateChanged().Add([this](CloudSaveState s) { states_.push_back(s); }));
  }

  void TearDown() override {
    // This also runs after a test that stopped the server itself, and in a child process that
    // never started one, so Stop() has to accept both.
    server_.Stop();
    OnlineFixture::TearDown();
  }

  static CloudSaveManager& Cloud() { return QVR::CloudSave(); }
  static std::string DevicePath() { return "CloudSave/Device/" + Engine::DeviceBridge::DeviceId() + ".json"; }
  static std::string FacebookPath() { return std::string("CloudSave/Facebook/") + kAccount + ".json"; }

  /// Steps frames while the real server answers; false when `condition` does not hold within
  /// `seconds` of real time.
  bool WaitFor(const std::function<bool()>& condition, int seconds = 20) {
    // The limit is in real time because the server answers in real time, however many frames are
    // stepped meanwhile. The condition is tested before the deadline, so one that already holds
    // returns true without stepping a frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  /// Runs frames for `seconds` of stepped time, giving the server real time to answer.
  void Pass(double seconds) {
    // Counts stepped frames, not real time: the real wait is the number of frames times at least
    // 300 microseconds.
    for (double t = 0; t < seconds; t += kFrameSeconds) {
      StepFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }

  /// The object's bytes in the bucket, read directly; none when it is missing.
  std::optional<std::string> ReadObject(const std::string& path) {
    const Backend::Future<Backend::Storage::Bytes> read = Backend::Storage::GetBytesAsync(path, 1 << 20);
    EXPECT_TRUE(WaitFor([&] { return read.IsCompleted(); }));
    // Any end other than Completed gives nullopt, so a failed read looks the same as a missing
    // object. Expectations of "no object" need a reachable server to mean anything.
    if (read.Status() != Backend::TaskStatus::Completed) return std::nullopt;
    return std::string(read.Result().begin(), read.Result().end());
  }

  /// Writes straight into the bucket, as another client of the store would.
  void WriteObject(const std::string& path, const std::string& text) {
    // A test may call this before cloud save has started, so the helper selects the bucket itself.
    ASSERT_TRUE(Backend::Storage::UseBucket(bucketUrl_));
    const Backend::Future<Backend::ObjectMetadata> write =
        Backend::Storage::PutBytesAsync(path, Backend::Storage::Bytes(text.begin(), text.end()));
    ASSERT_TRUE(WaitFor([&] { return write.IsCompleted(); }));
    ASSERT_EQ(write.Status(), Backend::TaskStatus::Completed) << write.ErrorMessage();
  }

  /// Cloud save started and its first pass (the device copy) over.
  void StartAndBindDevice() {
    // A failed ASSERT in this helper or the next ends only the helper; the test body goes on with
    // its next line.
    Cloud().Init(&handler_);
    ASSERT_TRUE(WaitFor([this] { return passes_ >= 1; })) << "the device copy is saved on a first run";
  }

  void LoginAndBindFacebook() {
    // Taken before the login, so that a pass that ended earlier cannot satisfy the wait. Both the
    // finished pass and the binding are required before the social object is read.
    const int before = passes_;
    ASSERT_TRUE(QVR::Account().Login(Vendor::Facebook, nullptr));
    ASSERT_TRUE(WaitFor([&] { return passes_ > before && Cloud().IsDataBindTo(CloudSaveBind::BindToFacebook); }));
  }

  Testing::TempFolder serverFolder_{"s3"};
  // Built from the folder's path, so serverFolder_ must stay declared before it. Members are
  // destroyed in reverse order, which also keeps the folder until the server object is gone.
  Testing::S3Server server_{serverFolder_.Path()};
  std::string bucketUrl_;
  Gems gems_;
  Handler handler_;
  int passes_ = 0;
  std::vector<CloudSaveState> states_;
  // Declared after passes_ and states_, so the subscriptions are destroyed before the fields their
  // callbacks write to.
  std::vector<Engine::Subscription> subscriptions_;
};

// The next test launches this case by name as its first device and relies on the count of 9 and
// the document set here. Changing any of these means changing that test too.
TEST_F(CloudSaveOverS3Test, OneDeviceBindsBothKindsAndUploadsOneSnapshotToEach) {
  gems_.count = 9;
  // The last letter is two UTF-8 bytes, to show that non-ASCII text survives the trip. An ordinary
  // literal is used because a raw string would not turn the hex escapes into bytes.
  handler_.document = "{\"money\":77.0,\"name\":\"Kos Caf\xc3\xa9\"}";
  StartAndBindDevice();
  LoginAndBindFacebook();
  const std::optional<std::string> device = ReadObject(DevicePath());
  const std::optional<std::string> facebook = ReadObject(FacebookPath());
  ASSERT_TRUE(device);
  ASSERT_TRUE(facebook);
  EXPECT_EQ(*facebook, *device) << "one pass, one snapshot";
  // A record is stored as a JSON string inside the snapshot's JSON, so its quotes are escaped:
  // {"count":9} appears in the object as {\"count\":9}.
  EXPECT_NE(facebook->find(R"(\"count\":9)"), std::string::npos) << *facebook;
  EXPECT_TRUE(Cloud().IsDataBindTo(CloudSaveBind::BindToDevice));
  EXPECT_EQ(handler_.notFound, (std::vector<CloudSaveBind>{CloudSaveBind::BindToDevice, CloudSaveBind::BindToFacebook}));
}

TEST_F(CloudSaveOverS3Test, ASecondDeviceFindsTheSocialCopyAndTheConflictIsTheHandlers) {
  // The first device: this same case list in another process with its own data folder.
  std::string output;
  // The child reaches this process's server through the bucket variable and the key pair. When it
  // ends, its social copy with count 9 stays in the bucket, which is the conflict this test needs.
  ASSERT_TRUE(Testing::RunCaseInOwnProcess(
      "CloudSaveOverS3Test.OneDeviceBindsBothKindsAndUploadsOneSnapshotToEach",
      {std::string(kBucketVariable) + "=" + bucketUrl_, std::string("PYREL_S3_ACCESS_KEY_ID=") + Testing::S3Server::kKey,
       std::string("PYREL_S3_SECRET_ACCESS_KEY=") + Testing::S3Server::kKey},
      serverFolder_.File("first-device.txt"), std::chrono::seconds(90), output))
      << output;

  // This device has its own progress and its own device copy.
  gems_.count = 2;
  StartAndBindDevice();
  // The child has left its device copy in the same bucket. "Not found" here therefore also shows
  // that the two processes use different device paths.
  EXPECT_EQ(handler_.notFound, (std::vector<CloudSaveBind>{CloudSaveBind::BindToDevice}));

  ASSERT_TRUE(QVR::Account().Login(Vendor::Facebook, nullptr));
  ASSERT_TRUE(WaitFor([this] { return !handler_.received.empty(); }));
  ASSERT_EQ(handler_.received[0].second, CloudSaveBind::BindToFacebook);
  // A reference into the handler's vector, which a further entry could invalidate, so it is read
  // before any more frames are stepped.
  const CloudSaveData& found = handler_.received[0].first;
  EXPECT_EQ(found.CloudData(), "{\"money\":77.0,\"name\":\"Kos Caf\xc3\xa9\"}") << "letters intact";
  EXPECT_EQ(found.GetData("_Gems_"), R"({"count":9})");
  EXPECT_TRUE(Cloud().IsDecisionPending(CloudSaveBind::BindToFacebook));

  // Until the handler decides, the social copy is not touched, whatever is saved.
  const std::optional<std::string> before = ReadObject(FacebookPath());
  Cloud().AutoSave();
  Pass(3);
  EXPECT_EQ(ReadObject(FacebookPath()), before);

  Cloud().ApplyServerData(CloudSaveBind::BindToFacebook);
  // Checked before another frame is stepped: applying the server data changes the record from 2 to
  // 9 within the call.
  EXPECT_EQ(gems_.count, 9);
  ASSERT_TRUE(WaitFor([this] { return Cloud().IsDataBindTo(CloudSaveBind::BindToFacebook); }));
  // Both snapshots hold count 9, but this device uploads its own document with money 5.0 in place
  // of 77.0, so the bytes must change. That tells the new upload from the copy already there.
  ASSERT_TRUE(WaitFor([&] { return ReadObject(FacebookPath()) != before; }));
  EXPECT_NE(ReadObject(FacebookPath())->find(R"(\"count\":9)"), std::string::npos);
}

TEST_F(CloudSaveOverS3Test, ALogoutDuringARetryWritesNothingForThatAccount) {
  StartAndBindDevice();
  LoginAndBindFacebook();
  const std::optional<std::string> saved = ReadObject(FacebookPath());
  ASSERT_TRUE(saved);

  // Fails the store from the client side while the server keeps running, so the bucket can be read
  // again once the switch is turned back.
  Backend::Storage::SetOffline(true);
  gems_.count = 40;
  Cloud().AutoSave();
  ASSERT_TRUE(WaitFor([this] { return std::count(states_.begin(), states_.end(), CloudSaveState::FailedToSave) > 0; }));
  // The logout falls between the failed save and its retry. The retry must look at the bindings as
  // they are then, not as they were when the save began.
  ASSERT_TRUE(QVR::Account().Logout(Vendor::Facebook, nullptr));
  Backend::Storage::SetOffline(false);
  // No frame runs between going back online and this line, so the pass waited for below is one
  // that ends with the store reachable.
  const int before = passes_;
  ASSERT_TRUE(WaitFor([&] { return passes_ > before; })) << "the retry still saves the device copy";
  Pass(2);

  EXPECT_EQ(ReadObject(FacebookPath()), saved) << "the logged-out account's copy is left as it was";
  // The path that FacebookPath()'s pattern gives for an empty account id, where an upload that
  // ignored the logout could end up.
  EXPECT_FALSE(ReadObject("CloudSave/Facebook/.json"));
  EXPECT_FALSE(Cloud().IsDataBindTo(CloudSaveBind::BindToFacebook));
  EXPECT_NE(ReadObject(DevicePath())->find(R"(\"count\":40)"), std::string::npos);
}

TEST_F(CloudSaveOverS3Test, AnUnreachableServerFailsTheLoadAndKeepsTheLocalProgress) {
  server_.Stop();
  // The key pair stays, so that the failure is the server's absence.
  setenv("PYREL_S3_ACCESS_KEY_ID", Testing::S3Server::kKey, 1);
  setenv("PYREL_S3_SECRET_ACCESS_KEY", Testing::S3Server::kKey, 1);
  gems_.count = 6;
  gems_.Save();
  // The stored text is the baseline: a failed load must change neither the record in memory nor
  // its saved form.
  const std::string stored = Engine::PlayerPrefs::GetString("_Gems_");
  Cloud().Init(&handler_);
  ASSERT_TRUE(WaitFor([this] { return std::count(states_.begin(), states_.end(), CloudSaveState::FailedToLoad) > 0; }));
  unsetenv("PYREL_S3_ACCESS_KEY_ID");
  unsetenv("PYREL_S3_SECRET_ACCESS_KEY");
  EXPECT_TRUE(handler_.notFound.empty()) << "an unreachable store is not a missing copy";
  EXPECT_TRUE(handler_.received.empty());
  // No pass may end here: saving after a load that failed could overwrite a cloud copy that exists
  // but could not be read.
  EXPECT_EQ(passes_, 0);
  EXPECT_EQ(gems_.count, 6);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_Gems_"), stored);
  EXPECT_FALSE(Cloud().IsDataBindTo(CloudSaveBind::BindToDevice));
}

TEST_F(CloudSaveOverS3Test, ACorruptObjectKeepsTheLocalProgressAndIsKeptAside) {
  // JSON cut off after its last key, so it cannot be parsed as a whole. The readable count of 1
  // before the cut would replace the local 3 if the part before it were applied.
  const std::string corrupt = R"({"_extra":{"_Gems_":{"count":1}},"CloudData":)";
  WriteObject(DevicePath(), corrupt);
  gems_.count = 3;
  Cloud().Init(&handler_);
  ASSERT_TRUE(WaitFor([this] { return std::count(states_.begin(), states_.end(), CloudSaveState::FailedToLoad) > 0; }));
  // Frames after the failure give the aside copy time to arrive, and a mistaken upload over the
  // corrupt object time to show.
  Pass(2);
  EXPECT_EQ(gems_.count, 3);
  EXPECT_TRUE(handler_.notFound.empty());
  EXPECT_EQ(passes_, 0);
  EXPECT_EQ(ReadObject(DevicePath()), corrupt);
  // The aside path depends on the object's contents as well as its path, so it is worked out from
  // the very bytes that were uploaded.
  const std::vector<std::uint8_t> bytes(corrupt.begin(), corrupt.end());
  EXPECT_EQ(ReadObject(CloudSaveStorage::AsidePath(DevicePath(), bytes)), corrupt);
}

}  // namespace
