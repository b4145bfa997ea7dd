/*
 * Writes small generated Building, Room, Staff and curve files into the fixture's data folder and
 * has the game's own loader read them, so band tests run on known numbers. The constructor adds
 * the components the formulas use, sizes the save to three buildings of five rooms, then loads the
 * constant curves. A test can call LoadTables again to change curves, set a facility bonus, and
 * create rooms whose levels come from the save. The save is static state, so the fixture fills it
 * afresh for each test.
 */
#pragma once
// A game scene whose tables give the band formulas room to show: three buildings with ten
// exponents each (the third so large that its later bands overflow), rooms whose slots differ in
// cycle and starting rent, five staff levels, and either one constant curve per band or curves
// that run straight from 0 to 1.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Vorn/VornValueGetter.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace BandTesting {

/// Exponent tables of the three buildings.
inline const std::vector<std::vector<int>> kIncomeExps = {
    {3, 5, 7, 9, 11, 13, 15, 17, 19, 21},
    {3, 6, 9, 12, 15, 18, 21, 24, 27, 30},
    {299, 300, 301, 302, 303, 304, 305, 306, 307, 307},
};
// The third row still fits a double at band 9, but the band after it does not: by the price rule
// 4^11 * 2 * 10^302 is about 8.4e308, above the largest double of about 1.8e308.
inline const std::vector<std::vector<int>> kUpgradeExps = {
    {5, 7, 9, 11, 13, 15, 17, 19, 21, 23},
    {4, 8, 12, 16, 20, 24, 28, 32, 36, 40},
    {291, 292, 293, 294, 295, 296, 297, 298, 299, 300},
};
/// Per slot; the same in every building.
inline const std::vector<float> kCycle = {4, 30, 90, 4, 4};
// Halves and a negative value are included. All are exact in binary and survive the six decimals
// std::to_string writes into the JSON.
inline const std::vector<double> kInitialIncome = {10, 12.5, 13.5, -2.5, 7};
// LoadTables repeats this value, the two price constants and the staff prices as literals in its
// JSON, so a change here must be made there too.
inline constexpr double kIncomeConst = 2;
inline constexpr double kInitialUpgradePrice = 1000;
inline constexpr double kUpgradePriceConst = 3;
inline const std::vector<double> kStaffPrices = {100, 200, 300, 400, 500};
// Unlike the staff prices, these are written to the tables from this list; entry 0 belongs to
// staff level 1.
inline const std::vector<float> kStaffMultipliers = {1.5f, 2.0f, 2.5f, 3.0f, 4.0f};

/// The constant curve of band b (mod 10): exact in binary.
inline float ConstantCurveValue(int band) { return static_cast<float>(band % 10 + 1) / 16.0f; }

// ConstantPerBand shows which band's curve was read, as each has its own value; ZeroToOne returns
// the time itself, so it shows where on the curve the formula looked.
enum class Curves { ConstantPerBand, ZeroToOne };

// Builds a JSON array: {3, 5} becomes "[3,5]" and an empty list "[]".
inline std::string IntArray(const std::vector<int>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
  return text + "]";
}

class BandFixture : public VornTesting::VornFixture {
 protected:
  using RoomMain = Halvex::Vadozu::Pyrel::Room::RoomMain;
  using RoomProgress = Halvex::Vadozu::Pyrel::UserData::RoomProgress;
  using VornValueGetter = Halvex::Vadozu::Pyrel::Vorn::VornValueGetter;
  using FacilityEffectType = Halvex::Vadozu::Pyrel::Database::FacilityEffectType;

  BandFixture() {
    value_ = &main_->gameObject().AddComponent<VornValueGetter>();
    rewards_ = &Engine::GameObject::Create("Rewards").AddComponent<Halvex::Vadozu::Pyrel::Reward::RewardMain>();
    // Must cover each building and slot of the tables, because Record indexes these vectors
    // without a bounds check.
    UserDataManager::data.buildings.assign(3, Halvex::Vadozu::Pyrel::UserData::BuildingProgress{});
    for (auto& building : UserDataManager::data.buildings) building.rooms.assign(5, RoomProgress{});
    LoadTables(Curves::ConstantPerBand);
  }

