#pragma once
// Painters for the interface: panels, buttons, tabs, icons, rarity frames, effects, the loading screen.
namespace Halvex::Vadozu::Pyrel::Art {

struct InterfaceArt {
  /// Registers this area's painters with Engine::ArtLibrary.
  static void Register();
  /// Lists this area's asset providers with the asset service.
  static void Provide();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
