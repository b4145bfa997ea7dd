#include "Game/Character/CharacterTenant.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Game/Room/RoomMain.h"

namespace Halvex::Vadozu::Pyrel::Character {

namespace {

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

void CharacterTenant::Awake() {
  CharacterBase::Awake();
  // The dust is the first child by the template's layout.
  if (transform().childCount() > 0) {
    _effectDust = transform().GetChild(0).gameObject().GetComponent<Engine::ParticleSystem>();
  }
  _leaveHandler = Engine::ClipEventHandlers::For(gameObject()).Add(LEAVE_COMPLETE_EVENT, [this] {
    OnLeaveAnimationComplete();
  });
}

void CharacterTenant::SetRoom(Room::RoomMain* room) {
  _room = room;
  if (room == nullptr) return;
  const float halfWidth = room->position.isTop ? DOUBLE_HALF_WIDTH : SINGLE_HALF_WIDTH;
  const float roomX = room->transform().position().x;
  _bound = {roomX - halfWidth, roomX + halfWidth};
  _originPosition = {0.0f, transform().localPosition().y};
  _targetX = transform().position().x;
}

void CharacterTenant::ComeAnimation() {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Coming");
}

void CharacterTenant::RandomizeTarget() {
  _targetX = Engine::Random::Range(_bound.x, _bound.y);
  _targetDirection = Sign(_targetX - transform().position().x);
}

void CharacterTenant::UpdatePerFrame() {
  if (_isLeaving) return;
  if (!(isPanic && _panicDelay >= 0.0f)) WalkAnimation();
  FlipAnimation();

  if (_panicShown != isPanic) {
    _panicShown = isPanic;
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool("isPanic", isPanic);
    _panicDelay = PANIC_FREEZE;
  }
  if (isPanic) {
    _panicDelay -= Engine::Time::DeltaTime();
  } else {
    ReduceIdleDelay([this] { RandomizeTarget(); });
  }

  Engine::ParticleSystem* dust = _effectDust.Get();
  if (transform().position().x == _targetX) {
    if (isPanic) {
      RandomizeTarget();
    } else if (dust != nullptr) {
      dust->Stop();
    }
  } else if (dust != nullptr && !dust->isPlaying()) {
    dust->Play();
  }
}

void CharacterTenant::StartLeave() {
  _isLeaving = true;
  _targetX = transform().position().x;
  _direction = _direction > 0.0f ? 1.0f : -1.0f;
  if (Engine::Animator* animator = _animator.Get()) {
    animator->SetFloat("Direction", _direction);
    animator->SetTrigger("Leaving");
  }
}

void CharacterTenant::OnLeaveAnimationComplete() {
  // The room may be gone (its building was taken away mid-clip): then the figure just goes back
  // to the pool.
  if (Room::RoomMain* room = _room.Get()) room->HasAbandonedRoom();
  _room = nullptr;
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetColor(Engine::Color::White());
  _isLeaving = false;
}

void CharacterTenant::OnDisable() {
  CharacterBase::OnDisable();
  // A pooled figure comes back without the previous tenant's panic.
  _panicShown = false;
  _panicDelay = 0.0f;
  // Sent back to the pool before its leave clip ended (a new tenant moved in first): it must not
  // come back still leaving, or faded.
  if (!gameObject().activeSelf()) {
    _isLeaving = false;
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetColor(Engine::Color::White());
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Character
