#pragma once
// Walking, turning and idle timing shared by the figures of the complex.
#include <functional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Halvex::Vadozu::Pyrel::Character {

class CharacterBase : public Engine::Behaviour {
 public:
  /// World units per second.
  float moveSpeed = 1.0f;
  /// Share of the remaining turn done per frame.
  float flipSpeed = 0.1f;
  float walkHeight = 0.1f;
  /// Range of the idle countdown in seconds.
  Engine::Vector2 idleDelay{4.0f, 6.0f};
  /// Bob factor driven by the walk clip.
  float animationHeight = 0.0f;

  /// Counts the idle delay down; at zero runs `onFinishReduced` and draws a new delay.
  void ReduceIdleDelay(const std::function<void()>& onFinishReduced);
  void WalkAnimation();
  void FlipAnimation();
  void ForceToIdle();

  Engine::Animator* animator() const { return _animator.Get(); }
  Engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }
  float targetX() const { return _targetX; }
  float direction() const { return _direction; }

 protected:
  void Awake() override;
  void OnDisable() override;

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
  /// Home position; its y is the walking baseline.
  Engine::Vector2 _originPosition{};
  float _targetX = 0.0f;
  float _targetDirection = 1.0f;
  float _direction = 1.0f;
  float _idleDelay = 0.0f;
};

}  // namespace Halvex::Vadozu::Pyrel::Character
