#pragma once
// The flying reward: a striped balloon with a gift in its basket, and the same balloon once the
// gift has been taken.
namespace Halvex::Vadozu::Pyrel::Art {

struct WorldRewardArt {
  /// Registers the painters with Engine::ArtLibrary.
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
