#pragma once
// A passer-by crossing the street in front of the buildings every minute or two, with a look
// drawn at random and, for some looks, short idles on the way.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Sprite.h"
#include "Game/Character/CharacterBase.h"

namespace Halvex::Vadozu::Pyrel::Character {

class CharacterFiguran : public CharacterBase {
 public:
  /// How far past the first and last page the street runs.
  static constexpr float STREET_PADDING = 10.36f;

  /// Seconds of one idle.
  Engine::Vector2 idleDuration{1.0f, 2.0f};
  /// Seconds between appearances.
  Engine::Vector2 cycleDelay{60.0f, 120.0f};
  /// The looks.
  std::vector<std::shared_ptr<const Engine::Sprite>> sprites;

  /// The street's ends from the reachable pages.
  void SetStartPositions();
  /// Left of the street's left end or right of its right end.
  bool outsideOfGame();
  void Spawn();
  /// Draws a look and the speed, scale and animator values that go with it.
  void ChangeBehaviour();
  void RandomNextCycle();

  bool isIdle() const { return _isIdle; }
  int look() const { return _index; }
  const std::optional<std::array<float, 2>>& startPositions() const { return _startPositions; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float _currentDelay = 0;
  Engine::Ref<Engine::ParticleSystem> _effectDust;
  int _index = 0;
  std::optional<std::array<float, 2>> _startPositions;
  int _startIndex = 0;
  bool _availableToIdle = false;
  bool _isIdle = false;
  float _idleDuration = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Character
