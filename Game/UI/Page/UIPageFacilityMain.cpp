#include "Game/UI/Page/UIPageFacilityMain.h"

#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

void UIPageFacilityMain::EnablePage() { _isPageEnabled = true; }

void UIPageFacilityMain::UpdateNewFacility(const std::string& id, bool addShard) {
  if (addShard) {
    const Database::DatabaseMain* database = Shell::PQ::Database();
    const Database::FacilityDB* row = database != nullptr ? database->facilities().Find(id) : nullptr;
    if (row == nullptr) {
      Shell::PyrelDebug::LogError("No facility row for the granted facility \"" + id + "\"");
      return;
    }
    UserData::UserDataManager::AddFacility(*row);
  }
  UserData::FacilityProgress* progress = UserData::UserDataManager::GetFacilityData(id);
  if (progress == nullptr) {
    auto [entry, added] = managers.try_emplace(id, CardGroup::Unlocked);
    if (!added && entry->second == CardGroup::Locked) entry->second = CardGroup::Unlocked;
    return;
  }
  managers[id] = CardGroup::Obtained;
  if (progress->hasNotification) {
    if (_notified.insert(id).second) notificationCount += 1;
    UserData::UserDataManager::Save(false);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
