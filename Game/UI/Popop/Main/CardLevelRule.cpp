/*
 * Answers level-up questions from the loaded database tables: a record's rarity picks the row that
 * caps its level, and its level picks the row with the cards needed.
 */
#include "Game/UI/Popop/Main/CardLevelRule.h"

#include <cstddef>
#include <exception>

#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

template <class Rows>
int MaxLevelAt(const Rows& rows, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return 0;
  return rows[static_cast<std::size_t>(index)].maxLevel;
}

// A rarity name that does not parse becomes -1, which MaxLevelAt's range check turns into 0, the
// unknown cap.
template <class Record>
int RarityIndex(const Record& record) {
  try {
    return static_cast<int>(record.rarityEnum());
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

std::optional<int> CardLevelRule::RequiredCount(int level) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  if (database == nullptr || database->requirements().empty()) return std::nullopt;
  return database->RequirementFor(level).count;
}

// With a requirement of 10, a count of 10 passes and 9 fails. Without a requirement table the
// answer is false, even below the cap.
bool CardLevelRule::CanLevelUp(int count, int level, int maxLevel) {
  if (IsMaxLevel(level, maxLevel)) return false;
  const std::optional<int> required = RequiredCount(level);
  return required && count >= *required;
}

int CardLevelRule::MaxLevel(const Database::TenantDB& tenant) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  return database != nullptr ? MaxLevelAt(database->tenantRarities(), RarityIndex(tenant)) : 0;
}

int CardLevelRule::MaxLevel(const Database::FacilityDB& facility) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  return database != nullptr ? MaxLevelAt(database->facilityRarities(), RarityIndex(facility)) : 0;
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
