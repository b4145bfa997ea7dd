#include "Framework/Package/Debug/DebugProfiler.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/Time.h"

namespace Halvex::Framework::Debug {

void DebugProfiler::SetVersion(const std::string& version) {
  if (Engine::Text* label = versionText.Get()) label->SetText(version);
}

void DebugProfiler::Update() { Sample(Engine::Time::DeltaTime(), Engine::Time::TimeScale()); }

void DebugProfiler::Sample(float deltaTime, float timeScale) {
  timeleft -= deltaTime;
  // A frame of no measurable length (the first one, a stepped clock standing still) adds no
  // rate: dividing by it would make the average infinite.
  if (deltaTime > 0.0f) {
    accum += timeScale / deltaTime;
    ++frames;
  }
  if (timeleft > 0.0f) return;
  if (frames > 0) {
    if (Engine::Text* label = fpsText.Get()) label->SetText("FPS : " + FormatFps(accum / static_cast<float>(frames)));
  }
  accum = 0.0f;
  frames = 0;
  timeleft = updateInterval;
}

std::string DebugProfiler::FormatFps(float fps) {
  if (!std::isfinite(fps)) return "0.00";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(fps));
  std::string text(buffer);
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

}  // namespace Halvex::Framework::Debug
