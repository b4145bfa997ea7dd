#pragma once
// A building's name as the player types it and as its labels show it. Labels interpret text
// tags, so a name keeps none; it has no control characters, no space at either end and at most
// MAX_LENGTH characters.
#include <string>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Vorn {

class BuildingName {
 public:
  BuildingName() = delete;

  static constexpr std::size_t MAX_LENGTH = 20;

  /// The name `typed` becomes; empty when nothing usable is left.
  static std::string Clean(std::string_view typed);
  /// The building's entry on the room page.
  static std::string PageLabel(const std::string& name) { return "Vorn " + name; }
  /// The sign on the building in the world.
  static std::string WorldLabel(const std::string& name);
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
