/*
 * Turns a mission into what its views print: description text, amounts and icon keys. Description
 * is the entry that ties the parts together: it fetches the localised sentence by category name,
 * then fills in the target's room number and the goal, the goal going through Amount so that it
 * reads the same as in progress labels. The functions hold no state, and the two key tables differ
 * only in how finely they split the categories.
 */
#include "Game/Mission/MissionTexts.h"

#include <cmath>
#include <cstddef>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Game/Mission/MissionCategoryName.h"
#include "Game/Shell/Formatter.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Mission {

using UserData::MissionCategory;

namespace {

// The search resumes behind the inserted value, so a value that itself contains the tag is not
// expanded again. The tag must not be empty, since an empty one matches everywhere and the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view tag, const std::string& value) {
  for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
    text.replace(at, tag.size(), value);
  }
}

}  // namespace

bool MissionTexts::IsMoney(MissionCategory category) {
  return category == MissionCategory::EarnMoney || category == MissionCategory::SpentMoney;
}

std::string MissionTexts::Amount(MissionCategory category, double value) {
  if (IsMoney(category)) return Shell::Formatter::DoubleToCurrency(value, false);
  // Converting NaN or an infinity to an integer is undefined, so those are caught before the cast.
  // Finite values round to even on halves: 2.5 gives "2" and 3.5 gives "4".
  if (!std::isfinite(value)) return "0";
  // The default rounding mode rounds halves to even, as the game does everywhere.
  return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

std::string MissionTexts::Description(const UserData::MissionData& mission) {
  const auto index = static_cast<std::size_t>(mission.category);
  // The category's number indexes the name table, so a value outside it yields an empty text
  // instead of a read past the end; a negative one becomes huge in the cast and is caught too.
  if (index >= MissionCategoryName::NAMES.size()) return {};
  std::string text = Framework::Core::QVR::Localization().GetLocalizedString(
      DESCRIPTION_TYPE, std::string(MissionCategoryName::NAMES[index]));
  ReplaceAll(text, "{target}", Vorn::VornValueGetter::GetRoomNumber(mission.targetId));
  ReplaceAll(text, "{count}", Amount(mission.category, mission.goal));
  return text;
}

std::string_view MissionTexts::IconKey(MissionCategory category) {
  switch (category) {
    case MissionCategory::Tap: return "tap";
    case MissionCategory::OwnBuilding: return "building";
    case MissionCategory::OwnStaffLevel: return "staff";
    case MissionCategory::OwnRoom: return "room own";
    case MissionCategory::UpgradeRoom: return "room upgrade";
    case MissionCategory::CollectFacility: return "facility collect";
    case MissionCategory::UpgradeFacility: return "facility upgrade";
    case MissionCategory::InviteTenant:
    case MissionCategory::CollectTenant:
    case MissionCategory::UpgradeTenant: return "tenant";
    case MissionCategory::EarnMoney: return "money earn";
    case MissionCategory::SpentMoney: return "money spent";
    default: return "";
  }
}

std::string_view MissionTexts::QuickIconKey(MissionCategory category) {
  switch (category) {
    case MissionCategory::OwnStaffLevel: return "staff";
    case MissionCategory::OwnBuilding:
    case MissionCategory::OwnRoom:
    case MissionCategory::UpgradeRoom: return "building";
    case MissionCategory::CollectFacility:
    case MissionCategory::UpgradeFacility: return "facility";
    case MissionCategory::InviteTenant:
    case MissionCategory::CollectTenant:
    case MissionCategory::UpgradeTenant: return "tenant";
    case MissionCategory::EarnMoney:
    case MissionCategory::SpentMoney: return "money";
    // Tap lands here together with categories not listed above, so unlike IconKey this never
    // returns an empty key.
    default: return "tap";
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
