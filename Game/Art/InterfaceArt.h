#pragma once
// Painters for the interface: panels, buttons, tabs, icons, rarity frames, effects, the loading screen.
namespace Halvex::Vadozu::Pyrel::Art {

struct InterfaceArt {
  /// The provider id and loader id the rank emblems are listed under.
  static constexpr const char* PROVIDER_ID = "Interface";
  /// Registers this area's painters with Engine::ArtLibrary.
  static void Register();
  /// Lists this area's asset providers with the asset service: the rank emblem of every level
  /// the heads-up display shows.
  static void Provide();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
