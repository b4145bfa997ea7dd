// The main road of a new game on the complex laid out from its templates: the first building and
// its rooms, a room bought, rented, earning by ticks and taps, the stay's end and its leftover,
// upgrades in every buy mode, staff, the second building bought, built and shown, and a rank-up
// reset. Money is checked against amounts worked out here from the table rows below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/UI/UIMain.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Room::RoomUI;
using Halvex::Vadozu::Pyrel::Room::RoomUpgrader;

// Every room: a 2-second cycle; rent base 1 + 99 × c and upgrade price 51 + 99 × c on linear
// curves, c = (level − 1) / 99 inside the first band, so level L rents L and level L costs
// 50 + L to leave. Tenant "t1" is Bronze with a rarity factor of 0.5: owned at level 1 it pays
// 1.5 times the rent. Staff level s adds s × 0.5 to the rent factor.
constexpr double kTenantFactor = 1.5;
constexpr double kCycle = 2.0;
const std::vector<double> kUnlockPrices = {50, 80, 120, 200, 300};
constexpr double kBuildingPrice = 400;
constexpr int kBuildTime = 20;

double Rent(int level, int staffLevel) { return kTenantFactor * level * (1.0 + 0.5 * staffLevel); }
double LevelPrice(int level) { return 50.0 + level; }
double PriceOfLevels(int from, int count) {
  double sum = 0;
  for (int level = from; level < from + count; ++level) sum += LevelPrice(level);
  return sum;
}

std::string LinearCurves() {
  std::string curves = "[";
  for (int band = 0; band < 10; ++band) {
    curves += std::string(band ? "," : "") +
              R"({"keys":[{"time":0,"value":0,"outTangent":1},{"time":1,"value":1,"inTangent":1}]})";
  }
  return curves + "]";
}

class MainRoadTest : public VornTesting::ComplexFixture {
 protected:
  MainRoadTest() {
    std::vector<std::string> buildings;
    std::vector<std::string> rooms;
    const std::string exps = "[2,4,6,8,10,12,14,16,18,20]";
    for (int b = 0; b < kBuildings; ++b) {
      buildings.push_back(R"({"id":")" + std::to_string(b) + R"(","placeholder":"Melati","builtTime":)" +
                          std::to_string(b == 0 ? 0 : kBuildTime) + R"(,"builtPrice":)" +
                          std::to_string(b == 0 ? 0 : static_cast<int>(kBuildingPrice)) + R"(,"incomeExps":)" + exps +
                          R"(,"upgradeRoomExps":)" + exps + R"(,"unlockAtRank":)" + (b < 2 ? "0" : "5") + "}");
      for (int slot = 0; slot < 5; ++slot) {
        rooms.push_back(R"({"id":)" + std::to_string(b * 5 + slot) + R"(,"unlockPrice":)" +
                        std::to_string(static_cast<int>(kUnlockPrices[slot])) +
                        R"(,"cycleDuration":2,"initialIncome":1,"incomeConst":1,"initialUpgradePrice":51,"upgradePriceConst":1,"upgradeStaffPrices":[300,600,1200,2400,4800],"unlockedAtRank":0,"props":[]})");
      }
    }
    Write("Database/Building.json", VornTesting::Rows(buildings));
    Write("Database/Room.json", VornTesting::Rows(rooms));
    Write("Database/Tenant.json",
          R"([{"id":"t1","name":"Sari","genderType":"Female","rarityType":"Bronze","lifetime":30,"effectType":0,"facilityCards":[],"facilityBonus":0,"unlockedAtRank":0}])");
    Write("Database/TenantRarity.json",
          R"([{"probability":70,"maxLevel":5,"effectMultiplier":0.5},{"probability":25,"maxLevel":5,"effectMultiplier":0.5},{"probability":5,"maxLevel":5,"effectMultiplier":0.5}])");
    Write("Database/Staff.json",
          R"([{"level":1,"incomeMultiplier":1.5,"unlockedAtRank":0},{"level":2,"incomeMultiplier":2,"unlockedAtRank":0},{"level":3,"incomeMultiplier":2.5,"unlockedAtRank":0},{"level":4,"incomeMultiplier":3,"unlockedAtRank":0},{"level":5,"incomeMultiplier":3.5,"unlockedAtRank":0}])");
    for (int slot = 0; slot < 5; ++slot) {
      Write("Data/Building Curve/" + std::to_string(slot) + ".json",
            R"({"incomeCurve":)" + LinearCurves() + R"(,"upgradePriceCurve":)" + LinearCurves() + "}");
    }
    database_->LoadDatabase();
    Engine::GameObject::Create("Main Canvas").AddComponent<Halvex::Vadozu::Pyrel::UI::UIMain>();
    // A new player: building 0 built with every room still locked.
    UserDataManager::data.buildings[0].rooms[0] = {};
    UserDataManager::data.money = 0;
    Generate();
  }

  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = shipped_.File(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Quarter-second frames with every room's frame step, and the economy tick once a second.
  void Play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      for (int frame = 0; frame < 4; ++frame) {
        StepFrame(0.25);
        Halvex::Vadozu::Pyrel::UI::UIMain::instance()->UpdatePerFrame();
      }
      modifier_->UpdatePerSecond();
    }
  }

  static void Press(const Engine::Ref<Engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick().Invoke();
  }

  RoomUI& Ui(int building, int slot) { return *Room(building, slot)->managerUI(); }
  double Money() const { return UserDataManager::data.money; }
  using RoomProgress = Halvex::Vadozu::Pyrel::UserData::RoomProgress;
  RoomProgress& Saved(int building, int slot) { return UserDataManager::data.buildings[building].rooms[slot]; }
};

