#pragma once
// The owner figure: walks toward each screen tap, stops short of it, shouts, and goes home after a
// while, fading out on the last unit before home.
#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Game/Character/CharacterBase.h"

namespace Halvex::Vadozu::Pyrel::Character {

class CharacterOwner : public CharacterBase {
 public:
  /// The owner stops this far short of the tap on the side it comes from.
  static constexpr float DISTANCE_FROM_TAP = 1.5f;

  /// Seconds at the tap before walking home.
  float backDelay = 10.0f;

  /// A screen tap at `screenPosition` (pixels).
  void OnScreenTapped(Engine::Vector3 screenPosition);
  void SetTargetX(float targetX);
  /// The angry puff, and a shout unless one is still in the air.
  void EmitEffet();

  bool isMoveable() const { return _isMoveable; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool Shown() const;

  float _distFromCamera = 0;
  float _backDelay = 0;
  float _realTargetX = 0;
  bool _isMoveable = true;
  Engine::Color _alphaColor = Engine::Color::White();
  Engine::Ref<Engine::ParticleSystem> _effectAngry;
  Engine::Ref<Engine::ParticleSystem> _effectShout;
  Engine::Ref<Engine::ParticleSystem> _effectDust;
};

}  // namespace Halvex::Vadozu::Pyrel::Character
