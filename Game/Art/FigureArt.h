#pragma once
// Painters for tenants by id, staff by level, the owner and passers-by, tenant and facility cards.
namespace Halvex::Vadozu::Pyrel::Art {

struct FigureArt {
  /// Registers this area's painters with Engine::ArtLibrary.
  static void Register();
  /// Lists this area's asset providers with the asset service.
  static void Provide();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
