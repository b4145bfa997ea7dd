#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Tween {

class TweenManager : public Core::BaseManager<TweenManager> {
 public:
  TweenManager() = default;
};

}  // namespace Halvex::Framework::Tween
