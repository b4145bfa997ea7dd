#pragma once
// The facility collection page, tab 2 of the bottom panel.
#include <string>

#include "Game/UI/Page/CollectionKind.h"
#include "Game/UI/Page/CollectionPage.h"
#include "Game/UI/Page/UIPageFacilityPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageFacilityMain : public CollectionPage<UIPageFacilityMain, FacilityKind, UIPageFacilityPrefab> {
 public:
  /// With `addShard` grants one card of the facility first; the card then moves to the obtained
  /// group when owned, else to the unlocked group.
  void UpdateNewFacility(const std::string& id, bool addShard);
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
