#pragma once
// The popup "Rank Up": shown forced right after the rank-up reset with the new rank's number,
// title, badge and frame. Only its confirm closes it, and that lets the queued reveals follow.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Popop/IdlingPopop.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopopMainRank : public IdlingPopop {
 public:
  static constexpr const char* POPUP_ID = "Rank Up";
  static constexpr int RANK_INFO_LARGE_SIZE = 100;
  /// The highest rank that has a frame of its own.
  static constexpr int MAX_FRAME = 49;

  Engine::Ref<Engine::Text> rankInfo;
  Engine::Ref<Engine::Text> rankTitle;
  /// Never written.
  Engine::Ref<Engine::Text> rankHeader;
  Engine::Ref<Framework::Asset::AssetChanger> frameChanger;
  Engine::Ref<Framework::Asset::AssetChanger> iconChanger;
  Engine::Ref<Engine::RectTransform> iconRect;
  Engine::Ref<Engine::Button> confirmButton;
  /// The rank line; "{value}" takes the rank number.
  std::string rankInfoTemplate = "{value}";

  void ResetState() override;
  void OnConfirm();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Subscription _confirmClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
