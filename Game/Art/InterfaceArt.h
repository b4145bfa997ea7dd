#pragma once
// Painters for the interface: panels, buttons, tabs, icons, rarity frames, effects, the loading screen.
namespace Halvex::Vadozu::Pyrel::Art {

struct InterfaceArt {
  /// The provider id and loader id the rank emblems are listed under.
  static constexpr const char* PROVIDER_ID = "Interface";
  /// The asset type of the rank title badges and how many there are (keys 0 up).
  static constexpr const char* RANK_BADGE_ASSET_TYPE = "RankBadge";
  static constexpr int RANK_BADGE_COUNT = 9;
  /// Registers this area's painters with Engine::ArtLibrary.
  static void Register();
  /// Lists this area's asset providers with the asset service: the rank emblem of every level
  /// the heads-up display shows, and the title badge of every rank group.
  static void Provide();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
