// The settings and account popups from the real launch, through their own controls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/Main/UIPopopMainAccount.h"
#include "Game/UI/Popop/Setting/UIPopopSettingMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using Halvex::Framework::Audio::AudioType;
using Halvex::Framework::Core::QVR;
using P::Shell::PQ;
using P::UI::Popop::Main::UIPopopMainAccount;
using P::UI::Popop::Setting::UIPopopSettingMain;

class UIPopopSettingMainTest : public Testing::LaunchedGame {
 protected:
  static P::UI::Popop::UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  // lastPopop has no value when no popup is current; the empty string stands for that, so tests
  // can compare ids directly.
  static std::string Current() { return Popups().lastPopop.value_or(""); }

  // Each entry of popops holds the animation on the popup's root object, so T must be a component
  // of that same root. An id missing from the map makes at() throw.
  template <class T>
  static T& PopupOf(const std::string& id) {
    return *Popups().popops.at(id).popop->gameObject().GetComponent<T>();
  }

  void OpenSettings() {
    SkipLessons();
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(player().Press(PQ::UI::Main()->Header()->settings->gameObject()));
    // The show animation gets time to end before a test presses controls inside the popup.
    player().Wait(0.8);
    ASSERT_EQ(Current(), "Settings");
  }
};

TEST_F(UIPopopSettingMainTest, TheSwitchesTurnTheirChannelOffAndOnAndShowIt) {
  OpenSettings();
  auto& settings = PopupOf<UIPopopSettingMain>("Settings");
  EXPECT_EQ(settings.version->text(), "Version 1.0.0.0.0");

  struct Case {
    AudioType channel;
    P::UI::Popop::Setting::UIPopopSettingPrefab* element;
  };
  for (const Case& c : {Case{AudioType::BGM, settings.bGMElement.Get()}, Case{AudioType::SFX, settings.sFXElement.Get()}}) {
    ASSERT_GT(QVR::Audio().GetVolume(c.channel), 0.5f) << "a new player hears both";
    EXPECT_EQ(c.element->handleRect->anchoredPosition().x, 105.0f);
    EXPECT_EQ(c.element->markRect->anchoredPosition().x, -110.0f);

    ASSERT_TRUE(player().Press(c.element->toggle->gameObject()));
    // Off means volume exactly 0, the handle moved from 105 to 0, the mark from -110 to -30, and
    // entry 0 of both the sprite and colour lists; entry 1 of the sprites is the on look.
    EXPECT_EQ(QVR::Audio().GetVolume(c.channel), 0.0f);
    EXPECT_EQ(c.element->handleRect->anchoredPosition().x, 0.0f);
    EXPECT_EQ(c.element->markRect->anchoredPosition().x, -30.0f);
    EXPECT_EQ(c.element->handle->sprite(), settings.toggleSprites[0]);
    EXPECT_EQ(c.element->frame->color(), settings.frameColors[0]);

    ASSERT_TRUE(player().Press(c.element->toggle->gameObject()));
    EXPECT_EQ(QVR::Audio().GetVolume(c.channel), 1.0f);
    EXPECT_EQ(c.element->handleRect->anchoredPosition().x, 105.0f);
    EXPECT_EQ(c.element->handle->sprite(), settings.toggleSprites[1]);
  }

  // A switch turned off stays off in the next session, and is drawn so.
  ASSERT_TRUE(player().Press(settings.bGMElement->toggle->gameObject()));
  ASSERT_TRUE(Relaunch());
  EXPECT_EQ(QVR::Audio().GetVolume(AudioType::BGM), 0.0f);
  ASSERT_TRUE(player().Press(PQ::UI::Main()->Header()->settings->gameObject()));
  player().Wait(0.8);
  // The popup is looked up anew, because the earlier reference belongs to the session before
  // Relaunch.
  auto& again = PopupOf<UIPopopSettingMain>("Settings");
  EXPECT_EQ(again.bGMElement->handleRect->anchoredPosition().x, 0.0f);
  // The loop left SFX on, so its handle at 105 shows that the two channels are remembered
  // separately.
  EXPECT_EQ(again.sFXElement->handleRect->anchoredPosition().x, 105.0f);
}

