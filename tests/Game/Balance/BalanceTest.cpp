// The shipped economy played by the game's own code from a new player's save: a greedy player
// unlocks rooms, rents them, collects, hires staff, upgrades, builds, claims missions and takes
// the rank-up twice, once tapping fast and once nearly idle. The milestone times a new player
// meets are asserted, and no amount the economy shows may become a NaN or an infinity on the way.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/UIMissionProgressCollections.h"
#include "Game/UI/UIMissionProgress.h"
#include "Game/UI/UIMainTemplates.h"
#include "Game/UI/UIHeader.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornTemplates.h"
#include "Game/Vorn/VornValueGetter.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Room::RoomMain;
using P::Room::RoomUpgrader;
using P::UserData::MissionCategory;
using P::UserData::UserDataManager;

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kSlots = 5;
// The player presses one upgrade button a second, on the cheapest level it can pay.
constexpr int kUpgradesPerSecond = 1;

/// Rank-ups the players go through; the run ends once the last one is ready.
constexpr int kRankUps = 2;

struct Player {
  const char* name;
  double tapsPerSecond;
  double frameSeconds;
  int seconds;
  /// Latest simulated seconds for the first room, all five rooms of building 0, and each
  /// rank-up's required missions claimed (the second counted from the start of play).
  int firstRoomBy;
  int allRoomsBy;
  std::array<int, kRankUps> rankUpBy;
};

void PrintTo(const Player& player, std::ostream* out) { *out << player.name; }

// Simulated seconds at which each milestone was first met; empty when never.
struct Milestones {
  std::vector<std::optional<int>> roomOpened = std::vector<std::optional<int>>(kSlots);
  std::array<std::optional<int>, kRankUps> rankUpReady;
  int upgrades = 0;
  int staffLevels = 0;
  int claims = 0;
  int buildings = 0;
};

std::string Time(const std::optional<int>& second) { return second ? std::to_string(*second) + " s" : "never"; }

class BalanceTest : public Testing::EngineFixture, public ::testing::WithParamInterface<Player> {
 protected:
  template <class T>
  static T& Add(const std::string& name) {
    return Engine::GameObject::Create(name).AddComponent<T>();
  }

  // The game scene on the shipped tables, from the save a new player gets, with every lesson
  // already learned so that saves happen and nothing waits for a lesson.
  BalanceTest() {
    // The display clones the real header, whose mission buttons the player claims with.
    P::UI::UIMainTemplates::RegisterAll();
    missions_ = &Add<P::Mission::MissionManager>("Missions");
    database_ = &Add<P::Database::DatabaseMain>("Database");
    database_->LoadDatabase();
    Add<P::Tutorial::TutorialMain>("Tutorial");
    Engine::GameObject& complex = Engine::GameObject::Create("Vorn");
    main_ = &complex.AddComponent<P::Vorn::VornMain>();
    modifier_ = &complex.AddComponent<P::Vorn::VornModifier>();
    complex.AddComponent<P::Vorn::VornValueGetter>();
    Add<P::UI::Popop::UIPopupMain>("Popups");
    Add<P::Reward::RewardMain>("Rewards");
    // As the complex's wake step does in the game scene, which builds the display before the complex.
    Add<P::UI::UIMain>("Main Canvas").Init();
    Add<P::UI::Page::UIPageRoomMain>("Room Page");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>();
    camera.transform().SetLocalPosition({0.0f, 2.0f, -50.0f});
    pager_ = &camera.AddComponent<P::Camera::CameraPagination>();
    caster_ = &camera.AddComponent<P::Camera::CameraRaycaster>();
    P::Vorn::VornTemplates::ConfigureComplex(*main_);

    UserDataManager::data = {};
    UserDataManager::CheckData();
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    // The end of the upgrade lesson is where a new player's missions are planned.
    missions_->ForceResetMission(0);
    StepFrame();
  }

  static void Press(const Engine::Ref<Engine::Button>& button) {
    if (button) button->onClick().Invoke();
  }

