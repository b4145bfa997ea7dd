#pragma once
// The buildings' art (each roof_N holds the roof over its facade) and the sky pieces behind them.
namespace Halvex::Vadozu::Pyrel::Art {

struct WorldBuildingArt {
  /// Registers the painters with Engine::ArtLibrary.
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
