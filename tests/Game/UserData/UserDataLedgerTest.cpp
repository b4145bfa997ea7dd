/*
 * Drives the money and gem calls of UserDataManager and checks what they leave in its static data,
 * which the tests share, so each test sets it up afresh. A table-driven test writes the starting
 * balances, applies one call, reads the balances back and compares them exactly, covering NaN,
 * infinite, negative and overflowing amounts. The scene tests then check what the same calls do
 * around the ledgers: the progress of money missions, and whether a save reaches PlayerPrefs while
 * a tutorial step runs or in a scene built without LoadScene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Game/Mission/MissionManager.h"
#include "tests/Game/UserData/UserDataFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Mission::MissionManager;
using Halvex::Vadozu::Pyrel::UserData::GemPurposeType;
using Halvex::Vadozu::Pyrel::UserData::GemSourceType;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;
using Halvex::Vadozu::Pyrel::UserData::MissionData;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

constexpr int kRank = static_cast<int>(GemSourceType::Rank);
constexpr int kShop = static_cast<int>(GemPurposeType::Shop);

// The ledger rows fill this by position, so a field added or moved here silently shifts the
// numbers of every row.
struct Balances {
  double money = 0;
  double totalIncome = 0;
  double moneySpent = 0;
  double gem = 0;
  double gemEarned = 0;
  double gemSpent = 0;
  double rankSource = 0;
  double shopPurpose = 0;
};

Balances Read(const VornProgress& data) {
  // A key that is absent reads as 0. The lookup uses find because the map is const and operator[]
  // would insert.
  const auto entry = [](const std::map<int, double>& ledger, int key) {
    const auto found = ledger.find(key);
    return found != ledger.end() ? found->second : 0.0;
  };
  return {data.money,
          data.totalIncome,
          data.analytics.moneySpent,
          data.gem,
          data.analytics.gemEarned,
          data.analytics.gemSpent,
          entry(data.gemSources, kRank),
          entry(data.gemPurposes, kShop)};
}

void Write(VornProgress& data, const Balances& b) {
  data.money = b.money;
  data.totalIncome = b.totalIncome;
  data.analytics.moneySpent = b.moneySpent;
  data.gem = b.gem;
  data.analytics.gemEarned = b.gemEarned;
  data.analytics.gemSpent = b.gemSpent;
  // Assigning a one-entry map drops all other keys, so nothing but the entry that Read looks up
  // can hold gems.
  data.gemSources = {{kRank, b.rankSource}};
  data.gemPurposes = {{kShop, b.shopPurpose}};
}

enum class Op { AddMoney, ReduceMoney, AddGem, ReduceGem };

// Gems go through Rank and Shop alone, the two keys that Read and Write use; another source or
// purpose would move an entry the cases cannot see.
void Apply(Op op, double value) {
  switch (op) {
    case Op::AddMoney:
      UserDataManager::AddMoney(value);
      break;
    case Op::ReduceMoney:
      UserDataManager::ReduceMoney(value);
      break;
    case Op::AddGem:
      UserDataManager::AddGem(value, GemSourceType::Rank);
      break;
    case Op::ReduceGem:
      UserDataManager::ReduceGem(value, GemPurposeType::Shop);
      break;
  }
}

struct LedgerCase {
  const char* name;
  Op op;
  double value;
  Balances before;
  Balances after;
};

// Overspending differs by currency. Reducing money 100 by 150 leaves 0 but counts the full 150 as
// spent, 50 + 150 = 200. Reducing gems 30 by 50 counts only the 30 owned, so spent goes 20 + 30 =
// 50 and the purpose 5 + 30 = 35.
TEST(UserDataLedgerTest, BalancesAndLedgersMoveByTheAmountAndStayFinite) {
  const Balances start{100, 1000, 50, 30, 300, 20, 10, 5};
  // Adding kMax to any of these gives infinity in double arithmetic, so a field still equal to
  // kMax afterwards shows that the sum was capped.
  const Balances nearCap{kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax};
  const std::vector<LedgerCase> cases = {
      {"AddMoney", Op::AddMoney, 25, start, {125, 1025, 50, 30, 300, 20, 10, 5}},
      {"AddMoney that overflows caps money and income",
       Op::AddMoney,
       kMax,
       nearCap,
       {kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax}},
      {"AddMoney of infinity caps", Op::AddMoney, kInf, start, {kMax, kMax, 50, 30, 300, 20, 10, 5}},
      {"AddMoney of NaN is ignored", Op::AddMoney, kNaN, start, start},
      {"AddMoney of a negative amount is ignored", Op::AddMoney, -40, start, start},
      {"ReduceMoney", Op::ReduceMoney, 30, start, {70, 1000, 80, 30, 300, 20, 10, 5}},
      {"ReduceMoney beyond the balance leaves 0", Op::ReduceMoney, 150, start, {0, 1000, 200, 30, 300, 20, 10, 5}},
      {"ReduceMoney of infinity", Op::ReduceMoney, kInf, start, {0, 1000, kMax, 30, 300, 20, 10, 5}},
      {"ReduceMoney caps money spent", Op::ReduceMoney, kMax, nearCap, {0, kMax, kMax, kMax, kMax, kMax, kMax, kMax}},
      {"ReduceMoney of NaN is ignored", Op::ReduceMoney, kNaN, start, start},
      {"ReduceMoney of a negative amount is ignored", Op::ReduceMoney, -40, start, start},
      {"AddGem", Op::AddGem, 20, start, {100, 1000, 50, 50, 320, 20, 30, 5}},
      {"AddGem of infinity caps every ledger", Op::AddGem, kInf, start, {100, 1000, 50, kMax, kMax, 20, kMax, 5}},
      {"AddGem that overflows caps", Op::AddGem, kMax, nearCap, nearCap},
      {"AddGem of NaN is ignored", Op::AddGem, kNaN, start, start},
      {"AddGem of a negative amount is ignored", Op::AddGem, -5, start, start},
      {"ReduceGem", Op::ReduceGem, 10, start, {100, 1000, 50, 20, 300, 30, 10, 15}},
      {"ReduceGem beyond the balance takes what is owned",
       Op::ReduceGem,
       50,
       start,
       {100, 1000, 50, 0, 300, 50, 10, 35}},
      {"ReduceGem of infinity takes what is owned", Op::ReduceGem, kInf, start, {100, 1000, 50, 0, 300, 50, 10, 35}},
      {"ReduceGem caps gems spent", Op::ReduceGem, kMax, nearCap, {kMax, kMax, kMax, 0, kMax, kMax, kMax, kMax}},
      {"ReduceGem of NaN is ignored", Op::ReduceGem, kNaN, start, start},
      {"ReduceGem of a negative amount is ignored", Op::ReduceGem, -5, start, start},
  };
  for (const LedgerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The data is static, so without this reset the fields Write does not touch would carry over
    // from the case before.
    UserDataManager::data = VornProgress{};
    Write(UserDataManager::data, c.before);
    Apply(c.op, c.value);
    const Balances got = Read(UserDataManager::data);
    // Exact comparison is intended: the finite sums are small whole numbers, and a NaN left in a
    // field fails because it equals nothing, itself included.
    EXPECT_EQ(got.money, c.after.money);
    EXPECT_EQ(got.totalIncome, c.after.totalIncome);
    EXPECT_EQ(got.moneySpent, c.after.moneySpent);
    EXPECT_EQ(got.gem, c.after.gem);
    EXPECT_EQ(got.gemEarned, c.after.gemEarned);
    EXPECT_EQ(got.gemSpent, c.after.gemSpent);
    EXPECT_EQ(got.rankSource, c.after.rankSource);
    EXPECT_EQ(got.shopPurpose, c.after.shopPurpose);
  }
}

TEST(UserDataLedgerTest, AFirstGainOfASourceCreatesItsLedgerEntry) {
  UserDataManager::data = VornProgress{};
  // The gain has to come first, since a reduction takes no more than is owned: 7 are there when 3
  // are spent.
  UserDataManager::AddGem(7, GemSourceType::FlyingAds);
  UserDataManager::ReduceGem(3, GemPurposeType::Rename);
  // Comparing whole maps also proves that no entry for another source appeared.
  EXPECT_EQ(UserDataManager::data.gemSources, (std::map<int, double>{{static_cast<int>(GemSourceType::FlyingAds), 7}}));
  EXPECT_EQ(UserDataManager::data.gemPurposes, (std::map<int, double>{{static_cast<int>(GemPurposeType::Rename), 3}}));
}

class LedgerSceneTest : public UserDataTesting::UserDataFixture {};

// An infinite gain counts as kMax, so 0 + kMax is expected, far past the goal of 100: progress is
// not clamped to the goal. The NaN that follows must leave it there, and the 40 spent moves only
// the second mission.
TEST_F(LedgerSceneTest, MoneyMissionsProgressByTheFiniteAmount) {
  // Only the component's presence in the scene matters; the test does not call it directly.
  MissionManager& missions = Engine::GameObject::Create("Missions").AddComponent<MissionManager>();
  (void)missions;
  UserDataManager::data = VornProgress{};
  UserDataManager::data.mission.activeMissions = {MissionData{MissionCategory::EarnMoney, 0, 100, 0},
                                                  MissionData{MissionCategory::SpentMoney, 0, 100, 0}};
  UserDataManager::AddMoney(kInf);
  UserDataManager::AddMoney(kNaN);
  UserDataManager::ReduceMoney(40);
  const auto& active = UserDataManager::data.mission.activeMissions;
  EXPECT_EQ(active[0].progress, kMax);
  EXPECT_EQ(active[1].progress, 40);
}

// The same Save(false) is tried with the tutorial flag set and then cleared, with a gem gain
// between them that gets stored in spite of the flag.
TEST_F(LedgerSceneTest, OnlyGemChangesSaveWhileATutorialStepRuns) {
  LoadScene();
  Manager::CheckData();
  TutorialMain* tutorial = TutorialMain::instance();
  ASSERT_NE(tutorial, nullptr);
  tutorial->onProgress = true;

  Manager::data.money = 10;
  Manager::Save(false);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kKey));

  Manager::AddGem(5, GemSourceType::Rank);
  // Stops the test if nothing was stored, because the next check parses the stored text.
  ASSERT_TRUE(Engine::PlayerPrefs::HasKey(kKey));
  EXPECT_EQ(nlohmann::json::parse(Stored())["gem"], 5);

  tutorial->onProgress = false;
  // A value other than the earlier 10, so the text stored by the gem gain cannot satisfy the last
  // check.
  Manager::data.money = 20;
  Manager::Save(false);
  EXPECT_EQ(nlohmann::json::parse(Stored())["money"], 20);
}

// The database is set up by hand in place of LoadScene, and even Save(true) must then leave the
// key absent.
TEST_F(LedgerSceneTest, NothingIsSavedInASceneWithoutTutorial) {
  std::map<std::string, std::string> tables = UserDataTesting::Tables();
  MissionTesting::AddMinimalMissionTables(tables);
  Ship(tables);
  Engine::GameObject::Create("Database").AddComponent<DatabaseMain>().LoadDatabase();
  Manager::CheckData();
  Manager::Save(true);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kKey));
}

}  // namespace
