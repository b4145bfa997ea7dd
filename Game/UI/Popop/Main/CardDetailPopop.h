#pragma once
// What the tenant and facility detail popups share: the card's name, picture, rarity, level and
// card progress, and its level-up. A level-up spends the cards the level needs, raises the level,
// applies the bigger effect to the economy at once and animates the progress bar; the kind's
// popup adds its effect texts and extras. A met but not owned card shows a reduced form.
#include <optional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Popop/Main/RaritySpriteSet.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

template <class Kind>
class CardDetailPopop : public Engine::Behaviour {
 public:
  using Row = typename Kind::Row;
  using Progress = typename Kind::Progress;

  /// How close an animated bar must come to its target before it stops.
  static constexpr float BAR_TOLERANCE = 0.04f;

  Engine::Ref<Engine::Slider> progressBar;
  Engine::Ref<Engine::Image> progressBarFill;
  Engine::Color progressBarFillColor = Engine::Color::White();
  /// Full bar or top level.
  Engine::Color progressBarFillColorFull = Engine::Color::White();
  Engine::Ref<Engine::Text> progressInfo;
  /// Its parent object shows only for an owned card.
  Engine::Ref<Engine::Text> level;
  Engine::Ref<Engine::Button> upgradeButton;
  Engine::Ref<Engine::Image> upgradeArrow;
  Engine::Ref<Engine::GameObject> poofEffect;
  Engine::Ref<Engine::Text> displayName;
  Engine::Ref<Framework::Asset::AssetChanger> spriteChanger;
  Engine::Ref<Engine::Image> baseFrame;
  RaritySpriteSet rarityArt;

  /// The upgrade button: the card levels up when it still holds the cards and is below its top
  /// level; otherwise the view is only refreshed.
  void OnUpgrade();
  /// The shown row; none before a showing.
  const std::optional<Row>& shownRow() const { return _row; }

 protected:
  void Awake() override;
  void OnEnable() override;

  /// The kind's rarity badge and the frame list it takes its frame from.
  virtual Engine::Image* RarityImage() const = 0;
  virtual const RaritySpriteSet::SpriteList& FrameList() const = 0;
  /// The kind's own fill: its effect and extras, for an owned card or a met one.
  virtual void FillKind(const Row& row, bool owned) = 0;
  /// The effect texts after a level-up.
  virtual void RefreshEffect(const Row& row) = 0;
  /// The next level's effect beside the current one, or hidden.
  virtual void SetUpgradeTexts(const Row& row, bool on) = 0;

  bool owned() const { return _owned; }

 private:
  void Fill();
  /// Bar, texts and colour of the saved record at `maximum`.
  void RefreshBar(const Progress& record, int top, float maximum, float value, bool fullColour);
  /// The upgrade button (shown at scale 1, bar hidden) or the bar.
  void SetUpgradeButton(bool on);
  /// Upgrade button and texts as the saved record allows.
  void ShowUpgradeable(const Row& row);
  Engine::Routine AnimateBar(int oldRequirement);

  std::optional<Row> _row;
  bool _owned = false;
  Engine::Subscription _upgradeClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
