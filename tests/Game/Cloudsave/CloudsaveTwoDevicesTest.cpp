// Two devices of one player sharing the account's cloud copy on an S3 server on loopback, each
// with its own data folder and process: the first logs in through the account popup and saves;
// the second logs in, finds that copy and lets the player choose, through the two-step confirm,
// which progress to keep. The chosen one is played on, the other is kept aside.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Cloudsave/CloudsaveMain.h"
#include "Game/Cloudsave/CloudsavePopop.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Sdk/MobileBackend/Storage.h"
#include "support/OwnProcessCase.h"
#include "support/S3Server.h"
#include "tests/Game/Cloudsave/CloudsaveFixture.h"

namespace {

using namespace CloudsaveTesting;
using Halvex::Framework::Account::Vendor;
using Halvex::Framework::CloudSave::CloudSaveBind;
using Halvex::Framework::Core::QVR;
using P::Cloudsave::CloudsaveMain;
using P::Cloudsave::CloudsavePopop;
using P::UserData::UserDataManager;
namespace Backend = Sdk::MobileBackend;

/// Set for the first device's process: the bucket the second device's server holds.
constexpr const char* kBucketVariable = "PYREL_TEST_CLOUDSAVE_BUCKET";
/// The social stand-in's account, the same on both devices.
constexpr const char* kAccountCopy = "CloudSave/Facebook/10000000001.json";

class CloudsaveTwoDevicesTest : public CloudsaveFixture {
 protected:
  void SetUp() override {
    if (const char* bucket = std::getenv(kBucketVariable)) {
      bucketUrl_ = bucket;
    } else {
      ASSERT_EQ(server_.Start(), "") << "the S3 server on loopback is needed for these tests";
      bucketUrl_ = server_.BucketUrl();
    }
    WriteSettings("Storage/StorageConfig", R"({"firebaseConfig":{"bucketURL":")" + bucketUrl_ + R"("}})");
  }

  void TearDown() override {
    server_.Stop();
    CloudsaveFixture::TearDown();
  }

  /// The copy at `path` as it stands in the bucket; none while it is missing.
  std::optional<std::string> CopyAt(const std::string& path) {
    const Backend::Future<Backend::Storage::Bytes> read = Backend::Storage::GetBytesAsync(path, 1 << 22);
    if (!WaitReal([&] { return read.IsCompleted(); })) return std::nullopt;
    if (read.Status() != Backend::TaskStatus::Completed) return std::nullopt;
    return std::string(read.Result().begin(), read.Result().end());
  }

  /// Waits until the copy at `path` holds `fragment` (the game's document sits in it as JSON text).
  bool CopyHolds(const std::string& fragment, const std::string& path = kAccountCopy) {
    return WaitReal([&] {
      const std::optional<std::string> copy = CopyAt(path);
      return copy && copy->find(fragment) != std::string::npos;
    });
  }

  /// The first device, played in a process of its own.
  void PlayFirstDevice() {
    std::string output;
    ASSERT_TRUE(Testing::RunCaseInOwnProcess(
        "CloudsaveTwoDevicesTest.ALoginThroughTheAccountPopupThenASaveUploadsTheProgress",
        {std::string(kBucketVariable) + "=" + bucketUrl_, std::string("PYREL_S3_ACCESS_KEY_ID=") + Testing::S3Server::kKey,
         std::string("PYREL_S3_SECRET_ACCESS_KEY=") + Testing::S3Server::kKey},
        serverFolder_.File("first-device.txt"), std::chrono::seconds(150), output))
        << output;
  }

  static CloudsavePopop& Chooser() { return PopupOf<CloudsavePopop>(CloudsaveMain::POPUP_ID); }
  static std::string CardText(int card, const char* field) {
    const P::Cloudsave::CloudsaveChoiceUI& choice = Chooser().choices.at(static_cast<std::size_t>(card));
    const Engine::Ref<Engine::Text>& label = std::string(field) == "gold"    ? choice.goldAmount
                                             : std::string(field) == "gems"  ? choice.gemAmount
                                             : std::string(field) == "rank"  ? choice.rankNumber
                                                                             : choice.buildingCount;
    return label->text();
  }
  static bool CardShown(int card) {
    return Chooser().choices.at(static_cast<std::size_t>(card)).rect->gameObject().activeSelf();
  }

