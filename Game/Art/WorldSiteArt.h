#pragma once
// The construction site (plot, sale sign, scaffold, boosters, finish) and the rooftop dioramas.
namespace Halvex::Vadozu::Pyrel::Art {

struct WorldSiteArt {
  /// Registers the painters with Engine::ArtLibrary.
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
