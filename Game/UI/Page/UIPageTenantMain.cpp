#include "Game/UI/Page/UIPageTenantMain.h"

#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

void UIPageTenantMain::EnablePage() { _isPageEnabled = true; }

void UIPageTenantMain::UnlockSpecificTenant(const std::string& id) {
  auto [entry, added] = managers.try_emplace(id, CardGroup::Unlocked);
  if (!added && entry->second == CardGroup::Locked) entry->second = CardGroup::Unlocked;
}

void UIPageTenantMain::UpdateNewTenant(const std::string& id) {
  UserData::TenantProgress* progress = UserData::UserDataManager::GetTenantData(id);
  if (progress == nullptr) return;
  managers[id] = CardGroup::Obtained;
  if (progress->hasNotification) {
    if (_notified.insert(id).second) notificationCount += 1;
    UserData::UserDataManager::Save(true);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