  Testing::TempFolder serverFolder_{"s3"};
  Testing::S3Server server_{serverFolder_.Path()};
  std::string bucketUrl_;
};

// Also the first device of the cases below.
TEST_F(CloudsaveTwoDevicesTest, ALoginThroughTheAccountPopupThenASaveUploadsTheProgress) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  PressLogin();
  ASSERT_TRUE(WaitReal([] { return QVR::CloudSave().IsDataBindTo(CloudSaveBind::BindToFacebook); }))
      << "a first login finds no copy and binds the account";
  EXPECT_EQ(Current(), "Account") << "nothing to choose: the login popup stays";

  UserDataManager::data.money = 987654;
  UserDataManager::data.gem = 321;
  UserDataManager::data.rank->level = 3;
  UserDataManager::data.buildings.at(1).isBuilt = true;
  UserDataManager::Save(true);
  EXPECT_TRUE(CopyHolds(R"(\"money\":987654)"));
  EXPECT_TRUE(CopyHolds(R"(\"gem\":321)"));
}

enum class Side { Server, Device };

void PrintTo(Side side, std::ostream* os) { *os << (side == Side::Server ? "ServerCopy" : "ThisDevice"); }

class CloudsaveChoiceTest : public CloudsaveTwoDevicesTest, public ::testing::WithParamInterface<Side> {};

