#pragma once
// A sky that gathers the scene's tinted scenery and lights itself when created, and builds its
// plane on the first late frame in which it finds its mesh component.
#include "Game/Background/BackgroundBaseRealtime.h"

namespace Halvex::Vadozu::Pyrel::Background {

class BackgroundGradientor final : public BackgroundBaseRealtime {
 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Background
