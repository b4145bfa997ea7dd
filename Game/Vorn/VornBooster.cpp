/*
 * Turns a tap on a speed-up button into the renovation popup for the site the button is bound to.
 * The live site is checked first and the saved building second, so a building that counts as built
 * in either one refuses the tap. The popup learns its building and its mode through fields set
 * just before it is shown.
 */
#include "Game/Vorn/VornBooster.h"

#include <cstddef>
#include <string>

#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornBuildingConstruct.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

bool VornBooster::IsRaycasted() {
  VornBuildingConstruct* site = _control.Get();
  // A booster speeds up a running construction only; a site for sale or built has nothing to speed.
  if (site == nullptr || !site->isConstructing() || site->isBuilt()) return false;
  auto& buildings = UserData::UserDataManager::data.buildings;
  const int id = site->id();
  if (id < 0 || static_cast<std::size_t>(id) >= buildings.size() || buildings[static_cast<std::size_t>(id)].isBuilt) {
    return false;
  }
  if (UI::Popop::UIPopupMain* badge = Shell::PQ::UI::Popop()) {
    badge->RefreshGemPopUp();
    badge->ShowGemPopUp(true, 0);
  }
  int mode = 0;
  // Mode 0 stands for gems and 1 for a video; with no video ready, or MAX_ADS already counted, the
  // tap is passed on.
  if (type == BoosterType::Ads) {
    if (!Framework::Core::QVR::Advertisement().IsAdAvailable(Framework::Advertisement::AdType::VideoRewarded)) return false;
    if (buildings[static_cast<std::size_t>(id)].adsCounter >= MAX_ADS) return false;
    mode = 1;
  }
  UI::Popop::UIPopupMain* popup = Shell::PQ::UI::Popop();
  if (popup == nullptr) return false;
  popup->building = id;
  popup->descriptionIndex = mode;
  popup->ShowPopUp(true, true, true, std::string("Percepatan Renovasi"));
  return true;
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
