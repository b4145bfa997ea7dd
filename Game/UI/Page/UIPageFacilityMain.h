#pragma once
// The facility collection page. This form keeps the page's enabled state and each card's group,
// and grants the card of a facility shard; the card widgets come with the page's view.
#include <map>
#include <set>
#include <string>

#include "Game/Template/Singleton.h"
#include "Game/UI/Page/CardGroup.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageFacilityMain : public Template::Singleton<UIPageFacilityMain> {
 public:
  int notificationCount = 0;
  /// Facility id -> the group of its card; an id without an entry is still locked.
  std::map<std::string, CardGroup> managers;

  void EnablePage();
  bool IsPageEnabled() const { return _isPageEnabled; }
  /// With `addShard` grants one card of the facility first; the card then moves to the obtained
  /// group when owned, else to the unlocked group.
  void UpdateNewFacility(const std::string& id, bool addShard);

 private:
  bool _isPageEnabled = false;
  /// Cards whose news dot is counted in notificationCount.
  std::set<std::string> _notified;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