TEST_F(UIPopopSettingMainTest, SettingsLeadToTheQuitDialogAndToTheAccount) {
  OpenSettings();
  auto& settings = PopupOf<UIPopopSettingMain>("Settings");
  ASSERT_TRUE(player().Press(settings.quitButton->gameObject()));
  player().Wait(0.8);
  EXPECT_EQ(Current(), "Quit Game");
  ASSERT_TRUE(player().Press(Popups().popops.at("Quit Game").popop->transform().Find("Panel/No")->gameObject()));
  player().Wait(0.8);

  ASSERT_TRUE(player().Press(PQ::UI::Main()->Header()->settings->gameObject()));
  player().Wait(0.8);
  ASSERT_TRUE(player().Press(settings.accountButton->gameObject()));
  player().Wait(0.8);
  ASSERT_EQ(Current(), "Account");
  auto& account = PopupOf<UIPopopMainAccount>("Account");

  const std::string id = QVR::Device().GetDeviceID();
  // The short form keeps 13 leading and 3 trailing characters, so an id of 16 or more is cut
  // without the two parts overlapping.
  ASSERT_GE(id.size(), 16u);
  EXPECT_EQ(account.deviceValue->text(), id.substr(0, 13) + " ... " + id.substr(id.size() - 3));
  ASSERT_TRUE(player().Press(account.deviceButton->gameObject()));
  EXPECT_EQ(Engine::DeviceBridge::ClipboardText(), id);
  EXPECT_TRUE(account.copiedAnimation->isPlaying());
  EXPECT_EQ(account.statusSyncInfo->text(), "Belum Tersinkron");
  // The game saved this device's copy as it started.
  EXPECT_EQ(account.lastSyncInfo->text(), "Sinkron Terakhir: 0 menit yang lalu");
  EXPECT_EQ(account.statusLoginInfo->text(), "Masuk dengan Facebook");

  // Account was opened from Settings, yet closing it leaves no popup current instead of going
  // back.
  ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
  player().Wait(0.8);
  EXPECT_TRUE(Current().empty());
}

// The login button logs in and out, and a queued cloud-save chooser leaves with the account.
TEST_F(UIPopopSettingMainTest, TheAccountButtonLogsInAndOutAndDropsAQueuedChooser) {
  OpenSettings();
  Sdk::SocialNetwork::SocialSdk::SetLoginSucceeds("1234567890");
  ASSERT_TRUE(player().Press(PopupOf<UIPopopSettingMain>("Settings").accountButton->gameObject()));
  player().Wait(0.8);
  auto& account = PopupOf<UIPopopMainAccount>("Account");

  ASSERT_TRUE(player().Press(account.facebookButton->gameObject()));
  // The login is not assumed to finish within the press, so the test waits up to 5 seconds, then
  // gives the label two frames to follow.
  ASSERT_TRUE(player().WaitUntil([] { return QVR::Account().IsLoggedIn(Halvex::Framework::Account::Vendor::Facebook); }, 5.0));
  player().Frames(2);
  EXPECT_EQ(account.statusLoginInfo->text(), "Keluar dari Facebook");

  // Account is up, so the chooser stays in the queue; logging out must then remove it, or it could
  // still open after Account closes.
  Popups().EnqueuePopUp("Cloudsave", 0, {});
  ASSERT_TRUE(player().Press(account.facebookButton->gameObject()));
  ASSERT_TRUE(player().WaitUntil([] { return !QVR::Account().IsLoggedIn(Halvex::Framework::Account::Vendor::Facebook); }, 5.0));
  player().Frames(2);
  EXPECT_EQ(account.statusLoginInfo->text(), "Masuk dengan Facebook");
  EXPECT_TRUE(Popups().nextPopopIDs.empty());
}

TEST(UIPopopMainAccountText, TheLastSaveReadsInWholeDaysHoursOrMinutes) {
  // Times are in milliseconds: 86400000 is a day, 3600000 an hour and 60000 a minute.
  constexpr std::int64_t now = 1'800'000'000'000;
  struct Case {
    std::int64_t ago;
    const char* text;
  };
  // The age is cut down to the largest whole unit: 25 hours read as 1 day, one millisecond short
  // of a day as 23 hours, and 30 seconds as 0 minutes. A save 5 minutes ahead of the clock gives a
  // negative age, which also reads as 0 minutes.
  for (const Case& c : {Case{25 * 3600000LL, "1 hari yang lalu"}, Case{86399999, "23 jam yang lalu"},
                        Case{86400000, "1 hari yang lalu"}, Case{59 * 60000, "59 menit yang lalu"},
                        Case{3600000, "1 jam yang lalu"}, Case{30000, "0 menit yang lalu"},
                        Case{-5 * 60000, "0 menit yang lalu"}}) {
    EXPECT_EQ(UIPopopMainAccount::LastSaveText(now - c.ago, now), c.text) << c.ago;
  }
  // A save time of 0 stands for no save and gets its own text instead of a very long age.
  EXPECT_EQ(UIPopopMainAccount::LastSaveText(0, now), "Tidak tersinkron");
  // Of 19 characters the first 13 and the last 3 stay and "def" drops out; the 5 characters of
  // "short" come back uncut.
  EXPECT_EQ(UIPopopMainAccount::ShortDeviceId("0123456789abcdefXYZ"), "0123456789abc ... XYZ");
  EXPECT_EQ(UIPopopMainAccount::ShortDeviceId("short"), "short");
}

}  // namespace
