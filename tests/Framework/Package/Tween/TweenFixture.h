#pragma once
// An engine on a stepped clock with a fresh tween pool for each case.
#include "Framework/Package/Tween/ZTweenManager.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class TweenFixture : public EngineFixture {
 protected:
  void SetUp() override { Halvex::Framework::Tween::ZTweenManager::Shutdown(); }
  void TearDown() override {
    Halvex::Framework::Tween::ZTweenManager::Shutdown();
    EngineFixture::TearDown();
  }
};

}  // namespace Testing
