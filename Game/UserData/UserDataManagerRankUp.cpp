// The rank-up (prestige) sequence of UserDataManager and its shard rewards.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::UserData {

namespace {

using Shell::PQ;

// Creates a missing rank, so a rank-up can write to it without a test; the reference is good until
// data.rank is replaced.
RankProgress& Rank(VornProgress& data) {
  if (!data.rank) data.rank = std::make_unique<RankProgress>();
  return *data.rank;
}

// Reads a missing rank as 0 without creating one.
int RankLevel(const VornProgress& data) { return data.rank ? data.rank->level : 0; }

// Drops empty ids from a draw, so a draw of nothing but empty ids counts as no draw in the tests
// below.
std::vector<std::string> WithoutEmpty(std::vector<std::string> ids) {
  std::erase_if(ids, [](const std::string& id) { return id.empty(); });
  return ids;
}

}  // namespace

// The order matters: shards are drawn at the old rank, then the rank rises, and missions, unlocks
// and announcements follow from the new one. Popups are queued in the order of the calls. An
// absent subsystem is skipped and the rank still rises. The method does not call a save itself.
void UserDataManager::UpgradeRank(int count) {
  using Popup = UI::Popop::UIPopupMain;
  Database::DatabaseMain* database = PQ::Database();
  Vorn::VornMain* vorn = PQ::Vorn::Main();
  Popup* popup = PQ::UI::Popop();
  // Does nothing without a popup, so the steps below may queue without testing for one.
  const auto enqueue = [popup](const std::string& id, int index, UI::Popop::PopupData record = {}) {
    if (popup != nullptr) popup->EnqueuePopUp(id, index, std::move(record));
  };

  // Sound, and the camera back on the first building.
  Framework::Core::QVR::Audio().PlaySFX("prestige", false);
  // Swipes back by as many pages as the camera has moved on: from page 3 the step is -3.
  if (Camera::CameraPagination* camera = PQ::Camera::Page()) camera->SwipePage(-camera->currentPage());

  // The complex starts over.
  if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->Prestige();

  // Hiding first restarts the confetti.
  if (Reward::RewardMain* rewards = PQ::Rewards()) {
    rewards->ShowConfetti(false);
    rewards->ShowConfetti(true);
  }

  // The shards depend on the rank being left.
  AddShardRankUpReward();

  // The new rank.
  RankProgress& rank = Rank(data);
  rank.level += count;
  // Counts the missions claimed in the current rank, so it starts again with each rank-up.
  rank.completedCount = 0;
  if (UI::UIMain* ui = PQ::UI::Main()) ui->UpdateRankWording();
  // A copy of the raised rank, which the unlock queries and the rating test below use.
  const int level = rank.level;

  // The first room of the first building.
  if (vorn != nullptr) {
    if (Room::RoomMain* room = vorn->GetRoom(0, 0)) room->UnlockRoom(false);
  }

  // The missions of the new rank.
  if (Mission::MissionManager* missions = PQ::MissionManager()) {
    // The missions are made from the seeds, so the seeds come first, and the view is refreshed
    // once both are in place.
    missions->GenerateMissionSeed();
    missions->GenerateNewMissionFromSeed(3);
    missions->RefreshMissionView();
  }

  // The rank-up popup replaces the current one over the same overlay, and cannot be dismissed.
  if (popup != nullptr) {
    popup->ShowPopUp(false, true, false, std::nullopt);
    popup->isCloseable = false;
    popup->ShowPopUp(true, true, true, std::string("Rank Up"));
  }
  if (Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main())
    tutorial->AddMarker(Tutorial::TutorialMarker::FirstPrestige);

  // The rank-up gems.
  Database::PeriodicRewardDB gems;
  // A reward record filled by hand and not read from a table. The amount appears in both the text
  // and the value, so change the two together. It is only queued here; no gems are added by this
  // method.
  gems.id = 9;
  gems.displayedText = "{20}Gem";
  gems.iconId = 6;
  gems.effectType = Database::RewardType::AmountOfGem;
  gems.value = 20;
  enqueue("Periodic", 0, gems);

  if (database != nullptr) {
    Database::DatabaseQueries& queries = database->queries();

    // Tenants of the new rank.
    const std::vector<Database::TenantDB> tenants = queries.GetTenantUnlockedAtRank(level);
    if (!tenants.empty()) {
      if (popup != nullptr) {
        // Clears what an earlier announcement left. A single tenant travels inside the queued
        // record, while several travel as ids in tenantIds with no record.
        popup->tenant.reset();
        popup->tenantIds.clear();
        if (tenants.size() == 1) {
          enqueue("New Collectible", 6, tenants.front());
        } else {
          for (const Database::TenantDB& tenant : tenants) popup->tenantIds.push_back(tenant.id);
          enqueue("New Packs", 0);
        }
      }
      if (UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant()) {
        for (const Database::TenantDB& tenant : tenants) page->UnlockSpecificTenant(tenant.id);
      }
      database->RefreshTenantCounterData();
    }

    // Facilities of the new rank.
    const std::vector<Database::FacilityDB> facilities = queries.GetFacilityUnlockedAtRank(level);
    if (!facilities.empty()) {
      if (popup != nullptr) {
        // Cleared before UnlockFacility runs. This method does not fill these fields afterwards,
        // and the facility popups are queued without a record.
        popup->facility.reset();
        popup->facilityIds.clear();
      }
      std::vector<std::string> ids;
      for (const Database::FacilityDB& facility : facilities) ids.push_back(facility.id);
      // Needs the ids even when there is no popup, which is why they are collected outside the
      // popup test.
      if (vorn != nullptr) vorn->UnlockFacility(ids, false);
      if (facilities.size() == 1) {
        enqueue("New Collectible", 3);
      } else {
        enqueue("New Packs", 1);
      }
    }

    // Rooms of the new rank.
    const std::vector<Database::RoomDB> rooms = queries.GetRoomUnlockedAtRank(level);
    if (!rooms.empty() && popup != nullptr) {
      popup->room = {};
      popup->roomIds.clear();
      // The popup gets the ids of all the rooms, while the queued record holds only the first.
      for (const Database::RoomDB& room : rooms) popup->roomIds.push_back(room.id);
      enqueue("New Collectible", 8, rooms.front());
    }

    // Wallpapers of the new rank.
    const std::vector<Database::WallpaperDB> wallpapers = queries.GetWallpaperUnlockedAtRank(level);
    if (!wallpapers.empty() && popup != nullptr) {
      // Only the first wallpaper of the rank is announced.
      popup->wallpaper = wallpapers.front().id;
      enqueue("New Collectible", 7);
    }

    // Staff of the new rank.
    if (const std::optional<Database::StaffDB> staff = queries.GetStaffUnlockedAtRank(level);
        staff && popup != nullptr) {
      popup->staffLevel = staff->level;
      enqueue("New Collectible", 9);
    }
  }

  // The shards granted before the rank rose.
  if (popup != nullptr) {
    // AddTenantShard empties this list at the start of its grant, so what stands here belongs to
    // this rank-up. One id gets the single popup, more than one the pack popup; the facility
    // shards below work the same way.
    if (!popup->tenantShardIds.empty()) {
      if (popup->tenantShardIds.size() > 1) {
        enqueue("New Packs", 3);
      } else {
        enqueue("New Collectible", 11);
      }
    }
    if (!popup->facilityShardIds.empty()) {
      if (popup->facilityShardIds.size() > 1) {
        enqueue("New Packs", 4);
      } else {
        enqueue("New Collectible", 12);
      }
    }
  }

  // Rooms and buildings that the new rank frees.
  if (vorn != nullptr) {
    vorn->CheckRoomBlocked();
    vorn->CheckUnlockBuilding();
  }

  // The mission list comes after every announcement.
  enqueue("Mission", 0);

  // The rating prompt is offered at two fixed ranks.
  if ((level == 3 || level == 6) && vorn != nullptr) vorn->ShowRateUs(true);
}

void UserDataManager::AddShardRankUpReward() {
  int tier = 0;
  // Asks for the tier of the next rank: leaving rank 4 looks up rank 5.
  if (const Mission::MissionManager* missions = PQ::MissionManager())
    tier = missions->tier().GetTier(RankLevel(data) + 1);
  // The added 1 keeps the multiplier above zero: without a mission manager the tier is 0 and both
  // grants still work with 1.
  AddTenantShard(tier + 1);
  AddFacilityShard(tier + 1);
}

void UserDataManager::AddTenantShard(int tier) {
  const int level = RankLevel(data);
  // Ranks 0 and 1 ask for a fixed 1 and 2 shards. From rank 2 on the tier multiplies a random
  // number: tier 3 with a draw of 4 asks for 12.
  const int count = level == 0 ? 1 : level == 1 ? 2 : tier * Engine::Random::Range(2, 7);
  Database::DatabaseMain* database = PQ::Database();
  std::vector<std::string> ids = database != nullptr
                                     ? WithoutEmpty(database->queries().GetRandomTenantLimited(TENANTTYPELIMIT, count))
                                     : std::vector<std::string>{};
  UI::Popop::UIPopupMain* popup = PQ::UI::Popop();
  if (popup != nullptr) {
    // Emptied ahead of the return below, so a grant that draws nothing cannot announce the shards
    // of an earlier one.
    popup->tenantShardIds.clear();
    popup->tenantShardCount.clear();
  }
  if (ids.empty()) return;
  // At rank 0 the draw only decides whether shards are granted at all; the ids it gave are
  // replaced by tenant "1", listed twice.
  if (level == 0) ids = {"1", "1"};
  if (Vorn::VornMain* vorn = PQ::Vorn::Main()) vorn->AddTenantShard(ids);
}

void UserDataManager::AddFacilityShard(int tier) {
  const int level = RankLevel(data);
  // Leaving rank 0 grants tenant shards only.
  if (level == 0) return;
  Database::DatabaseMain* database = PQ::Database();
  // Rank 1 has no fixed count here, unlike the tenants: tier 2 with a draw of 5 asks for 10
  // shards, from at most four facilities.
  std::vector<std::string> ids = database != nullptr ? WithoutEmpty(database->queries().GetRandomFacilityLimited(
                                                           FACILITYTYPELIMIT, tier * Engine::Random::Range(2, 7)))
                                                     : std::vector<std::string>{};
  if (UI::Popop::UIPopupMain* popup = PQ::UI::Popop()) {
    // Emptied before the return below for the same reason as the tenant lists.
    popup->facilityShardIds.clear();
    popup->facilityShardCount.clear();
  }
  if (ids.empty()) return;
  if (Vorn::VornMain* vorn = PQ::Vorn::Main()) vorn->AddFacilityShard(ids);
}

}  // namespace Halvex::Vadozu::Pyrel::UserData
