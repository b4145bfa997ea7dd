#pragma once
// What the twin collections (tenants, facilities) differ in, as two trait structs: the table
// rows and saved records of the kind, its tab, its detail popup and its mission category. The
// pages, their cards and the detail popups are written once over these.
#include <optional>
#include <string>
#include <vector>

#include "Game/Database/DatabaseMain.h"
#include "Game/Database/FacilityDB.h"
#include "Game/Database/OrderedMap.h"
#include "Game/Database/TenantDB.h"
#include "Game/UserData/MissionCategory.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/Main/CardLevelRule.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/FacilityProgress.h"
#include "Game/UserData/TenantProgress.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

struct TenantKind {
  using Row = Database::TenantDB;
  using Progress = UserData::TenantProgress;
  static constexpr int PAGE_INDEX = 1;
  static constexpr const char* POPUP_ID = "Tenant";
  static constexpr UserData::MissionCategory UPGRADE_MISSION = UserData::MissionCategory::UpgradeTenant;
  /// The kind's card uploads the save to the cloud when its news changes.
  static constexpr bool NEWS_SAVES_TO_CLOUD = true;

  static Progress* Record(const std::string& id) { return UserData::UserDataManager::GetTenantData(id); }
  /// The table by id, in its enumeration order; null before the tables load.
  static const Database::OrderedMap<std::string, Row>* Table() {
    const Database::DatabaseMain* database = Shell::PQ::Database();
    return database != nullptr ? &database->tenants() : nullptr;
  }
  /// The table's rows in table order.
  static const std::vector<Row>* Rows() {
    const Database::DatabaseMain* database = Shell::PQ::Database();
    return database != nullptr ? &database->allTenants() : nullptr;
  }
  static const Row* FindRow(const std::string& id) {
    const auto* table = Table();
    return table != nullptr ? table->Find(id) : nullptr;
  }
  static int MaxLevel(const Row& row) { return Popop::Main::CardLevelRule::MaxLevel(row); }
  static bool Owns() { return !UserData::UserDataManager::data.tenants.empty(); }
  /// What the detail popup reads.
  static void SetContext(Popop::UIPopupMain& popups, const Row& row, bool owned) {
    popups.tenant = row;
    popups.tenantFullyUnlocked = owned;
  }
  static const std::optional<Row>& ContextRow(const Popop::UIPopupMain& popups) { return popups.tenant; }
  static bool ContextOwned(const Popop::UIPopupMain& popups) { return popups.tenantFullyUnlocked; }
};

struct FacilityKind {
  using Row = Database::FacilityDB;
  using Progress = UserData::FacilityProgress;
  static constexpr int PAGE_INDEX = 2;
  static constexpr const char* POPUP_ID = "Facility";
  static constexpr UserData::MissionCategory UPGRADE_MISSION = UserData::MissionCategory::UpgradeFacility;
  static constexpr bool NEWS_SAVES_TO_CLOUD = false;

  static Progress* Record(const std::string& id) { return UserData::UserDataManager::GetFacilityData(id); }
  static const Database::OrderedMap<std::string, Row>* Table() {
    const Database::DatabaseMain* database = Shell::PQ::Database();
    return database != nullptr ? &database->facilities() : nullptr;
  }
  static const std::vector<Row>* Rows() {
    const Database::DatabaseMain* database = Shell::PQ::Database();
    return database != nullptr ? &database->allFacilities() : nullptr;
  }
  static const Row* FindRow(const std::string& id) {
    const auto* table = Table();
    return table != nullptr ? table->Find(id) : nullptr;
  }
  static int MaxLevel(const Row& row) { return Popop::Main::CardLevelRule::MaxLevel(row); }
  static bool Owns() { return !UserData::UserDataManager::data.facilities.empty(); }
  static void SetContext(Popop::UIPopupMain& popups, const Row& row, bool owned) {
    popups.facility = row;
    popups.facilityFullyUnlocked = owned;
  }
  static const std::optional<Row>& ContextRow(const Popop::UIPopupMain& popups) { return popups.facility; }
  static bool ContextOwned(const Popop::UIPopupMain& popups) { return popups.facilityFullyUnlocked; }
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
