/*
 * Moves and turns a figure one frame at a time toward the target x and direction that a derived
 * class sets. The methods share that state and pass the results to the animator, where one is
 * present. They do nothing by themselves and must be called every frame.
 */
#include "Game/Character/CharacterBase.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Halvex::Vadozu::Pyrel::Character {

void CharacterBase::Awake() {
  _animator = GetComponent<Engine::Animator>();
  _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

// With no delay left, the first countdown after the figure is enabled again finishes at once.
void CharacterBase::OnDisable() { _idleDelay = 0.0f; }

void CharacterBase::ReduceIdleDelay(const std::function<void()>& onFinishReduced) {
  _idleDelay -= Engine::Time::DeltaTime();
  if (_idleDelay > 0.0f) return;
  if (onFinishReduced) onFinishReduced();
  _idleDelay = Engine::Random::Range(idleDelay.x, idleDelay.y);
}

void CharacterBase::WalkAnimation() {
  Engine::Transform& own = transform();
  Engine::Vector3 position = own.position();
  const float step = Engine::Time::DeltaTime() * moveSpeed;
  const float distance = _targetX - position.x;
  // Landing exactly on the target within the last step prevents overshooting and lets the exact
  // comparison below end the walk.
  position.x = std::fabs(distance) <= step ? _targetX : position.x + (distance > 0.0f ? step : -step);
  own.SetPosition(position);
  Engine::Vector3 local = own.localPosition();
  local.y = _originPosition.y + walkHeight * animationHeight;
  own.SetLocalPosition(local);
  if (Engine::Animator* animator = _animator.Get()) animator->SetBool("Walking", own.position().x != _targetX);
}

void CharacterBase::FlipAnimation() {
  // A turn from 1 to -1 with the default share passes through 0.8 and 0.62 and slows as it nears
  // the end.
  _direction = _direction + (_targetDirection - _direction) * flipSpeed;
  if (Engine::Animator* animator = _animator.Get()) animator->SetFloat("Direction", _direction);
}

void CharacterBase::ForceToIdle() {
  _direction = _direction >= 0.0f ? 1.0f : -1.0f;
  if (Engine::Animator* animator = _animator.Get()) {
    animator->SetFloat("Direction", _direction);
    animator->SetBool("Walking", false);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Character
