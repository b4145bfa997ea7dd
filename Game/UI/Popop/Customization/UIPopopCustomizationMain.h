#pragma once
// The popup "Customization": renames the context building for RENAME_COST gems and applies one of
// the wallpapers of a scrolling list. Wallpapers unlock by rank (their table row) or by purchase
// (premium ids beyond the table); unlocked cards come first, each group in id order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Template/Singleton.h"
#include "Game/UI/Popop/Customization/UIPopopCustomizationPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization {

class UIPopopCustomizationMain final : public Template::Singleton<UIPopopCustomizationMain> {
 public:
  static constexpr const char* POPUP_ID = "Customization";
  static constexpr double RENAME_COST = 50;
  /// Shown on premium cards, which only the gem shop unlocks.
  static constexpr const char* PREMIUM_TEXT = "Beli di Toko";
  static constexpr const char* RANK_PREFIX = "Peringkat ";
  /// The localisation type of the wallpaper names.
  static constexpr const char* NAME_STRING_TYPE = "Wallpaper_Name";

  Engine::Ref<Engine::Button> renameButton;
  Engine::Ref<Engine::Image> renameSprite;
  Engine::Ref<Engine::Text> inputPlaceholder;
  Engine::Ref<Engine::InputField> inputName;
  /// Object template of a card.
  std::string wallpaperPrefab;
  Engine::Ref<Engine::Transform> contentParent;
  Engine::Ref<Engine::ScrollRect> contentScroll;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Image> confirmSprite;
  /// 0 the normal frame, 1 the premium one.
  std::vector<std::shared_ptr<const Engine::Sprite>> frameSprites;

  /// Cards in sort order.
  const std::map<int, Engine::Ref<UIPopopCustomizationPrefab>>& cards() const { return _wallpaperManagers; }
  UIPopopCustomizationPrefab* applied() const { return _appliedManager.Get(); }
  UIPopopCustomizationPrefab* selected() const { return _selectedManager.Get(); }

  void SelectCard(UIPopopCustomizationPrefab& card);
  void ApplyWallpaper();
  void Rename();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void BuildList();
  void FitContent();
  void CheckUnlocks();
  void Highlight(UIPopopCustomizationPrefab& card);
  void SetConfirmOn(bool on);
  void OnNameChanged(const std::string& typed);
  int ContextBuilding() const;

  Engine::Ref<Engine::Animation> _animation;
  std::string _previousName;
  // Sort key -> card.
  std::map<int, Engine::Ref<UIPopopCustomizationPrefab>> _wallpaperManagers;
  Engine::Ref<UIPopopCustomizationPrefab> _appliedManager;
  Engine::Ref<UIPopopCustomizationPrefab> _selectedManager;
  std::vector<Engine::Subscription> _subscriptions;
  bool _built = false;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization
