#pragma once
// The rooms' art: the wallpapers, the bed, the coin, the banner and the two label plates.
namespace Halvex::Vadozu::Pyrel::Art {

struct WorldRoomArt {
  /// Registers the painters with Engine::ArtLibrary.
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
