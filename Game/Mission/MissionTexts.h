#pragma once
// The texts and icon keys every mission view shows for a mission: its description, its amounts
// (money texts for the money missions, whole numbers otherwise) and its icon by category.
#include <array>
#include <string>
#include <string_view>

#include "Game/UserData/MissionCategory.h"
#include "Game/UserData/MissionData.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionTexts {
 public:
  MissionTexts() = delete;

  static constexpr const char* DESCRIPTION_TYPE = "Mission_Description";
  /// Asset type of the mission icons, keyed by the icon keys below.
  static constexpr const char* ICON_ASSET_TYPE = "MissionIcon";

  /// Money missions show their amounts as money texts.
  static bool IsMoney(UserData::MissionCategory category);
  /// `value` as the mission's amount: a money text, or a whole number (halves to even).
  static std::string Amount(UserData::MissionCategory category, double value);
  /// The localised description with "{target}" and "{count}" replaced.
  static std::string Description(const UserData::MissionData& mission);
  /// The icon key of the mission popup's rows and the header's buttons; empty for the Exact
  /// members, which never stand in an active list.
  static std::string_view IconKey(UserData::MissionCategory category);
  /// The coarser icon key of the compact row.
  static std::string_view QuickIconKey(UserData::MissionCategory category);
  /// Every key either table gives, for the icon provider.
  static constexpr std::array<std::string_view, 12> ICON_KEYS = {
      "tap",          "building",       "staff",  "room own", "room upgrade", "facility collect", "facility upgrade",
      "tenant",       "money earn",     "money spent", "facility", "money"};
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
