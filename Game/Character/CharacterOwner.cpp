/*
 * Brings a hidden street figure out on a screen tap and sends it home again by itself. A tap shows
 * the sprite, sets a target and clears _isMoveable, which locks that target until the callback
 * given to ReduceIdleDelay sets the flag again. From then on _backDelay counts down and the target
 * becomes home. On reaching home the sprite is disabled, and that also makes Update and LateUpdate
 * return early until the next tap.
 */
#include "Game/Character/CharacterOwner.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"

namespace Halvex::Vadozu::Pyrel::Character {

namespace {

// Zero stays zero, so a tap exactly at the figure's x adds no offset and the figure stays where it
// is.
float Sign(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }

Engine::ParticleSystem* ChildEffect(const Engine::Transform& parent, std::size_t index) {
  return index < parent.childCount() ? parent.GetChild(index).GetComponent<Engine::ParticleSystem>() : nullptr;
}

}  // namespace

void CharacterOwner::Awake() {
  CharacterBase::Awake();
  _effectAngry = ChildEffect(transform(), 0);
  _effectShout = ChildEffect(transform(), 1);
  _effectDust = ChildEffect(transform(), 2);
}

void CharacterOwner::Start() {
  const Engine::Vector3 own = transform().position();
  _targetX = own.x;
  _originPosition = {own.x, own.y};
  const Engine::Camera* camera = Engine::Camera::main();
  // Measured once and reused for each tap, so it holds only while the camera and the figure keep
  // their z. Without a main camera, the camera counts as being at z 0.
  _distFromCamera = own.z - (camera != nullptr ? camera->transform().position().z : 0.0f);
  _backDelay = backDelay;
  if (const Engine::SpriteRenderer* sprite = spriteRenderer()) _alphaColor = sprite->color();
  if (Engine::ParticleSystem* dust = _effectDust.Get()) dust->Stop();
}

bool CharacterOwner::Shown() const {
  const Engine::SpriteRenderer* sprite = spriteRenderer();
  return sprite != nullptr && sprite->Enabled();
}

void CharacterOwner::EmitEffet() {
  if (!Shown()) return;
  if (Engine::ParticleSystem* angry = _effectAngry.Get()) angry->Emit(1);
  if (Engine::ParticleSystem* shout = _effectShout.Get(); shout != nullptr && !shout->IsAlive()) shout->Emit(1);
}

void CharacterOwner::OnScreenTapped(Engine::Vector3 screenPosition) {
  // Comes before the _isMoveable check so that taps during a walk still get a reaction. A tap on
  // the hidden figure emits nothing, because the sprite is enabled only further down.
  EmitEffet();
  if (!_isMoveable) return;
  const Engine::Camera* camera = Engine::Camera::main();
  _realTargetX = camera != nullptr
                     ? camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, _distFromCamera}).x
                     : screenPosition.x;
  const float x = transform().position().x;
  // With the figure at -2 and a tap at 5, Sign(-7) is -1 and the target becomes 3.5. Coming from
  // 9, it would be 6.5.
  SetTargetX(_realTargetX + Sign(x - _realTargetX) * DISTANCE_FROM_TAP);
  _isMoveable = false;
  _backDelay = backDelay;
  if (Engine::SpriteRenderer* sprite = spriteRenderer()) sprite->SetEnabled(true);
}

void CharacterOwner::SetTargetX(float targetX) {
  _targetX = targetX;
  _targetDirection = Sign(targetX - transform().position().x);
}

void CharacterOwner::Update() {
  if (!Shown()) return;
  const float x = transform().position().x;
  Engine::ParticleSystem* dust = _effectDust.Get();
  // Arrival is an exact comparison, so the movement has to land on _targetX itself. The figure
  // then turns to the tap: standing at 3.5 for a tap at 5 gives direction 1.
  if (x == _targetX) {
    _targetDirection = Sign(_realTargetX - x);
    if (dust != nullptr) dust->Stop();
  } else if (dust != nullptr && !dust->isPlaying()) {
    dust->Play();
  }
  if (_isMoveable) {
    // A fresh tap has cleared _isMoveable, so this does not hide the figure again while it still
    // stands at home.
    if (x == _originPosition.x) {
      if (Engine::SpriteRenderer* sprite = spriteRenderer()) sprite->SetEnabled(false);
    } else {
      _backDelay -= Engine::Time::DeltaTime();
      if (_backDelay <= 0.0f) SetTargetX(_originPosition.x);
    }
  } else {
    ReduceIdleDelay([this] { _isMoveable = true; });
  }
  WalkAnimation();
  FlipAnimation();
}

void CharacterOwner::LateUpdate() {
  if (!Shown()) return;
  const float distance = std::fabs(_originPosition.x - transform().position().x);
  // The limit is wider than the one-unit fade on purpose of the clamp: between 1 and 2 units alpha
  // is written as 1, so a step from 0.9 to 1.3 does not leave the sprite half faded.
  if (distance > 2.0f) return;
  // Fades out on the last unit before home and in on the first unit away.
  Engine::Color color = _alphaColor;
  color.a = std::clamp(distance, 0.0f, 1.0f);
  if (Engine::SpriteRenderer* sprite = spriteRenderer()) sprite->SetColor(color);
}

}  // namespace Halvex::Vadozu::Pyrel::Character
