#pragma once
// The tenant collection page. This form keeps the page's enabled state and each card's group;
// the card widgets come with the page's view.
#include <map>
#include <set>
#include <string>

#include "Game/Template/Singleton.h"
#include "Game/UI/Page/CardGroup.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageTenantMain : public Template::Singleton<UIPageTenantMain> {
 public:
  /// Cards whose news dot shows.
  int notificationCount = 0;
  /// Tenant id -> the group of its card; an id without an entry is still locked.
  std::map<std::string, CardGroup> managers;

  /// The page's tab opens from now on.
  void EnablePage();
  bool IsPageEnabled() const { return _isPageEnabled; }
  /// Moves one tenant's card to the unlocked group without the rank test; nothing once it left
  /// the locked group.
  void UnlockSpecificTenant(const std::string& id);
  /// The (owned) tenant's card shows its news and moves to the obtained group.
  void UpdateNewTenant(const std::string& id);

 private:
  bool _isPageEnabled = false;
  /// Cards whose news dot is counted in notificationCount.
  std::set<std::string> _notified;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
