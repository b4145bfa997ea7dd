#pragma once
// The game's sounds are synthesised: every music, effect and voice path the game loads has a
// source in Engine::AudioResources that makes its clip the first time the path is loaded.
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Audio/AudioClip.h"

namespace Halvex::Vadozu::Pyrel::Art {

class GameSounds {
 public:
  /// Registers a source for every path the game loads (Database::DatabaseMain::AudioPaths). Cheap: nothing is synthesised until a path is loaded.
  /// Repeating it changes nothing.
  static void RegisterAll();
  /// The clip for `path`, made now and named after its last part; null for a path with no sound.
  static std::shared_ptr<const Engine::AudioClip> Make(std::string_view path);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
