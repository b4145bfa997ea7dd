#pragma once
// The props that decorate a room, by prop id.
namespace Halvex::Vadozu::Pyrel::Art {

struct WorldPropertyArt {
  /// Registers the painters with Engine::ArtLibrary.
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
