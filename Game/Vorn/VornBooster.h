#pragma once
// A speed-up button on a construction site: gems finish at once, a video halves the time.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Game/Vorn/ICameraRaycastable.h"
#include "Game/Vorn/VornBuildingConstruct.h"

namespace Halvex::Vadozu::Pyrel::Vorn {


enum class BoosterType : int { Gem = 0, Ads = 1 };

class VornBooster : public Engine::Behaviour, public ICameraRaycastable {
 public:
  /// Videos one construction accepts.
  static constexpr int MAX_ADS = 2;

  BoosterType type = BoosterType::Gem;

  VornBuildingConstruct* control() const { return _control.Get(); }
  void SetControl(VornBuildingConstruct* value) { _control = value; }

  bool IsRaycasted() override;

 private:
  Engine::Ref<VornBuildingConstruct> _control;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