  static double Money() { return UserDataManager::data.money; }
  static P::UserData::RankProgress& Rank() { return *UserDataManager::data.rank; }

  // Built buildings in id order, the highest last.
  std::vector<int> BuiltBuildings() const {
    std::vector<int> built;
    for (std::size_t b = 0; b < UserDataManager::data.buildings.size(); ++b) {
      if (UserDataManager::data.buildings[b].isBuilt && main_->GetRoomsByBuildingId(static_cast<int>(b)) != nullptr) {
        built.push_back(static_cast<int>(b));
      }
    }
    return built;
  }

  std::vector<RoomMain*> Rooms() const {
    std::vector<RoomMain*> rooms;
    for (int b : BuiltBuildings()) {
      for (const auto& room : *main_->GetRoomsByBuildingId(b)) {
        if (room) rooms.push_back(room.Get());
      }
    }
    return rooms;
  }

  // A screen tap that hits no world object, as the tap handler runs it.
  void Tap() {
    caster_->tapCount += 1;
    caster_->totalTap += 1;
    missions_->ProgressMission(MissionCategory::Tap, 1, 1);
    caster_->InvokeOnTapEvent();
  }

  // The camera stays on the newest building, where the player works.
  void FollowNewestBuilding() {
    const std::vector<int> built = BuiltBuildings();
    if (built.empty()) return;
    const int target = built.back();
    if (pager_->index() != target) pager_->SwipePage(target - pager_->index());
  }

  void RentOutAndCollect(RoomMain& room) {
    P::UserData::RoomProgress& saved = *room.progressData();
    if (!saved.isUnlocked) return;
    if (saved.isLeaved) {
      const P::Character::CharacterTenant* figure = room.tenant();
      if (figure == nullptr || !figure->isLeaving()) Press(room.managerUI()->content.actionButton);
    }
    if (!saved.isFilled && !saved.isLeaved) {
      const std::optional<std::string> id = database_->queries().GetRandomTenant(std::nullopt, -1);
      ASSERT_TRUE(id.has_value()) << "no tenant for rank " << Rank().level;
      const P::Database::TenantDB* tenant = database_->tenants().Find(*id);
      ASSERT_NE(tenant, nullptr) << *id;
      room.FillRoom(*tenant);
    }
  }

  // What the player does this second, in order: opens the next room, rents out and collects,
  // buys or finishes the next building, hires or raises staff, then buys one level of the
  // room whose next level is cheapest.
  void Spend(Milestones& reached, int second) {
    for (int b : BuiltBuildings()) {
      for (int slot = 0; slot < kSlots; ++slot) {
        RoomMain* room = main_->GetRoom(b, slot);
        if (room == nullptr || room->progressData()->isUnlocked) continue;
        if (Money() >= room->DiscountedUnlockPrice()) Press(room->managerUI()->unlockButton);
        break;
      }
    }
    for (RoomMain* room : Rooms()) {
      RentOutAndCollect(*room);
      if (room->buildingId == 0 && room->progressData()->isUnlocked && !reached.roomOpened[room->id]) {
        reached.roomOpened[room->id] = second;
      }
    }
    for (std::size_t id = 1; id < modifier_->constructElements.size(); ++id) {
      P::Vorn::VornBuildingConstruct* site = modifier_->constructElements[id].control.Get();
      if (site == nullptr || site->isBuilt()) continue;
      const P::UserData::BuildingProgress& saved = UserDataManager::data.buildings[id];
      const bool ready = saved.buildingTime <= 0 && site->contentBuildingFinishActive;
      if (ready || (!site->isConstructing() && Money() >= site->builtPrice())) {
        if (site->IsRaycasted() && ready) reached.buildings += 1;
      }
    }
    for (RoomMain* room : Rooms()) {
      P::UserData::RoomProgress& saved = *room->progressData();
      RoomUpgrader& seller = *room->upgrader();
      if (!saved.isUnlocked || !seller.staffIsUpgradeable()) continue;
      // The staff dialog's confirm raises the reached level, then pays; a level reached before
      // is bought straight from the action button.
      if (saved.staffReachedLevel < saved.staffLevel + 1) saved.staffReachedLevel += 1;
      const int before = saved.staffLevel;
      Press(room->managerUI()->content.actionButton);
      if (saved.staffLevel > before) reached.staffLevels += 1;
    }
    for (int bought = 0; bought < kUpgradesPerSecond; ++bought) {
      RoomMain* cheapest = nullptr;
      double price = kLargest;
      for (RoomMain* room : Rooms()) {
        if (!room->progressData()->isUnlocked) continue;
        room->upgrader()->CheckMaxableUpgrade();
        const double p = room->upgrader()->GetUpgradePrice(room->progressData()->level);
        if (room->upgrader()->isUpgradeable() && p < price) {
          price = p;
          cheapest = room;
        }
      }
      if (cheapest == nullptr) break;
      const int before = cheapest->progressData()->level;
      Press(cheapest->managerUI()->content.upgradeButton);
      if (cheapest->progressData()->level == before) break;
      reached.upgrades += 1;
    }
  }

