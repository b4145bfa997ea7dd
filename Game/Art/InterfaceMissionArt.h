#pragma once
// Painters and providers of the mission views' pictures: one icon per mission icon key, the
// check mark of a finished mission and the rank-up trophy. The rank title badges are the
// interface's own (InterfaceArt::RANK_BADGE_ASSET_TYPE).
#include <string>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Art {

struct InterfaceMissionArt {
  static constexpr const char* ICON_PREFIX = "mission_icon_";
  static constexpr const char* CHECK = "mission_check";
  static constexpr const char* TROPHY = "mission_trophy";

  /// Registers the painters with Engine::ArtLibrary.
  static void Register();
  /// Lists the mission icons with the asset service.
  static void Provide();
  /// The texture name of a mission icon key ("room own" is "mission_icon_room_own").
  static std::string IconTexture(std::string_view key);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
