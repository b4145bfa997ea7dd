#pragma once
// The loading scene's driver: starts the services that must run first and the music, shows the
// progress bar and its label, and runs the loading routine that reads the tables, the audio
// and the save and then loads the game scene, held until the loading animation has closed.
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Animator.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::Loading {

class LoaderMain : public Engine::Behaviour {
 public:
  static constexpr std::string_view LOADING_PREFIX = "Memuat... ";
  /// The clip event at the end of the loading animation.
  static constexpr std::string_view COMPLETE_EVENT = "OnLoadingAnimationComplete";
  /// The loading animation's bool that lets it play its closing part.
  static constexpr std::string_view LOADED_PARAMETER = "isLoaded";
  /// Build index of the game scene.
  static constexpr int GAME_SCENE = 1;

  Engine::Ref<Engine::Slider> loadingBar;
  Engine::Ref<Engine::Text> loadingInfo;
  Engine::Ref<Engine::Animator> loadingAnimator;
  /// The loading screen's day-and-night sky.
  Engine::Ref<Engine::GameObject> realtimeBackground;

  /// Frame-rate target `target` with vertical sync off.
  static void ForceFPS(int target);

  /// Loads the tables, audio and save, then the game scene with its activation held; run it
  /// on this component.
  Engine::Routine Loading();
  /// Lets the loaded game scene activate.
  void OnLoadingAnimationComplete();

  /// The shown progress, 0 to 1 once a frame has clamped it.
  float percentage() const { return _percentage; }
  void SetPercentage(float value) { _percentage = value; }

  /// The game scene's load; null until the routine asks for it.
  const std::shared_ptr<Engine::AsyncOperation>& async() const { return _async; }

  /// Why the preferences store could not be opened at wake; empty when it opened.
  const std::string& storeProblem() const { return storeProblem_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<Engine::AsyncOperation> _async;
  float _percentage = 0.0f;
  long shownPercent_ = -1;
  std::string storeProblem_;
  Engine::Subscription completeEvent_;
};

}  // namespace Halvex::Vadozu::Pyrel::Loading
