/*
 * Drives the account popup: it shows a shortened device id, copies the full one on a tap, and logs
 * the player in to or out of Facebook. Start wires the buttons and sets the login line, which the
 * login and logout callbacks change afterwards. The two sync lines are instead read again from the
 * cloud save manager in each Update.
 */
#include "Game/UI/Popop/Main/UIPopopMainAccount.h"

#include <cstddef>
#include <optional>

#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/BuildMode.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

using Framework::Account::Vendor;
using Framework::Core::QVR;

constexpr std::int64_t kMinute = 60000;
constexpr std::int64_t kHour = 3600000;
constexpr std::int64_t kDay = 86400000;
constexpr const char* kVendorName = "Facebook";

}  // namespace

// The largest whole unit wins and the division drops the rest: 90000000 ms is past one day and
// reads as 1 day, 7199999 ms reads as 1 hour, and 59999 ms as 0 minutes.
std::string UIPopopMainAccount::LastSaveText(std::int64_t savedAt, std::int64_t now) {
  if (savedAt <= 0) return "Tidak tersinkron";
  const std::int64_t d = now - savedAt;
  // Comparing with the unit minus one makes the limit inclusive, so exactly 86400000 ms already
  // counts as a day.
  if (d > kDay - 1) return std::to_string(d / kDay) + " hari yang lalu";
  if (d > kHour - 1) return std::to_string(d / kHour) + " jam yang lalu";
  // A device clock set back reads as just now rather than as minutes to come.
  return std::to_string(d > 0 ? d / kMinute : 0) + " menit yang lalu";
}

std::string UIPopopMainAccount::ShortDeviceId(const std::string& id) {
  // The shown parts take 13 + 3 = 16 characters, so from that length on they cannot overlap, and a
  // shorter id is returned whole.
  if (id.size() < 16) return id;
  return id.substr(0, 13) + " ... " + id.substr(id.size() - 3);
}

void UIPopopMainAccount::Start() {
  // The device manager has to be initialized before its id is read below.
  if (!QVR::Device().IsInitialized()) QVR::Device().Init();
  if (Engine::Button* button = deviceButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { CopyDeviceId(); }));
  if (Engine::Text* text = deviceValue.Get()) text->SetText(ShortDeviceId(QVR::Device().GetDeviceID()));
  SetLoginText(QVR::Account().IsLoggedIn(Vendor::Facebook));
  if (Engine::Button* button = facebookButton.Get()) {
    _subscriptions.push_back(button->onClick().Add([this] { OnAccountButton(); }));
  }
}

void UIPopopMainAccount::Update() {
  const auto& cloud = QVR::CloudSave();
  if (Engine::Text* text = statusSyncInfo.Get()) {
    const bool bound = cloud.IsDataBindTo(Framework::CloudSave::CloudSaveBind::BindToFacebook);
    text->SetText(std::string(bound ? "Sudah" : "Belum") + " Tersinkron");
  }
  if (Engine::Text* text = lastSyncInfo.Get()) {
    text->SetText("Sinkron Terakhir: " +
                  LastSaveText(cloud.GetLastSaveTime(), Framework::Core::GeneralUtility::GetCurrentDeviceTime()));
  }
}

void UIPopopMainAccount::CopyDeviceId() {
  // A tap while the hint is still playing does not restart it, but the id is copied again all the
  // same.
  if (Engine::Animation* hint = copiedAnimation.Get(); hint != nullptr && hint->defaultClip() != nullptr &&
                                                         !hint->IsPlaying(hint->defaultClip()->name())) {
    hint->Play();
  }
  // Copies the full id, not the shortened text on the label.
  QVR::Device().CopyToClipboard(QVR::Device().GetDeviceID());
}

void UIPopopMainAccount::SetLoginText(bool loggedIn) {
  const std::size_t index = loggedIn ? 1 : 0;
  // With too few texts set, the label keeps what it showed before.
  if (Engine::Text* text = statusLoginInfo.Get(); text != nullptr && index < statusLoginTexts.size()) {
    text->SetText(statusLoginTexts[index]);
  }
}

void UIPopopMainAccount::OnAccountButton() {
  auto& accounts = QVR::Account();
  // The callbacks hold a Ref instead of this, because the popup may be gone when the answer comes;
  // they then skip the label and still write the log.
  Engine::Ref<UIPopopMainAccount> self(this);
  if (accounts.IsLoggedIn(Vendor::Facebook)) {
    // The chooser of a cloud copy of the account that is leaving has nothing left to choose.
    if (UIPopupMain* popups = Shell::PQ::UI::Popop()) popups->DequeuePopUp(std::string(CLOUDSAVE_ID));
    accounts.Logout(Vendor::Facebook, [self](Vendor) {
      if (UIPopopMainAccount* popup = self.Get()) popup->SetLoginText(false);
      Shell::PyrelDebug::Log(std::string(kVendorName) + " Logout Success");
    });
    return;
  }
  accounts.Login(Vendor::Facebook, [self](Vendor, bool loggedIn, const std::string& accountID,
                                          const std::optional<Framework::Account::ExtraInformation>&) {
    if (!loggedIn) {
      Shell::PyrelDebug::Log(std::string(kVendorName) + " Login Failed");
      return;
    }
    if (UIPopopMainAccount* popup = self.Get()) popup->SetLoginText(true);
    // An account id is personal data: Release logs leave it out.
    std::string line = std::string(kVendorName) + " Login Success.";
    if constexpr (Framework::Core::AppConfig::BUILD_MODE != Framework::Core::BuildMode::Release) {
      line += " Account ID : " + accountID;
    }
    Shell::PyrelDebug::Log(line);
  });
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
