#pragma once
// Painters for the complex: sky, buildings, roofs, rooms, wallpapers, furniture, props, dioramas, construction sites.
namespace Halvex::Vadozu::Pyrel::Art {

struct WorldArt {
  /// Registers this area's painters with Engine::ArtLibrary.
  static void Register();
  /// Lists this area's asset providers with the asset service.
  static void Provide();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
