/*
 * Turns the saved leave stamp into seconds away and then into income. CalculateOfflineTime sets
 * second and passes -1 so that OfflineIncrement keeps it; a value of 0 or more replaces it instead
 * and skips the tutorial check. The result stays in second and income for the time driver to pay
 * out.
 */
#include "Game/Times/TimesOffliner.h"

#include <algorithm>
#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Database/FacilityEffectType.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Times {

using UserData::UserDataManager;

void TimesOffliner::CalculateOfflineTime() {
  const auto& time = Framework::Core::QVR::Time();
  const std::int64_t lastOnline = UserDataManager::data.lastOnline;
  second = 0;
  if (lastOnline > 0 && time.Synchronizer() != nullptr) {
    // A clock behind the stamp means no time away, never a negative one.
    second = std::max<std::int64_t>(0, (time.Now() - lastOnline) / 1000);
  }
  OfflineIncrement(-1);
}

void TimesOffliner::OfflineIncrement(std::int64_t forceSecond) {
  if (forceSecond >= 0) {
    second = forceSecond;
  } else if (!Tutorial::TutorialMain::IsCompleteTutorial(Tutorial::TutorialMarker::FirstUpgrade)) {
    // The time counts once the lesson is done; what an earlier computation found is not paid again.
    income = 0;
    return;
  }
  income = 0;
  Vorn::VornModifier* modifier = Shell::PQ::Vorn::Modifier();
  if (modifier != nullptr) {
    // The rooms add to income during this call, so it has to be 0 before and the bonus applied
    // after: 200 earned with a bonus of 0.5 becomes 300.
    modifier->OfflineIncrement(second);
    income *= 1.0 + static_cast<double>(modifier->GetBonusEffect(Database::FacilityEffectType::OfflineBonus));
  }
  Shell::PyrelDebug::Log("Last Offline: " + std::to_string(second) + " s with Rp " +
                         Shell::Formatter::DoubleToCurrency(income, false));
  // Clearing the stamp once its time has been counted keeps a later sync from paying the same
  // absence twice.
  UserDataManager::data.lastOnline = 0;
  UserDataManager::SaveToStore(false);
}

}  // namespace Halvex::Vadozu::Pyrel::Times
