#pragma once
// The popup "New Packs": reveals up to five cards at once, tenants or facilities unlocked at a
// new rank (as silhouettes) or cards granted to several of them (as full cards with their card
// progress). The mode is the popup context's descriptionIndex. The cards and the confirm button
// come in through the popup's clips, whose events call the operations below.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Popop/IdlingPopop.h"
#include "Game/UI/Popop/Main/RaritySpriteSet.h"
#include "Game/UI/Popop/NewPacks/UIPopopNewPacksPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks {

class UIPopopNewPacksMain final : public IdlingPopop {
 public:
  static constexpr const char* POPUP_ID = "New Packs";
  static constexpr int CARD_SLOTS = 5;
  static constexpr int MODE_COUNT = 5;
  static constexpr const char* NEW_TEXT = "BARU!";
  static constexpr const char* LEVEL_UP_TEXT = "Level Up!";
  /// The clip that brings in the confirm button.
  static constexpr const char* BUTTON_CLIP = "pop_show_btn";

  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Text> description;
  std::array<Engine::Ref<UIPopopNewPacksPrefab>, CARD_SLOTS> packs;
  Engine::Ref<Engine::Image> facilityPack;
  Engine::Ref<Engine::ParticleSystem> shineEffect;
  /// One per mode 0 to 4.
  std::vector<std::string> descriptionTexts;
  /// 0 the normal pack, 1 the gold pack.
  std::vector<std::shared_ptr<const Engine::Sprite>> packSprites;
  Engine::Color shardFullColor = Engine::Color::White();
  Engine::Color shardDefaultColor = Engine::Color::White();
  Main::RaritySpriteSet rarityArt;

  /// Cards of the current showing (entries of the mode's list, also past the slots).
  int count() const { return _count; }
  /// Anchored card positions for a layout of `cards` (clamped to 2 to 5).
  static const std::array<Engine::Vector2, CARD_SLOTS>& Layout(int cards);

  // Called by the clips' events.
  /// 1 in mode 4: the shine plays for a gold first facility, else stops; any other index stops it.
  void PlayParticle(int playIndex);
  /// Once the last shown card is in, the show stops and the confirm button comes in.
  void CheckShowingPackAnimation(int currentPack);
  void PlayIdleAnimation();
  /// Modes 3 and 4: the granted numbers show.
  void CheckShowCardCount();

  void ResetState() override;
  /// The next queued reveal follows at once, otherwise the popup closes.
  void OnConfirm();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  int Mode() const;
  const std::vector<std::string>* ModeList(int mode) const;
  void CleanCard(UIPopopNewPacksPrefab& card);
  void FillUnlocked(UIPopopNewPacksPrefab& card, const std::string& id, bool isTenant);
  void FillGranted(UIPopopNewPacksPrefab& card, const std::string& id, bool isTenant);
  bool FirstFacilityIsGold() const;

  int _count = 0;
  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks
