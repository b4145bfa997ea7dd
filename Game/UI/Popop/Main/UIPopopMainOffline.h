#pragma once
// The popup "Offline Earning": money earned over a stretch of time, with the player's rank.
// Mode 0 the earnings while the game was closed (paid by its collect button), mode 1 the result
// of a time skip bought in the gem shop (already paid at purchase). Only the collect button
// closes it: the overlay never does.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Popop/IdlingPopop.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UIPopopMainOffline : public IdlingPopop {
 public:
  static constexpr const char* POPUP_ID = "Offline Earning";

  Engine::Ref<Engine::Text> money;
  Engine::Ref<Engine::Text> time;
  Engine::Ref<Engine::Transform> icon;
  Engine::Ref<Engine::Button> collectButton;
  Engine::Ref<Engine::Text> rankInfo;
  Engine::Ref<Engine::Text> rankTitle;
  Engine::Ref<Framework::Asset::AssetChanger> rankChanger;
  Engine::Ref<Framework::Asset::AssetChanger> emblemChanger;
  /// By mode; editor data that the rules do not read.
  std::vector<std::string> headerTexts;
  /// The time line; "{Day}", "{Hour}" and "{Minute}" take the parts of the time away.
  std::string descriptionText = "{Day} hari {Hour} jam {Minute} menit";

  /// Pays the earnings of mode 0 once and closes.
  void OnCollect();
  /// The amount shown.
  double bonusIncome() const { return _bonusIncome; }
  /// The time line for `seconds`.
  std::string TimeText(long long seconds) const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  int _mode = 0;
  double _bonusIncome = 0;
  Engine::Subscription _collectClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
