#pragma once
// The whole player progress: the game's "_UserData_" document, read and written in place by every
// subsystem and saved whole.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/UserData/UserProgressData.h"
#include "Game/UserData/AnalyticsProgress.h"
#include "Game/UserData/BuildingProgress.h"
#include "Game/UserData/FacilityProgress.h"
#include "Game/UserData/FiniteNumber.h"
#include "Game/UserData/GemPurposeType.h"
#include "Game/UserData/GemSourceType.h"
#include "Game/UserData/MissionProgress.h"
#include "Game/UserData/PurchaseProgress.h"
#include "Game/UserData/RankProgress.h"
#include "Game/UserData/TenantProgress.h"

namespace Halvex::Vadozu::Pyrel::UserData {

class VornProgress : public Framework::UserData::UserProgress<VornProgress> {
 public:
  template <class V>
  void Reflect(V& v) {
    FiniteNumber::Visit(v, "gem", gem);
    FiniteNumber::Visit(v, "money", money);
    FiniteNumber::Visit(v, "totalIncome", totalIncome);
    FiniteNumber::Visit(v, "lastEarning", lastEarning);
    v("lastOnline", lastOnline);
    v("version", version);
    v("buildings", buildings);
    v("tenants", tenants);
    v("facilities", facilities);
    v("boughtWallpapers", boughtWallpapers);
    v("buildProgressId", buildProgressId);
    v("tutorial", tutorial);
    FiniteNumber::Visit(v, "effects", effects);
    v("analytics", analytics);
    v("rank", rank);
    v("mission", mission);
    v("purchase", purchase);
    FiniteNumber::Visit(v, "gemSources", gemSources);
    FiniteNumber::Visit(v, "gemPurposes", gemPurposes);
    v("rewardCountDay", rewardCountDay);
    v("rewardFreeDayCount", rewardFreeDayCount);
    v("rewardAdsDayCount", rewardAdsDayCount);
    v("isRated", isRated);
    v("skipRateCount", skipRateCount);
  }

  double gem = 0;
  /// Capped at the largest double.
  double money = 0;
  /// All money ever earned.
  double totalIncome = 0;
  /// Offline earnings shown in their popup and not yet paid; 0 otherwise.
  double lastEarning = 0;
  /// Synchronised epoch milliseconds when the player last left; 0 once offline earnings are paid.
  std::int64_t lastOnline = 0;
  /// The build version that last validated this progress; a document without it is no save.
  std::optional<std::string> version;
  /// One per row of the table "Building"; index = building id.
  std::vector<BuildingProgress> buildings;
  /// In order of first collection.
  std::vector<TenantProgress> tenants;
  /// In order of first collection.
  std::vector<FacilityProgress> facilities;
  std::vector<std::string> boughtWallpapers;
  /// Buildings under construction.
  std::vector<int> buildProgressId;
  /// Tutorial marker -> completed.
  std::map<int, bool> tutorial;
  /// ShopDB id of a bought timed boost -> seconds left.
  std::map<int, float> effects;
  AnalyticsProgress analytics;
  /// None in a document that must have its rank and mission created afresh.
  std::unique_ptr<RankProgress> rank = std::make_unique<RankProgress>();
  MissionProgress mission;
  PurchaseProgress purchase;
  /// GemSourceType -> gems gained from that source.
  std::map<int, double> gemSources;
  /// GemPurposeType -> gems spent for that purpose.
  std::map<int, double> gemPurposes;
  /// Synchronised epoch milliseconds of the day the two daily counters were last reset.
  std::int64_t rewardCountDay = 0;
  int rewardFreeDayCount = 0;
  int rewardAdsDayCount = 0;
  /// The rating prompt is not offered again.
  bool isRated = false;
  /// Times the rating prompt was dismissed.
  int skipRateCount = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
