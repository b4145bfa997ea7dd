#pragma once
// The popup "Periodic Confirmation": asks before a reward is taken. Mode 0 offers a flying reward
// for a rewarded video, then hands it to "Periodic"; mode 1 confirms a gem-shop purchase and
// carries it out. Declining is the shared close button's, which the manager reports.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"

namespace Halvex::Vadozu::Pyrel::Database {
struct ShopDB;
}

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class UIPopopDialogPeriodic : public Engine::Behaviour {
 public:
  static constexpr const char* POPUP_ID = "Periodic Confirmation";

  Engine::Ref<Engine::Button> shopButton;
  Engine::Ref<Engine::Button> adsButton;
  Engine::Ref<Engine::Text> price;
  Engine::Ref<Engine::Text> header;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Text> reward;
  Engine::Ref<Framework::Asset::AssetChanger> sprite;
  /// By mode.
  std::vector<std::string> headerTexts;
  std::vector<std::string> descriptionTexts;

  /// Mode 0: requests the video; its earned reward opens "Periodic" with the same reward.
  void OnAdsClicked();
  /// Mode 1: pays the price and carries the purchase out.
  void OnShopClicked();
  int mode() const { return _mode; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnVideoWatched();
  /// The shop item bought has no duration: its own reveal follows.
  void GrantItem(const Database::ShopDB& shop);

  int _mode = 0;
  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
