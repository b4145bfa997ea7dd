#pragma once
// The game's pictures are painted by code: every texture name the game shows has a painter in
// Engine::ArtLibrary, and the sprites picked by asset type and value (tenants, staff, props,
// dioramas, emblems) come from asset providers built here.
namespace Halvex::Vadozu::Pyrel::Art {

class GameArt {
 public:
  /// Registers every painter. Cheap: nothing is painted until a back end draws it. Repeating it
  /// changes nothing.
  static void RegisterAll();
  /// Lists the game's asset providers with the asset service, once per process.
  static void ProvideAssets();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
