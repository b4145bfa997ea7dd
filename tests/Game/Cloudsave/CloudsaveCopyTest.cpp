// What a launch does with the copy it finds in the cloud store (the local stand-in): a copy
// that cannot be used never replaces the progress and is kept aside; a copy without a version
// is offered like any other; a copy found while a lesson runs waits for the lessons to end.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Cloudsave/CloudsaveMain.h"
#include "Game/Cloudsave/CloudsavePopop.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Sdk/MobileBackend/Storage.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/Game/Cloudsave/CloudsaveFixture.h"

namespace {

using namespace CloudsaveTesting;
using P::Cloudsave::CloudsaveMain;
using P::Cloudsave::CloudsavePopop;
using P::UserData::UserDataManager;

/// The file of this device's copy in the local cloud store.
std::string DeviceCopyFile() {
  // The file name carries the device id, so planting a copy and reading back what the game uploads
  // both go through this one path.
  return Sdk::MobileBackend::Storage::RootFolder() + "/CloudSave/Device/" + Engine::DeviceBridge::DeviceId() + ".json";
}

// A file that is missing or cannot be opened reads as an empty string, so a polling condition that
// searches the text simply fails for that frame and tries again.
std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CloudsaveCopyTest : public CloudsaveFixture {
 protected:
  /// A copy of this device's progress in the store before the game starts.
  void PlaceDeviceCopy(const std::string& snapshot) { WriteFile(DeviceCopyFile(), snapshot); }
  // Looked up afresh on each call instead of being held, so no reference outlives a scene reload.
  // The lookup uses at(), so the popup has to be registered first, which means calling this after
  // Launch().
  static CloudsavePopop& Chooser() { return PopupOf<CloudsavePopop>(CloudsaveMain::POPUP_ID); }
};

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits or underscores. The snapshot is written to the store and later compared byte for byte
// with the text kept aside.
struct UnusableCase {
  const char* name;
  const char* snapshot;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be reported
// as the raw bytes of the struct.
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class CloudsaveUnusableCopyTest : public CloudsaveCopyTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(CloudsaveUnusableCopyTest, KeepsTheLocalProgressAndTheCopyAside) {
  const UnusableCase& c = GetParam();
  // Has to come before Launch(), since it is the launch that looks for a copy.
  PlaceDeviceCopy(c.snapshot);
  // A running lesson would hold the chooser back, and the checks that it does not open would then
  // pass for the wrong reason.
  SkipLessons();
  ASSERT_TRUE(Launch());
  // The store's copy becomes this device's progress, which names the build.
  ASSERT_TRUE(WaitReal([] { return ReadText(DeviceCopyFile()).find(R"(\"version\":\"1.0.0.0.0\")") != std::string::npos; }))
      << ReadText(DeviceCopyFile());
  // Gives a late chooser time to show up, so that its absence below means something.
  player().Wait(1.0);
  EXPECT_NE(Current(), CloudsaveMain::POPUP_ID);
  // The chooser must not be waiting in the queue behind another popup either.
  EXPECT_TRUE(Popups().nextPopopIDs.empty());
  // Three of the four snapshots carry 777 in some damaged form, so a lenient parse that rescued
  // part of the text would show up here.
  EXPECT_NE(UserDataManager::data.money, 777) << "the copy's money never arrives";
  EXPECT_TRUE(log_.Contains("The cloud copy of the saved progress cannot be used"));
  const std::string kept = KeptKey(CloudsaveMain::UNREADABLE_KEY);
  ASSERT_FALSE(kept.empty());
  // The whole document is kept, wrapper included, not just its CloudData part.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kept), c.snapshot);
}

// CloudData is JSON text inside a JSON string. The outer document parses in all four cases and the
// fault lies in that field: an object cut off after a comma, an array, money given as a string,
// and null.
INSTANTIATE_TEST_SUITE_P(
    Copies, CloudsaveUnusableCopyTest,
    ::testing::Values(
        UnusableCase{"ProgressIsNotJson", R"({"_extra":{},"CloudData":"{\"money\":777,","CloudPreview":""})"},
        UnusableCase{"ProgressIsNotAnObject", R"({"_extra":{},"CloudData":"[777]","CloudPreview":""})"},
        UnusableCase{"ProgressOfTheWrongShape", R"({"_extra":{},"CloudData":"{\"money\":\"777\"}","CloudPreview":""})"},
        UnusableCase{"NoProgress", R"({"_extra":{},"CloudData":null,"CloudPreview":null})"}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.name); });

// The snapshot holds money and gem only. The cards must cope with the absent fields, and taking
// the copy up must fill them in.
TEST_F(CloudsaveCopyTest, ACopyWithoutAVersionIsOfferedAndTakenUpAsAnOldSave) {
  PlaceDeviceCopy(R"({"_extra":{},"CloudData":"{\"money\":5000.0,\"gem\":7.0}","CloudPreview":""})");
  SkipLessons();
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(WaitReal([] { return Current() == CloudsaveMain::POPUP_ID; })) << "up: " << Current();
  player().Wait(0.6);
  // Card 0 is the cloud copy and card 1 this device's progress. Money is shown in thousands: 5000
  // becomes "5.00 rb".
  EXPECT_EQ(Chooser().choices[0].goldAmount->text(), "5.00 rb");
  EXPECT_EQ(Chooser().choices[0].gemAmount->text(), "7");
  EXPECT_EQ(Chooser().choices[0].buildingCount->text(), "0");

  // Kept only to compare addresses: a different VornMain means that the scene was loaded again. It
  // must not be dereferenced after that.
  const P::Vorn::VornMain* sceneBefore = PQ::Vorn::Main();
  // No card is pressed first, as card 0 is already selected. This press only asks for
  // confirmation; the second one applies the choice.
  ASSERT_TRUE(player().Press(Chooser().confirmButton->gameObject()));
  player().Wait(0.6);
  ASSERT_TRUE(player().Press(Chooser().confirmButton->gameObject()));
  // Main() may be null between the two scenes, hence the null check before the comparison.
  ASSERT_TRUE(WaitReal([sceneBefore] {
    return PQ::Vorn::Main() != nullptr && PQ::Vorn::Main() != sceneBefore && P::Scenes::GameScenes::IsInteractive();
  }));
  EXPECT_EQ(UserDataManager::data.money, 5000);
  EXPECT_EQ(UserDataManager::data.gem, 7);
  // The copy named no version, so this value was filled in while it was taken up.
  EXPECT_EQ(UserDataManager::data.version, "1.0.0.0.0");
  EXPECT_FALSE(UserDataManager::data.buildings.empty()) << "the save check completed the old save";
}

// SkipLessons() is left out on purpose, so the launch begins in a lesson.
TEST_F(CloudsaveCopyTest, ACopyFoundDuringTheLessonsIsOfferedWhenTheyEnd) {
  PlaceDeviceCopy(R"({"_extra":{},"CloudData":"{\"money\":5000.0,\"gem\":7.0,\"version\":\"1.0.0.0.0\"}","CloudPreview":""})");
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(PQ::Tutorial::Main()->onProgress) << "a new player starts with a lesson";
  // Proves that the copy has already arrived; otherwise the chooser's absence below could just
  // mean a slow store.
  ASSERT_TRUE(WaitReal([] { return CloudsaveMain::serverData.has_value(); }));
  player().Wait(1.0);
  EXPECT_NE(Current(), CloudsaveMain::POPUP_ID) << "the lesson keeps the screen";
  ASSERT_TRUE(PlayFirstLessons());
  ASSERT_TRUE(player().WaitUntil([] { return Current() == CloudsaveMain::POPUP_ID; }, 10.0)) << "up: " << Current();
  player().Wait(0.6);
  EXPECT_EQ(Chooser().choices[0].goldAmount->text(), "5.00 rb");
  // Keeping this device's progress closes the chooser and play goes on.
  ASSERT_TRUE(player().Press(Chooser().choices[1].button->gameObject()));
  ASSERT_TRUE(player().Press(Chooser().confirmButton->gameObject()));
  player().Wait(0.6);
  ASSERT_TRUE(player().Press(Chooser().confirmButton->gameObject()));
  ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable() && !Popups().lastPopop; }, 5.0)) << Current();
  // 5000 is the declined copy's money.
  EXPECT_NE(UserDataManager::data.money, 5000);
}

