#pragma once
// The flying reward: every 30 to 60 seconds it crosses the complex on a gently bobbing path, from
// rank 2 on and never while a boost it gave still runs. A tap opens a random flying reward: a
// free one in "Periodic", or one behind a rewarded video in "Periodic Confirmation". Once that
// popup closes it shrinks away and waits for its next flight.
//
// States: waiting (outside the game area, hidden, counting the delay down), flying (after Spawn),
// tapped (taken sprite, no collider, popup open), hiding (shrinking, then parked) and waiting.
#include <array>
#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Input/BoxCollider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Template/Singleton.h"
#include "Game/Vorn/ICameraRaycastable.h"

namespace Halvex::Vadozu::Pyrel::Reward {

class RewardCarrier : public Template::Singleton<RewardCarrier>, public Vorn::ICameraRaycastable {
 public:
  /// Start positions lie this far outside the first and last page.
  static constexpr float START_OFFSET = 10.360001f;
  /// The carrier flies from this rank on.
  static constexpr int MIN_RANK = 2;
  static constexpr float PARK_SCALE = 0.17f;

  /// Least and most seconds between flights.
  Engine::Vector2 cycleDelay{30, 60};
  /// x: horizontal speed in units per second; y: vertical acceleration.
  Engine::Vector2 moveSpeed{0.5f, 7};
  /// Lowest and highest height of the bobbing path.
  Engine::Vector2 heightBound{3.5f, 4.25f};
  /// 0 ready to be tapped, 1 after the tap.
  std::array<std::shared_ptr<const Engine::Sprite>, 2> sprites;

  /// The left and right x outside the game area where flights start.
  void SetStartPositions();
  /// Outside the game area (left of the first start position or right of the second).
  bool outsideOfGame();
  void RandomNextCycle();
  /// Enters from a random side.
  void Spawn();
  /// The collider takes taps only with sprite 0.
  void ChangeSprite(int index);
  /// Marks the carrier seen once inside the camera's view, and reports it once per flight.
  void CheckAppearStatus();
  /// A new target height toward the top (preferUp) or the bottom, and the climb reversed.
  void RandomBehaviour(bool preferUp);
  /// Opens a random flying reward; always takes the tap.
  bool IsRaycasted() override;
  /// After the reward popup closes: shrinks away, waits for the popups to go, then parks.
  static Engine::Routine Hiding(Engine::Ref<RewardCarrier> carrier);

  float currentDelay() const { return _currentDelay; }
  Engine::Vector2 velocity() const { return _velocity; }
  bool hasSeen() const { return _hasSeen; }
  bool isRaycasting() const { return _isRaycasting; }
  bool isShown() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Rank, popup, boost or empty-complex conditions that keep the carrier frozen.
  bool IsHeld() const;
  /// Strictly inside the camera pager's visible x range.
  bool InsideCameraBounds() const;
  void SetRendered(bool shown);
  void Park();

  Engine::Ref<Engine::SpriteRenderer> _renderer;
  Engine::Ref<Engine::BoxCollider> _collider;
  Engine::Ref<Engine::ParticleSystem> _shiny;
  float _currentDelay = 0;
  Engine::Vector2 _velocity{};
  Engine::Vector2 _direction{1, 1};
  float _targetHeight = 0;
  std::array<float, 2> _startPositions{};
  bool _hasStartPositions = false;
  int _startIndex = 0;
  bool _hasSeen = false;
  bool _hasNoted = true;
  bool _isRaycasting = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Reward
