#pragma once
// Audio clips by resource path ("Audio/SFX/tap"). A clip registered under a path wins; else a
// WAV file at the path under the first resource root that holds one (Engine::Resources::Roots)
// is read once and kept, so every load of a path yields the same clip. Main thread only.
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

class AudioResources {
 public:
  /// The clip at `path`, or null when there is none (a broken file is logged).
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  /// Puts `clip` under `path`, replacing what was there; a null clip removes the entry.
  static void Register(const std::string& path, std::shared_ptr<const AudioClip> clip);
  /// Forgets every registered and loaded clip (sources keep the clips they hold).
  static void Clear();
};

}  // namespace Engine
