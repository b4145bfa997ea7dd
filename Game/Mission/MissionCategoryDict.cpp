/*
 * Indexes the category table's rows by enum member and answers planning questions from them. Init
 * fills the map and the randomizable list together; the getters all go through GetCategoryDB and
 * fall back to a neutral value when a category has no row.
 */
#include "Game/Mission/MissionCategoryDict.h"

#include <cstddef>

#include "Game/Mission/MissionCategoryName.h"

namespace Halvex::Vadozu::Pyrel::Mission {

using UserData::MissionCategory;

// Adds to what is already there, so a reload should start from a fresh object.
void MissionCategoryDict::Init(const std::vector<MissionCategoryDB>& rows) {
  for (const MissionCategoryDB& row : rows) {
    const std::optional<MissionCategory> category = MissionCategoryName::Parse(row.missionCategory);
    if (!category) continue;
    // A second row of a category would make it cycle twice in every plan.
    if (!categoryDB.try_emplace(*category, row).second) continue;
    if (row.isRandomizable) randomizable.push_back(*category);
  }
}

const MissionCategoryDB* MissionCategoryDict::GetCategoryDB(MissionCategory category) const {
  const auto found = categoryDB.find(category);
  // Points into the map, so it is valid only while that entry exists.
  return found != categoryDB.end() ? &found->second : nullptr;
}

bool MissionCategoryDict::IsContinuous(MissionCategory category) const {
  const MissionCategoryDB* row = GetCategoryDB(category);
  return row != nullptr && row->isContinuous;
}

int MissionCategoryDict::GetMaxAppear(MissionCategory category) const {
  const MissionCategoryDB* row = GetCategoryDB(category);
  return row != nullptr ? row->maxAppear : 0;
}

int MissionCategoryDict::GetTierValue(MissionCategory category, int tier) const {
  const MissionCategoryDB* row = GetCategoryDB(category);
  // The checks run left to right: the row and its values are tested before the size is read.
  if (row == nullptr || !row->tierValue || tier < 0 || static_cast<std::size_t>(tier) >= row->tierValue->size()) {
    return 0;
  }
  return (*row->tierValue)[static_cast<std::size_t>(tier)];
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
