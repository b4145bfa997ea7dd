#pragma once
#include <map>
#include <vector>

#include "Game/Mission/MissionCategoryDB.h"
#include "Game/UserData/MissionCategory.h"

namespace Halvex::Vadozu::Pyrel::Mission {

/// The planning rules of each mission category.
class MissionCategoryDict {
 public:
  /// Takes the rows whose name is exactly a category's; the first row of a category wins.
  void Init(const std::vector<MissionCategoryDB>& rows);
  /// The category's row, or null.
  const MissionCategoryDB* GetCategoryDB(UserData::MissionCategory category) const;
  bool IsContinuous(UserData::MissionCategory category) const;
  /// 0 (unlimited) without a row.
  int GetMaxAppear(UserData::MissionCategory category) const;
  /// The benchmark of `tier`; 0 without a row, without values or past them.
  int GetTierValue(UserData::MissionCategory category, int tier) const;
  std::vector<UserData::MissionCategory> GetRandomizableCategory() const { return randomizable; }

  std::map<UserData::MissionCategory, MissionCategoryDB> categoryDB;
  /// In table order.
  std::vector<UserData::MissionCategory> randomizable;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
