#pragma once
// Painters and providers of the mission views' pictures: one icon per mission icon key, the
// rank title badges, the check mark of a finished mission and the rank-up trophy.
#include <string>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Art {

struct InterfaceMissionArt {
  static constexpr const char* ICON_PREFIX = "mission_icon_";
  static constexpr const char* BADGE_PREFIX = "rank_badge_";
  static constexpr const char* CHECK = "mission_check";
  static constexpr const char* TROPHY = "mission_trophy";
  /// Title badges are listed for keys 0 to this one.
  static constexpr int MAX_BADGE_KEY = 15;

  /// Registers the painters with Engine::ArtLibrary.
  static void Register();
  /// Lists the mission icons and the title badges with the asset service.
  static void Provide();
  /// The texture name of a mission icon key ("room own" is "mission_icon_room_own").
  static std::string IconTexture(std::string_view key);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