TEST_P(CloudsaveChoiceTest, TheSecondDeviceChoosesThroughTheTwoStepConfirmAndKeepsTheOther) {
  const Side side = GetParam();
  PlayFirstDevice();
  if (HasFatalFailure()) return;

  SkipLessons();
  ASSERT_TRUE(Launch());
  UserDataManager::data.money = 4321;
  UserDataManager::data.gem = 12;
  UserDataManager::Save(false);
  const P::Vorn::VornMain* sceneBefore = PQ::Vorn::Main();
  PressLogin();
  ASSERT_TRUE(WaitReal([] { return Current() == CloudsaveMain::POPUP_ID; })) << "up: " << Current();
  player().Wait(0.6);
  const char* shot = std::getenv("PYREL_CLOUDSAVE_CAPTURE");
  if (shot != nullptr) Engine::OffscreenCapture().CaptureToPng(540, 960, shot);

  // The login popup gave way; the server's copy above this device's.
  EXPECT_FALSE(Popups().popops.at("Account").popop->gameObject().activeSelf());
  EXPECT_EQ(CardText(0, "gold"), "987.65 rb");
  EXPECT_EQ(CardText(0, "gems"), "321");
  EXPECT_EQ(CardText(1, "gold"), "4.32 rb");
  EXPECT_EQ(CardText(1, "gems"), "12");
  EXPECT_EQ(CardText(0, "rank"), "Rank 3");
  EXPECT_EQ(CardText(0, "buildings"), "2");
  EXPECT_EQ(CardText(1, "rank"), "Rank 0");
  EXPECT_EQ(CardText(1, "buildings"), "1");
  EXPECT_EQ(Chooser().choices[0].rect->transform().localScale().x, CloudsavePopop::SELECTED_SIZE.x);

  // Forced: the overlay does not take it away.
  player().Press(Popups().OverlayAnimation->gameObject());
  player().Wait(0.6);
  ASSERT_EQ(Current(), CloudsaveMain::POPUP_ID);

  const int chosen = side == Side::Server ? 0 : 1;
  if (chosen == 1) {
    ASSERT_TRUE(player().Press(Chooser().choices[1].button->gameObject()));
    EXPECT_EQ(Chooser().choices[1].rect->transform().localScale().x, CloudsavePopop::SELECTED_SIZE.x);
    EXPECT_EQ(Chooser().choices[0].rect->transform().localScale().x, 1.0f);
  }
  // The first confirmation asks again, with only the chosen card; cancel brings both back.
  ASSERT_TRUE(player().Press(Chooser().confirmButton->gameObject()));
  player().Wait(0.6);
  EXPECT_TRUE(CardShown(chosen));
  EXPECT_FALSE(CardShown(1 - chosen));
  EXPECT_EQ(Chooser().warningGroup->alpha(), 1.0f);
  EXPECT_EQ(Chooser().cancelButton->transform().localScale().x, 1.0f);
  if (shot != nullptr) Engine::OffscreenCapture().CaptureToPng(540, 960, std::string(shot) + ".confirm.png");
  ASSERT_TRUE(player().Press(Chooser().cancelButton->gameObject()));
  player().Wait(0.6);
  EXPECT_TRUE(CardShown(0));
  EXPECT_TRUE(CardShown(1));
  EXPECT_EQ(Chooser().warningGroup->alpha(), 0.0f);
  EXPECT_EQ(Current(), CloudsaveMain::POPUP_ID);
  EXPECT_EQ(UserDataManager::data.money, 4321) << "nothing is applied before the second confirmation";

  ASSERT_TRUE(player().Press(Chooser().confirmButton->gameObject()));
  player().Wait(0.6);
  ASSERT_TRUE(player().Press(Chooser().confirmButton->gameObject()));

  if (side == Side::Server) {
    // The game starts again with the server's progress, which is stored at once.
    ASSERT_TRUE(WaitReal([sceneBefore] { return PQ::Vorn::Main() != nullptr && PQ::Vorn::Main() != sceneBefore &&
                                                P::Scenes::GameScenes::IsInteractive(); }));
    EXPECT_EQ(UserDataManager::data.money, 987654);
    EXPECT_EQ(UserDataManager::data.gem, 321);
    EXPECT_EQ(UserDataManager::data.rank->level, 3);
    EXPECT_EQ(UserDataManager::GetOwnBuildingCount(), 2);
    EXPECT_NE(Engine::PlayerPrefs::GetString("_UserData_").find("\"money\":987654"), std::string::npos);
    const std::string kept = KeptKey(CloudsaveMain::REPLACED_LOCAL_KEY);
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(Engine::PlayerPrefs::GetString(kept).find("\"money\":4321"), std::string::npos);
    // Every copy this device may write now holds the progress taken, this device's own too.
    EXPECT_TRUE(CopyHolds(R"(\"money\":987654)", "CloudSave/Device/" + Engine::DeviceBridge::DeviceId() + ".json"));
    // What the rank taken up opened is revealed now; the chooser itself has gone.
    EXPECT_NE(Current(), CloudsaveMain::POPUP_ID);
    EXPECT_FALSE(Popups().popops.at(CloudsaveMain::POPUP_ID).popop->gameObject().activeSelf());
  } else {
    // Play goes on here, and this progress becomes the account's copy.
    player().Wait(1.0);
    EXPECT_EQ(PQ::Vorn::Main(), sceneBefore) << "no reload";
    EXPECT_EQ(UserDataManager::data.money, 4321);
    EXPECT_EQ(UserDataManager::data.rank->level, 0);
    EXPECT_TRUE(CopyHolds(R"(\"money\":4321)"));
    const std::string kept = KeptKey(CloudsaveMain::DECLINED_SERVER_KEY);
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(Engine::PlayerPrefs::GetString(kept).find(R"(\"money\":987654)"), std::string::npos);
    ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable() && !Popups().lastPopop; }, 5.0));
    player().Wait(1.0);
    EXPECT_FALSE(Popups().OverlayAnimation->gameObject().activeSelf()) << "the overlay is left over the game";
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, CloudsaveChoiceTest, ::testing::Values(Side::Server, Side::Device),
                         [](const ::testing::TestParamInfo<Side>& info) {
                           return std::string(info.param == Side::Server ? "ServerCopy" : "ThisDevice");
                         });

}  // namespace
