/*
 * Shows a level as a sprite and plays a clip when the level rises. StartEvolve sets both flags and
 * fires the trigger; the clip's middle event raises the level and clears _isUpgrading, and its end
 * event clears _isEvolving, which lets UpdatePerFrame turn the figure again.
 */
#include "Game/Character/CharacterStaff.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/ClipEventHandlers.h"

namespace Halvex::Vadozu::Pyrel::Character {

void CharacterStaff::Awake() {
  CharacterBase::Awake();
  _spriteChanger = GetComponent<Halvex::Framework::Asset::AssetChanger>();
  Engine::ClipEventHandlers& handlers = Engine::ClipEventHandlers::For(gameObject());
  _runningHandler = handlers.Add(EVOLVE_RUNNING_EVENT, [this] { OnStaffEvolveAnimationRunning(); });
  _completeHandler = handlers.Add(EVOLVE_COMPLETE_EVENT, [this] { OnStaffEvolveAnimationComplete(); });
}

void CharacterStaff::InitializeLevel(int level) {
  _level = level;
  RefreshSprite();
}

void CharacterStaff::RefreshSprite() {
  if (Halvex::Framework::Asset::AssetChanger* changer = _spriteChanger.Get()) changer->SetValue(std::to_string(_level));
}

void CharacterStaff::UpdatePerFrame() {
  if (_isEvolving) return;
  ReduceIdleDelay([this] { _targetDirection = -_targetDirection; });
  FlipAnimation();
}

void CharacterStaff::StartEvolve() {
  // An evolve that has not reached its mid-clip yet applies its level now, so quick upgrades
  // never lose one.
  if (_isUpgrading) {
    // Two calls at level 2: the second one applies 3 here, and the restarted clip's middle event
    // then applies 4.
    ++_level;
    RefreshSprite();
  }
  _isUpgrading = true;
  _isEvolving = true;
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Evolving");
}

void CharacterStaff::OnStaffEvolveAnimationRunning() {
  // _isUpgrading marks one pending level, so an event with nothing pending leaves the level alone.
  if (!_isUpgrading) return;
  ++_level;
  RefreshSprite();
  _isUpgrading = false;
}

void CharacterStaff::OnStaffEvolveAnimationComplete() { _isEvolving = false; }

void CharacterStaff::ForceFlipSprite(bool flip) {
  if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetFlipX(flip);
}

}  // namespace Halvex::Vadozu::Pyrel::Character