TEST_F(CloudsaveCopyTest, ACopyFoundWhileAPopupIsUpWaitsUntilItCloses) {
  // The account's copy exists; the login answers only after the player has moved on to the settings.
  WriteFile(Sdk::MobileBackend::Storage::RootFolder() + "/CloudSave/Facebook/10000000001.json",
            R"({"_extra":{},"CloudData":"{\"money\":5000.0,\"gem\":7.0,\"version\":\"1.0.0.0.0\"}","CloudPreview":""})");
  // The login has to answer after the settings are open. The waits between the login press and
  // that check add up to 0.8 + 0.8 = 1.6, well inside the latency of 3.
  Sdk::SocialNetwork::SocialSdk::SetLoginLatency(3.0f);
  SkipLessons();
  ASSERT_TRUE(Launch());
  PressLogin();
  // PressLogin() leaves the account popup up, and it has to close before the header's settings
  // button is used.
  ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
  player().Wait(0.8);
  ASSERT_TRUE(player().Press(PQ::UI::Main()->Header()->settings->gameObject()));
  player().Wait(0.8);
  ASSERT_EQ(Current(), "Settings");

  // From here the copy is in hand, so only the open settings popup can be holding the chooser
  // back.
  ASSERT_TRUE(WaitReal([] { return CloudsaveMain::serverData.has_value(); }));
  player().Wait(0.6);
  EXPECT_EQ(Current(), "Settings") << "the settings stay up";
  ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
  ASSERT_TRUE(player().WaitUntil([] { return Current() == CloudsaveMain::POPUP_ID; }, 5.0)) << "up: " << Current();
  player().Wait(0.6);
  EXPECT_EQ(Chooser().choices[0].goldAmount->text(), "5.00 rb");
  EXPECT_FALSE(Popups().isCloseable) << "forced, as when it opens at once";
}

}  // namespace