  void ClaimMissions(Milestones& reached, int second) {
    // The header's buttons claim a complete mission each; a button claims once a frame.
    const P::UI::UIHeader* header = P::Shell::PQ::UI::Main()->Header();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->missionProgress);
    for (int round = 0; round < 3; ++round) {
      bool any = false;
      for (const auto& button : header->missionProgress->missionProgress()) {
        if (!button || !button->gameObject().activeSelf() || !button->data() || !button->data()->IsComplete()) continue;
        const int before = Rank().completedCount;
        button->OnButtonClicked();
        if (Rank().completedCount > before) {
          reached.claims += 1;
          any = true;
        }
      }
      if (!any) break;
      StepFrame(0.0);
    }
    const int level = Rank().level;
    if (level >= kRankUps || Rank().completedCount < missions_->rank.GetRequiredMission(level)) return;
    reached.rankUpReady[static_cast<std::size_t>(level)] = second;
    // What the prestige dialog's confirm runs: the complex starts over one rank higher.
    UserDataManager::UpgradeRank(1);
  }

  // Every amount the economy shows must stay a finite number; an upgrade price may stand at the
  // cap, which is the largest double and never more.
  void ExpectFinite(int second) {
    ASSERT_TRUE(std::isfinite(Money())) << "money at " << second << " s";
    ASSERT_TRUE(std::isfinite(UserDataManager::data.totalIncome)) << "total income at " << second << " s";
    for (RoomMain* room : Rooms()) {
      const std::string where = "room " + room->number() + " at " + std::to_string(second) + " s";
      ASSERT_TRUE(std::isfinite(room->DiscountedUnlockPrice())) << "unlock price of " << where;
      if (!room->progressData()->isUnlocked) continue;
      ASSERT_TRUE(std::isfinite(room->GetIncome(false))) << "income of " << where;
      ASSERT_TRUE(std::isfinite(room->GetIncomeWithoutTenant(true))) << "offline income of " << where;
      const double price = room->upgrader()->GetUpgradePrice(room->progressData()->level);
      ASSERT_TRUE(std::isfinite(price)) << "upgrade price of " << where;
      ASSERT_TRUE(std::isfinite(room->upgrader()->upgradeTen().price)) << "ten-level price of " << where;
      ASSERT_TRUE(std::isfinite(room->upgrader()->upgradeHundred().price)) << "hundred-level price of " << where;
      ASSERT_TRUE(std::isfinite(room->upgrader()->staffPrice())) << "staff price of " << where;
      ASSERT_GE(room->upgrader()->staffPrice(), 0.0) << "staff price of " << where;
    }
  }

  Milestones Play(const Player& player) {
    Milestones reached;
    const int framesPerSecond = static_cast<int>(std::lround(1.0 / player.frameSeconds));
    double tapsOwed = 0;
    for (int second = 0; second < player.seconds; ++second) {
      FollowNewestBuilding();
      for (int frame = 0; frame < framesPerSecond; ++frame) {
        StepFrame(player.frameSeconds);
        for (RoomMain* room : Rooms()) room->UpdatePerFrame();
        for (tapsOwed += player.tapsPerSecond * player.frameSeconds; tapsOwed >= 1.0; tapsOwed -= 1.0) Tap();
      }
      modifier_->UpdatePerSecond();
      Spend(reached, second + 1);
      ClaimMissions(reached, second + 1);
      ExpectFinite(second + 1);
      if (::testing::Test::HasFatalFailure() || reached.rankUpReady.back()) break;
    }
    return reached;
  }

  P::Database::DatabaseMain* database_ = nullptr;
  P::Mission::MissionManager* missions_ = nullptr;
  P::Vorn::VornMain* main_ = nullptr;
  P::Vorn::VornModifier* modifier_ = nullptr;
  P::Camera::CameraPagination* pager_ = nullptr;
  P::Camera::CameraRaycaster* caster_ = nullptr;
};