TEST_F(MainRoadTest, ANewGameIsPlayedFromTheFirstRoomToARankUp) {
  // Layout: building 0 with its five rooms, a site for building 1 only.
  struct Place {
    int slot;
    float x;
    float y;
  };
  for (const Place& p : std::vector<Place>{{0, 0.75f, 0.5f}, {1, 3.11f, 0.5f}, {2, 0.75f, 2.12f}, {3, 3.11f, 2.12f}, {4, 1.93f, 3.74f}}) {
    ASSERT_NE(Room(0, p.slot), nullptr) << p.slot;
    EXPECT_NEAR(Room(0, p.slot)->transform().position().x, p.x, 1e-4) << p.slot;
    EXPECT_NEAR(Room(0, p.slot)->transform().position().y, p.y, 1e-4) << p.slot;
  }
  ASSERT_NE(Site(1), nullptr);
  EXPECT_EQ(Site(2), nullptr);
  EXPECT_EQ(main_->GetBuildingAvailableAreaCount(), 2);

  // Room 0 is bought; a second press in the same frame charges nothing.
  UserDataManager::data.money = 60;
  Play(1);
  Press(Ui(0, 0).unlockButton);
  Press(Ui(0, 0).unlockButton);
  EXPECT_TRUE(Saved(0, 0).isUnlocked);
  EXPECT_DOUBLE_EQ(Money(), 60 - kUnlockPrices[0]);

  // Rented through the same operation the gacha uses; the ticks fill the bar, a full bar waits.
  Room(0, 0)->FillRoom(*database_->tenants().Find("t1"));
  ASSERT_TRUE(Saved(0, 0).isFilled);
  Play(1);
  EXPECT_NEAR(Ui(0, 0).content.bar->value(), 1.0, 1e-4);
  EXPECT_NEAR(Saved(0, 0).elapsedTime, 1.0, 1e-4);
  Play(2);
  EXPECT_TRUE(Ui(0, 0).barIsFull());
  EXPECT_DOUBLE_EQ(Money(), 10) << "a full bar waits for a tap";

  // A tap on its page collects the full bar; the next tap speeds the new cycle by a second.
  modifier_->FasterCycle();
  EXPECT_DOUBLE_EQ(Money(), 10 + Rent(1, 0));
  modifier_->FasterCycle();
  EXPECT_NEAR(Ui(0, 0).content.bar->value(), 1.0, 1e-4);
  EXPECT_DOUBLE_EQ(Money(), 10 + Rent(1, 0));

  // The stay of 30 seconds runs out; the next collection ends it and the leftover is paid once.
  Play(30);
  EXPECT_EQ(Saved(0, 0).tenantRestDuration, 0);
  const double beforeLast = Money();
  modifier_->FasterCycle();
  EXPECT_DOUBLE_EQ(Money(), beforeLast + Rent(1, 0));
  EXPECT_TRUE(Saved(0, 0).isLeaved);
  EXPECT_FALSE(Saved(0, 0).isFilled);
  Play(2);  // the tenant walks out
  Press(Ui(0, 0).content.actionButton);
  Press(Ui(0, 0).content.actionButton);
  EXPECT_DOUBLE_EQ(Money(), beforeLast + Rent(1, 0) + Rent(1, 0) * 300.0 / kCycle);
  EXPECT_FALSE(Saved(0, 0).isLeaved);

  // Upgrades in the four buy modes charge the sums of the level prices.
  Room(0, 0)->FillRoom(*database_->tenants().Find("t1"));
  struct Mode {
    int index;
    int levels;
  };
  int level = 1;
  for (const Mode& mode : std::vector<Mode>{{0, 1}, {1, 10}, {3, 3}}) {
    SCOPED_TRACE(mode.index);
    const double price = PriceOfLevels(level, mode.levels);
    // "MAX" is given money for exactly its three levels.
    UserDataManager::data.money = price + (mode.index == 3 ? 0.5 : 1000);
    page_->ForceUpgradeSelectorIndex(mode.index);
    Play(1);
    const double before = Money();
    Press(Ui(0, 0).content.upgradeButton);
    level += mode.levels;
    EXPECT_EQ(Saved(0, 0).level, level);
    EXPECT_DOUBLE_EQ(Money(), before - price);
  }
  // A hundred levels from level 1 on a second room.
  UserDataManager::data.money = kUnlockPrices[1];
  Play(1);
  Press(Ui(0, 1).unlockButton);
  UserDataManager::data.money = PriceOfLevels(1, 100);
  page_->ForceUpgradeSelectorIndex(2);
  Play(1);
  Press(Ui(0, 1).content.upgradeButton);
  EXPECT_EQ(Saved(0, 1).level, 101);
  EXPECT_DOUBLE_EQ(Money(), 0);

  // Staff: hired after its dialog, then raised straight from the action button once reached.
  UserDataManager::data.money = 300 + 600;
  Play(1);
  Room(0, 0)->upgrader()->UpgradeStaff();
  EXPECT_EQ(Saved(0, 0).staffLevel, 1);
  EXPECT_DOUBLE_EQ(Money(), 600);
  Saved(0, 0).staffReachedLevel = 2;
  Play(1);
  Press(Ui(0, 0).content.actionButton);
  EXPECT_EQ(Saved(0, 0).staffLevel, 2);
  // Staff collects a full bar by itself on the next frame: three seconds pay one cycle.
  Room(0, 0)->ResetElapsedTime();
  const double staffed = Money();
  Play(3);
  EXPECT_DOUBLE_EQ(Money(), staffed + Rent(level, 2));

  // Building 1 is bought, counts down, is finished by a tap and shows its rooms.
  UserDataManager::data.money = kBuildingPrice;
  ASSERT_TRUE(Site(1)->IsRaycasted());
  EXPECT_DOUBLE_EQ(Money(), 0);
  EXPECT_EQ(UserDataManager::data.buildings[1].buildingTime, kBuildTime);
  Play(kBuildTime);
  EXPECT_TRUE(Site(1)->contentBuildingFinishActive);
  ASSERT_TRUE(Site(1)->IsRaycasted());
  Play(3);  // the reveal
  ASSERT_NE(main_->GetRoomsByBuildingId(1), nullptr);
  EXPECT_TRUE(UserDataManager::data.buildings[1].isBuilt);
  EXPECT_TRUE(Saved(1, 0).isUnlocked) << "a finished building opens its first room";
  EXPECT_EQ(Room(1, 0)->content->transform().localScale().x, 1.0f);

  // A rank-up reset: building 0 stays with its rooms locked, building 1 goes back to a site.
  UserDataManager::data.money = 12345;
  modifier_->Prestige();
  EXPECT_EQ(main_->GetRoomsByBuildingId(1), nullptr);
  EXPECT_FALSE(UserDataManager::data.buildings[1].isBuilt);
  ASSERT_NE(Site(1), nullptr);
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_FALSE(Saved(0, slot).isUnlocked) << slot;
    EXPECT_EQ(Saved(0, slot).staffLevel, 0) << slot;
  }
  EXPECT_DOUBLE_EQ(Money(), 0);
}

}  // namespace
