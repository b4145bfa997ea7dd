#pragma once
// A lock bubble that shows an unlock requirement for a while: its show clip starts the stay,
// and after SPAWN_TIME seconds of real time it plays its hide clip.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::UI {

class UICollectibleLock : public Engine::Behaviour {
 public:
  /// Seconds the bubble stays before it hides.
  static constexpr float SPAWN_TIME = 2.0f;
  /// Clips are "requirement_" + a name.
  static constexpr const char* CLIP_PREFIX = "requirement_";
  static constexpr const char* HIDE_CLIP = "requirement_hide";

  /// Plays "requirement_" + `name`.
  void PlayAnimation(const std::string& name);
  void SetDescription(const std::string& text);
  /// Restarts the stay.
  void ResetSpawnTime() { _spawnTime = 0.0f; }
  /// Start event of the show clip.
  void OnShowAnimationStart();
  /// End event of the hide clip.
  void OnHideAnimationFinish() { isAnimating = false; }

  float spawnTime() const { return _spawnTime; }

  /// The bubble is up: shown and not yet hidden.
  bool isAnimating = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Animation> _animation;
  Engine::Ref<Engine::Text> _description;
  float _spawnTime = 0.0f;
  Engine::Subscription _showStarted;
  Engine::Subscription _hideFinished;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