TEST_P(BalanceTest, TheShippedEconomyReachesItsMilestonesAndStaysFinite) {
  const Player& player = GetParam();
  ASSERT_EQ(UserDataManager::data.money, 0.0) << "a new player starts without money";
  ASSERT_FALSE(UserDataManager::data.mission.activeMissions.empty()) << "a new player has missions";
  ASSERT_NE(main_->GetRoom(0, 0), nullptr);

  const Milestones reached = Play(player);

  std::ostringstream summary;
  for (int slot = 0; slot < kSlots; ++slot) summary << "room " << slot << " " << Time(reached.roomOpened[slot]) << "; ";
  for (int r = 0; r < kRankUps; ++r) summary << "rank-up " << r + 1 << " ready " << Time(reached.rankUpReady[static_cast<std::size_t>(r)]) << "; ";
  summary << "upgrades " << reached.upgrades << ", staff levels "
          << reached.staffLevels << ", claims " << reached.claims << ", buildings " << reached.buildings
          << ", money " << Money();
  RecordProperty("milestones", summary.str());
  for (int slot = 0; slot < kSlots; ++slot) {
    RecordProperty("room_" + std::to_string(slot) + "_opened_s", reached.roomOpened[slot] ? *reached.roomOpened[slot] : -1);
  }
  for (int r = 0; r < kRankUps; ++r) {
    const std::optional<int>& ready = reached.rankUpReady[static_cast<std::size_t>(r)];
    RecordProperty("rank_up_" + std::to_string(r + 1) + "_ready_s", ready ? *ready : -1);
  }
  std::cout << "[ " << player.name << " ] " << summary.str() << "\n";

  ASSERT_TRUE(reached.roomOpened[0].has_value()) << summary.str();
  EXPECT_LE(*reached.roomOpened[0], player.firstRoomBy) << "the first room; " << summary.str();
  for (int slot = 0; slot < kSlots; ++slot) {
    ASSERT_TRUE(reached.roomOpened[slot].has_value()) << "room " << slot << "; " << summary.str();
    EXPECT_LE(*reached.roomOpened[slot], player.allRoomsBy) << "every room of building 0; " << summary.str();
  }
  for (int r = 0; r < kRankUps; ++r) {
    const std::optional<int>& ready = reached.rankUpReady[static_cast<std::size_t>(r)];
    ASSERT_TRUE(ready.has_value()) << "rank-up " << r + 1 << "; " << summary.str();
    EXPECT_LE(*ready, player.rankUpBy[static_cast<std::size_t>(r)]) << "rank-up " << r + 1 << "; " << summary.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Players, BalanceTest,
                         ::testing::Values(Player{"Tapping", 2.5, 0.25, 4 * 3600, 60, 900, {3600, 3 * 3600}},
                                           Player{"Idle", 0.1, 1.0, 6 * 3600, 60, 1800, {1800, 5400}}),
                         [](const ::testing::TestParamInfo<Player>& info) { return std::string(info.param.name); });

}  // namespace
