#pragma once
// The popup "Gacha": fills an empty room with a tenant drawn at random. Card 0 is drawn free once
// the show clip has ended; card 1 is offered for a rewarded video and drawn after it. Every draw
// spins tenant photos until it settles on the drawn tenant; the chosen card's tenant moves in
// and "New Collectible" follows in the mode that fits the player's collection.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Database/TenantDB.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/Main/RaritySpriteSet.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha {

class UIPopopGachaMain : public Engine::Behaviour {
 public:
  /// A photo enters at y = +OUTSIDE_POS and leaves below -OUTSIDE_POS of its card window.
  static constexpr float OUTSIDE_POS = 380.0f;
  /// Rest position of the card back.
  static constexpr Engine::Vector2 ORIGIN_POS{0.0f, -47.1f};
  /// The cards' height, and how far each card of a pair stands from the middle.
  static constexpr float CARD_Y = 200.0f;
  static constexpr float CARD_SIDE_X = 275.0f;
  /// Pause after a spin has settled.
  static constexpr float ADS_DELAYER = 0.6f;
  /// Where the drawn photo comes to rest.
  static constexpr float PHOTO_REST_Y = -75.0f;
  /// Spin time left below which the spin slows down.
  static constexpr float SLOWING_TIME = 0.75f;
  static constexpr const char* ADS_CLIP = "pop_gacha_ads";

  /// Seconds of spinning before the spin settles.
  float duration = 1.6f;
  /// Spin step in interface units per frame.
  float speed = 70.0f;
  /// The ad badge on card 1; shrinks away once the video has been watched.
  Engine::Ref<Engine::RectTransform> adsRect;
  /// The ad badge's idle loop (its default clip).
  Engine::Ref<Engine::Animation> adsAnim;
  /// The line under the cards.
  Engine::Ref<Engine::Text> hint;
  /// Index 0 free, index 1 by video.
  std::vector<Engine::Ref<UIPopopGachaPrefab>> elements;
  /// 0: hint while the video card is offered; 1: hint asking to choose a card.
  std::vector<std::string> descriptionTexts;
  /// Drawn on photos of tenants the player does not own.
  std::shared_ptr<const Engine::Material> grayscaleMaterial;
  /// Rarity backgrounds and frames of the cards.
  Main::RaritySpriteSet rarityArt;

  /// Ends the full-speed part of a running spin; nothing when no spin runs.
  void SkipGachaSpin();

  /// The drawn tenant of each card; empty until that card is drawn.
  const std::vector<std::optional<Database::TenantDB>>& results() const { return _results; }
  bool isGachaRandoming() const { return _isGachaRandoming; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Engine::Routine RegularGacha();
  Engine::Routine VideoGacha();
  Engine::Routine SpinCard(int index);
  Engine::Routine ScaleHint(float scale);
  void StartHint(float scale, std::optional<int> textIndex);

  void OnCardClicked(int index);
  void RequestVideo();
  void ChooseCard(int index);
  /// Nothing to draw: the popup closes and the room stays empty.
  void CloseWithoutTenant();
  void OnAdsCardShown();
  /// Both cards side by side (card 0 on the right), or card 0 alone in the middle.
  void PlaceCards(bool paired);
  void SetButtonsInteractable(bool interactable);

  std::optional<Database::TenantDB> Draw(int index) const;
  void RandomizePhoto(UIPopopGachaPrefab& card, const Database::TenantDB& tenant);
  void RandomizePhoto(UIPopopGachaPrefab& card);
  UIPopopGachaPrefab* Card(int index) const;
  bool IsVideoOffered() const;
  std::string DescriptionText(int index) const;

  float _duration = 0;
  float _speed = 0;
  bool _isRegularGachaing = false;
  bool _showIdleAnimation = false;
  bool _isGachaRandoming = false;
  std::vector<std::optional<Database::TenantDB>> _results;
  /// Whether the player owned each card's tenant at its draw.
  std::vector<bool> _ownedAtDraw;
  Engine::Ref<Engine::Animation> _animation;
  Engine::RoutineHandle _hintRoutine;
  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha
