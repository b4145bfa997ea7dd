#pragma once
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Halvex::Framework::Debug {

/// Frames per second, averaged over half a second, and the build's version text.
class DebugProfiler : public Engine::Behaviour {
 public:
  void Wire(Engine::Ref<Engine::Text> fps, Engine::Ref<Engine::Text> version) {
    fpsText = fps;
    versionText = version;
  }
  void SetVersion(const std::string& version);
  /// One frame of `deltaTime` seconds at `timeScale`; the frame step calls it with the
  /// engine's values.
  void Sample(float deltaTime, float timeScale);
  /// "#.00": two decimals, no leading zero below 1 (0.5 gives ".50").
  static std::string FormatFps(float fps);

  Engine::Text* FpsText() const { return fpsText.Get(); }
  Engine::Text* VersionText() const { return versionText.Get(); }

 protected:
  void Update() override;

 private:
  Engine::Ref<Engine::Text> fpsText;
  Engine::Ref<Engine::Text> versionText;
  float updateInterval = 0.5f;
  float timeleft = 0.0f;
  float accum = 0.0f;
  int frames = 0;
};

}  // namespace Halvex::Framework::Debug
