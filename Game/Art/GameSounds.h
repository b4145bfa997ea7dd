#pragma once
// The game's sounds are synthesised: every music, effect and voice path the game loads has a
// source in Engine::AudioResources that makes its clip the first time the path is loaded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Halvex::Vadozu::Pyrel::Art {

class GameSounds {
 public:
  /// Registers a source for every path the game loads (Database::DatabaseMain::AudioPaths). Cheap:
  /// a loaded path's clip synthesises its samples when it is first played. Repeating it changes nothing.
  static void RegisterAll();
  /// The clip for `path`, made now and named after its last part; null for a path with no sound.
  static std::shared_ptr<const Engine::AudioClip> Make(std::string_view path);

 private:
  static std::string_view NameOf(std::string_view path);
  static std::vector<float> Samples(std::string_view path);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
