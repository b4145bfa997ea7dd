#pragma once
// The staff figure of a room: stands and turns around now and then, and evolves when the staff
// level rises.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Character/CharacterBase.h"

namespace Halvex::Vadozu::Pyrel::Character {

class CharacterStaff : public CharacterBase {
 public:
  /// The clip events of the evolve clip: mid-clip and its end.
  static constexpr const char* EVOLVE_RUNNING_EVENT = "OnStaffEvolveAnimationRunning";
  static constexpr const char* EVOLVE_COMPLETE_EVENT = "OnStaffEvolveAnimationComplete";

  void InitializeLevel(int level);
  /// The sprite key is the level as text ("1" to "5").
  void RefreshSprite();
  void UpdatePerFrame();
  void StartEvolve();
  void ForceFlipSprite(bool flip);
  /// Mid-clip of the evolve clip: a pending level applies.
  void OnStaffEvolveAnimationRunning();
  void OnStaffEvolveAnimationComplete();

  int level() const { return _level; }
  bool isEvolving() const { return _isEvolving; }

 protected:
  void Awake() override;

 private:
  int _level = 0;
  bool _isUpgrading = false;
  bool _isEvolving = false;
  Engine::Ref<Halvex::Framework::Asset::AssetChanger> _spriteChanger;
  Engine::Subscription _runningHandler;
  Engine::Subscription _completeHandler;
};

}  // namespace Halvex::Vadozu::Pyrel::Character
