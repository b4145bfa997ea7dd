#pragma once
// The popup "Percepatan Renovasi": speeds up the construction of the context building. Mode 0
// finishes it at once for gems (or leads to "Gem Dialog" when gems are short); mode 1 halves the
// remaining time for a rewarded video, at most twice per building. A construction that ends
// while the dialog is open closes it.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Popop/IdlingPopop.h"

namespace Halvex::Vadozu::Pyrel::UserData {
class BuildingProgress;
}

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class UIPopopDialogPrestigeSkip : public IdlingPopop {
 public:
  static constexpr const char* POPUP_ID = "Percepatan Renovasi";
  /// The clip event that starts or stops the shine.
  static constexpr const char* PARTICLE_EVENT = "PlayParticle";
  /// Video speed-ups one building may take.
  static constexpr int MAX_ADS = 2;

  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Text> percentage;
  Engine::Ref<Engine::GameObject> adsContent;
  Engine::Ref<Engine::GameObject> gemContent;
  Engine::Ref<Engine::Text> gemValue;
  Engine::Ref<Engine::Text> valueBefore;
  Engine::Ref<Engine::Text> valueAfter;
  Engine::Ref<Engine::Button> gemButton;
  Engine::Ref<Engine::Button> adsButton;
  Engine::Ref<Engine::RectTransform> icon;
  Engine::Ref<Engine::RectTransform> baloon;
  Engine::Ref<Engine::RectTransform> gemIcon;
  Engine::Ref<Engine::RectTransform> adsIcon;
  Engine::Ref<Engine::ParticleSystem> shineEffect;
  /// Per mode: 0 gems, 1 video.
  std::vector<std::string> descriptionTexts;

  void ResetState() override;
  void OnGemClicked();
  void OnAdsClicked();
  /// Mode 0 plays the shine, other modes stop it.
  void PlayParticle();
  int mode() const { return _mode; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  /// The saved record of the context building; none when the id is out of range.
  UserData::BuildingProgress* Progress() const;
  void SetButtonsInteractable(bool value);
  void RefreshValues();
  void OnVideoWatched();

  int _building = -1;
  int _mode = 0;
  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
