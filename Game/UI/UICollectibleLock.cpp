/*
 * Times the stay of a lock bubble between two clip events. The start event raises isAnimating and
 * zeroes the timer, Update then adds up unscaled frame time, and the finish event lowers the flag
 * again. Awake must have found the animation and subscribed to both events, or the timer never
 * runs by itself.
 */
#include "Game/UI/UICollectibleLock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/ClipEventHandlers.h"

namespace Halvex::Vadozu::Pyrel::UI {

void UICollectibleLock::Awake() {
  _animation = gameObject().GetComponent<Engine::Animation>();
  _description = gameObject().GetComponentInChildren<Engine::Text>(true);
  Engine::ClipEventHandlers& events = Engine::ClipEventHandlers::For(gameObject());
  _showStarted = events.Add("OnShowAnimationStart", [this] { OnShowAnimationStart(); });
  _hideFinished = events.Add("OnHideAnimationFinish", [this] { OnHideAnimationFinish(); });
}

void UICollectibleLock::OnEnable() {
  _spawnTime = 0.0f;
  // Deactivated while up: the bubble comes back in its resting look.
  if (isAnimating) {
    if (Engine::Animation* animation = _animation.Get()) animation->Play();
    isAnimating = false;
  }
}

void UICollectibleLock::Update() {
  Engine::Animation* animation = _animation.Get();
  // The timer keeps its value past the limit, so without the IsPlaying test the hide clip would be
  // started again on each frame until its finish event.
  if (!isAnimating || (animation != nullptr && animation->IsPlaying(HIDE_CLIP))) return;
  _spawnTime += Engine::Time::UnscaledDeltaTime();
  if (_spawnTime > SPAWN_TIME && animation != nullptr) animation->Play(HIDE_CLIP);
}

void UICollectibleLock::PlayAnimation(const std::string& name) {
  if (Engine::Animation* animation = _animation.Get()) animation->Play(CLIP_PREFIX + name);
}

void UICollectibleLock::SetDescription(const std::string& text) {
  if (Engine::Text* description = _description.Get()) description->SetText(text);
}

void UICollectibleLock::OnShowAnimationStart() {
  isAnimating = true;
  _spawnTime = 0.0f;
}

}  // namespace Halvex::Vadozu::Pyrel::UI
