#pragma once
// Audio clips by resource path ("Audio/SFX/tap"). A clip registered under a path wins; then a
// source registered under it, called on the first load only; else a WAV file at the path under
// the first resource root that holds one (Engine::Resources::Roots) is read once and kept, so
// every load of a path yields the same clip. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

class AudioResources {
 public:
  /// Makes a clip when its path is first loaded; null lets the load look for a file.
  using ClipSource = std::function<std::shared_ptr<const AudioClip>()>;

  /// The clip at `path`, or null when there is none (a broken file is logged).
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  /// Puts `clip` under `path`, replacing what was there; a null clip removes the entry and any source.
  static void Register(const std::string& path, std::shared_ptr<const AudioClip> clip);
  /// Puts `source` under `path` unless a clip was already made or registered there.
  static void RegisterSource(const std::string& path, ClipSource source);
  /// Forgets every registered and loaded clip and every clip source (audio sources keep the clips they hold).
  static void Clear();
};

}  // namespace Engine