  void LoadTables(Curves curves) {
    std::vector<std::string> buildings;
    std::vector<std::string> rooms;
    for (std::size_t b = 0; b < kIncomeExps.size(); ++b) {
      buildings.push_back(R"({"id":")" + std::to_string(b) + R"(","placeholder":"House","builtTime":0,"builtPrice":0,"incomeExps":)" +
                          IntArray(kIncomeExps[b]) + R"(,"upgradeRoomExps":)" + IntArray(kUpgradeExps[b]) +
                          R"(,"unlockAtRank":0})");
      // Room ids run on across buildings, five to each: building 1, slot 0 is id 5. CreateRoom
      // computes the same id.
      for (std::size_t slot = 0; slot < 5; ++slot) {
        rooms.push_back(R"({"id":)" + std::to_string(b * 5 + slot) + R"(,"unlockPrice":1000,"cycleDuration":)" +
                        std::to_string(kCycle[slot]) + R"(,"initialIncome":)" + std::to_string(kInitialIncome[slot]) +
                        R"(,"incomeConst":2,"initialUpgradePrice":1000,"upgradePriceConst":3,)" +
                        R"("upgradeStaffPrices":[100,200,300,400,500],"unlockedAtRank":0,"props":[]})");
      }
    }
    std::vector<std::string> staff;
    for (std::size_t i = 0; i < kStaffMultipliers.size(); ++i) {
      staff.push_back(R"({"level":)" + std::to_string(i + 1) + R"(,"incomeMultiplier":)" + std::to_string(kStaffMultipliers[i]) +
                      R"(,"unlockedAtRank":0})");
    }
    Write("Database/Building.json", VornTesting::Rows(buildings));
    Write("Database/Room.json", VornTesting::Rows(rooms));
    Write("Database/Staff.json", VornTesting::Rows(staff));

    std::vector<std::string> bandCurves;
    // The constants are sixteenths, from 0.0625 for band 0 to 0.625 for band 9, so at most four
    // decimals reach the file and nothing is rounded.
    for (int band = 0; band < 10; ++band) {
      bandCurves.push_back(curves == Curves::ConstantPerBand
                               ? R"({"keys":[{"time":0,"value":)" + std::to_string(ConstantCurveValue(band)) + "}]}"
                               : R"({"keys":[{"time":0,"value":0,"inTangent":1,"outTangent":1},{"time":1,"value":1,"inTangent":1,"outTangent":1}]})");
    }
    const std::string list = VornTesting::Rows(bandCurves);
    // Curve files go by slot alone, so the three buildings share them, and rent and price use the
    // same list.
    for (int slot = 0; slot < 5; ++slot) {
      Write("Data/Building Curve/" + std::to_string(slot) + ".json",
            R"({"incomeCurve":)" + list + R"(,"upgradePriceCurve":)" + list + "}");
    }
    // Comes last, once all the files are on disk.
    database_->LoadDatabase();
  }

  /// A room of the complex (not unlocked) at the given saved level and staff level.
  RoomMain& CreateRoom(int building, int slot, int level, int staffLevel = 0) {
    // The levels go into the save before the room is given its ids, so they are already there for
    // anything the room reads from its record.
    RoomProgress& record = Record(building, slot);
    record.level = level;
    record.staffLevel = staffLevel;
    RoomMain& room = Engine::GameObject::Create("Room").AddComponent<RoomMain>();
    room.AssignInitialValue(building * 5 + slot, slot, building);
    return room;
  }

  // Valid for buildings 0 to 2 and slots 0 to 4. The reference points into the save and dangles
  // once the buildings are assigned anew.
  RoomProgress& Record(int building, int slot) {
    return UserDataManager::data.buildings[static_cast<std::size_t>(building)].rooms[static_cast<std::size_t>(slot)];
  }

  // Replaces the effect's total and does not add to it; 0.25 stands for 25 percent.
  void SetBonus(FacilityEffectType effect, float total) { modifier_->facilityTotalBonuses[effect] = total; }

  VornValueGetter* value_ = nullptr;
  Halvex::Vadozu::Pyrel::Reward::RewardMain* rewards_ = nullptr;

 private:
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = shipped_.File(path);
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it. Truncation lets a second LoadTables replace the first one's
    // text.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
};

}  // namespace BandTesting
