/*
 * Sends a figure across the street in front of the buildings again and again, with a new look and
 * a random side each time. Update switches on the position: on the street the figure walks or
 * idles, and beyond its ends it waits hidden until the cycle delay has run out and Spawn starts
 * the next crossing. Spawn puts it back on one end and aims past the other, which is what later
 * brings it outside again.
 */
#include "Game/Character/CharacterFiguran.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Character {

namespace {

float RandomIn(Engine::Vector2 range) { return Engine::Random::Range(range.x, range.y); }

}  // namespace

void CharacterFiguran::Awake() {
  // The base call fetches the animator and sprite renderer that the rest of the class uses.
  CharacterBase::Awake();
  _effectDust = gameObject().GetComponentInChildren<Engine::ParticleSystem>();
}

void CharacterFiguran::Start() {
  const Engine::Vector3 own = transform().position();
  _originPosition = {own.x, own.y};
  _currentDelay = RandomIn(cycleDelay);
}

void CharacterFiguran::SetStartPositions() {
  const Camera::CameraPagination* pager = Shell::PQ::Camera::Page();
  const Vorn::VornMain* complex = Shell::PQ::Vorn::Main();
  if (pager == nullptr || pager->paginations.empty()) return;
  const int reachable = complex != nullptr ? complex->GetBuildingAvailableAreaCount() : 1;
  // The clamp keeps the index inside the list: 3 reachable areas give page 2, and 0 areas still
  // give page 0. As Spawn calls this every time, newly reachable buildings lengthen the next
  // crossing.
  const int last = std::clamp(reachable - 1, 0, static_cast<int>(pager->paginations.size()) - 1);
  _startPositions = std::array<float, 2>{pager->paginations.front().x - STREET_PADDING,
                                         pager->paginations[static_cast<std::size_t>(last)].x + STREET_PADDING};
}

bool CharacterFiguran::outsideOfGame() {
  if (!_startPositions) SetStartPositions();
  // While the street's ends are unknown the figure counts as outside, so it does not walk.
  if (!_startPositions) return true;
  const float x = transform().position().x;
  return x < (*_startPositions)[0] || x > (*_startPositions)[1];
}

void CharacterFiguran::Update() {
  // Runs during a crossing too, so after a walk longer than the delay the figure can start again
  // as soon as it is outside.
  _currentDelay -= Engine::Time::DeltaTime();
  Engine::ParticleSystem* dust = _effectDust.Get();
  if (!outsideOfGame()) {
    if (_availableToIdle) {
      ReduceIdleDelay([this] {
        _idleDuration = RandomIn(idleDuration);
        _isIdle = true;
      });
    }
    if (!_isIdle) {
      if (dust != nullptr && !dust->isPlaying()) dust->Play();
      WalkAnimation();
      FlipAnimation();
      return;
    }
    Engine::Vector3 local = transform().localPosition();
    // A figure that stops in mid-step sinks to its baseline by a quarter of the remaining height
    // per frame instead of dropping at once.
    local.y += (_originPosition.y - local.y) * 0.25f;
    transform().SetLocalPosition(local);
    if (Engine::Animator* animator = this->animator()) animator->SetBool("Walking", false);
    _idleDuration -= Engine::Time::DeltaTime();
    if (dust != nullptr) dust->Stop();
    if (_idleDuration <= 0) _isIdle = false;
    return;
  }
  const Tutorial::TutorialMain* tutorial = Shell::PQ::Tutorial::Main();
  // During the tutorial no new crossing starts, but a figure already on the street finishes its
  // own.
  if (tutorial != nullptr && tutorial->onProgress) return;
  if (_currentDelay <= 0) {
    Spawn();
  } else if (Engine::SpriteRenderer* sprite = spriteRenderer()) {
    sprite->SetEnabled(false);
  }
}

void CharacterFiguran::Spawn() {
  SetStartPositions();
  if (!_startPositions) return;
  // Must come before the flip below, which depends on the look chosen here.
  ChangeBehaviour();
  _startIndex = Engine::Random::Range(0, 2);
  const float direction = _startIndex == 0 ? 1.0f : -1.0f;
  _targetDirection = direction;
  const float from = (*_startPositions)[static_cast<std::size_t>(_startIndex)];
  const float to = (*_startPositions)[static_cast<std::size_t>(1 - _startIndex)];
  // The aim lies one unit beyond the far end because a figure standing exactly on an end still
  // counts as inside. On a street from -2 to 12, a start at -2 aims for 13 and a start at 12 aims
  // for -3.
  _targetX = to + direction;
  Engine::Vector3 position = transform().position();
  position.x = from;
  transform().SetPosition(position);
  if (Engine::SpriteRenderer* sprite = spriteRenderer()) {
    // Look 0 is flipped whichever way it walks; the others only when they walk toward higher x.
    sprite->SetFlipX(_index == 0 || direction > 0);
    sprite->SetEnabled(true);
  }
  _isIdle = false;
  _currentDelay = RandomIn(cycleDelay);
}

void CharacterFiguran::ChangeBehaviour() {
  if (sprites.empty()) return;
  _index = Engine::Random::Range(0, static_cast<int>(sprites.size()));
  if (Engine::SpriteRenderer* sprite = spriteRenderer()) sprite->SetSprite(sprites[static_cast<std::size_t>(_index)]);
  struct Look {
    float moveSpeed;
    bool idles;
    Engine::Vector3 scale;
    float rotating;
    float speed;
  };
  static constexpr Look kSmall{1.0f, true, {0.175f, 0.18f, 1.0f}, 1.0f, 1.0f};
  static constexpr Look kSmallStill{1.0f, true, {0.175f, 0.18f, 1.0f}, 0.0f, 1.0f};
  static constexpr Look kLarge{1.5f, false, {0.2078f, 0.2138f, 1.0f}, 0.0f, 1.2f};
  // Looks 0 and 1 are small and may idle, 2 and 3 are larger, faster and cross without stopping.
  const Look* look = _index == 0 ? &kSmall : _index == 1 ? &kSmallStill : _index <= 3 ? &kLarge : nullptr;
  // Further looks keep the values they have.
  if (look == nullptr) return;
  moveSpeed = look->moveSpeed;
  _availableToIdle = look->idles;
  transform().SetLocalScale(look->scale);
  if (Engine::Animator* animator = this->animator()) {
    animator->SetFloat("Rotating", look->rotating);
    animator->SetFloat("Speed", look->speed);
  }
}

void CharacterFiguran::RandomNextCycle() { _currentDelay = RandomIn(cycleDelay); }

}  // namespace Halvex::Vadozu::Pyrel::Character
