/*
 * Drives the room page's building list through a hand-built scroll view and checks its entries,
 * the upgrade amount they share and how the list follows the camera page. The fixture's
 * constructor writes the price tables, marks buildings in the save and wires the widgets into the
 * page. Each test then calls Generate() before it touches an entry or a room. Focusing and layout
 * advance with StepFrame(), so a test steps a frame before it reads a moved position or the list's
 * height.
 */
#include "Game/UI/Page/UIPageRoomMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/UI/ScrollRect.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Shell/DraggableButton.h"
#include "Game/Shell/Formatter.h"
#include "Game/Tutorial/TutorialMain.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Camera::CameraPagination;
using Halvex::Vadozu::Pyrel::Room::RoomUpgrader;
using Halvex::Vadozu::Pyrel::Shell::DraggableButton;
using Halvex::Vadozu::Pyrel::Shell::Formatter;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageRoomPrefab;

const char* const kLabels[] = {"x1", "x10", "x100", "MAX"};
// How far the list travels from one entry to the next: an entry's CONTENT_OFFSET plus the
// CONTENT_SPACE gap.
constexpr float kEntryStep = CameraPagination::CONTENT_OFFSET + CameraPagination::CONTENT_SPACE;

// The complex with buildings 0 and 1 built, room 0 of each unlocked, and the room page's list
// content, scroll view and drag surface in place.
class UIPageRoomMainTest : public VornTesting::ComplexFixture {
 protected:
  UIPageRoomMainTest() {
    WritePriceBands();
    auto& data = UserDataManager::data;
    data.buildings[1].isBuilt = true;
    data.buildings[1].isReadyToUnlock = true;
    data.buildings[1].rooms[0].isUnlocked = true;
    // Building 2 waits as a construction site: its camera page exists, its entry is hidden.
    data.buildings[2].isReadyToUnlock = true;

    Engine::GameObject& view = Engine::GameObject::Create("Scroll View", &page_->transform());
    Engine::RectTransform::Of(view).SetSizeDelta({1080, 700});
    scroll_ = &view.AddComponent<Engine::ScrollRect>();
    drag_ = &view.AddComponent<DraggableButton>();
    Engine::GameObject& list = Engine::GameObject::Create("Content", &view.transform());
    content_ = &Engine::RectTransform::Of(list);
    // Stretched along the top edge with the pivot there too, the list grows downward, and raising
    // its y brings later entries into view: 0 shows the first, kEntryStep the second.
    content_->SetAnchors({0, 1}, {1, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetSizeDelta({0, 0});
    content_->SetAnchoredPosition({0, 0});
    scroll_->SetContent(content_);
    scroll_->SetHorizontal(false);
    // Focusing alone moves the list in these tests.
    scroll_->SetInertia(false);
    scroll_->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    page_->scrollrect = scroll_;
    page_->content = content_;
    page_->draggableButton = drag_;
  }

  /// Ten price bands per building with a constant curve, so that upgrades have finite prices.
  void WritePriceBands() {
    std::vector<std::string> buildings;
    for (int b = 0; b < kBuildings; ++b) {
      buildings.push_back(R"({"id":")" + std::to_string(b) +
                          R"(","placeholder":"House","builtTime":10,"builtPrice":0,"incomeExps":[1,2,3,4,5,6,7,8,9,10],)" +
                          R"("upgradeRoomExps":[1,2,3,4,5,6,7,8,9,10],"unlockAtRank":)" + std::to_string(b) + "}");
    }
    Write("Database/Building.json", VornTesting::Rows(buildings));
    // A single key holds the curve at 0.5 throughout; the ten copies go with the ten numbers in
    // each list of a building row.
    const std::string curve = VornTesting::Rows(std::vector<std::string>(10, R"({"keys":[{"time":0,"value":0.5}]})"));
    for (int slot = 0; slot < 5; ++slot) {
      Write("Data/Building Curve/" + std::to_string(slot) + ".json",
            R"({"incomeCurve":)" + curve + R"(,"upgradePriceCurve":)" + curve + "}");
    }
    database_->LoadDatabase();
  }

  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = shipped_.File(path);
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadDatabase() reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

  UIPageRoomPrefab& Entry(int building) const { return *page_->buildingManagers[static_cast<std::size_t>(building)]; }

  // Price of `count` levels bought in a row: from 5 with a count of 3 it adds the prices at 5, 6
  // and 7.
  static double Sum(const RoomUpgrader& upgrader, int from, int count) {
    double total = 0;
    for (int i = 0; i < count; ++i) total += upgrader.GetUpgradePrice(from + i);
    return total;
  }

  // Read from the save, so a test sees the level an upgrade stored there.
  static int Level(const RoomMain& room) {
    return UserDataManager::data.buildings[static_cast<std::size_t>(room.buildingId)].rooms[static_cast<std::size_t>(room.id)].level;
  }

  Engine::ScrollRect* scroll_ = nullptr;
  DraggableButton* drag_ = nullptr;
  Engine::RectTransform* content_ = nullptr;
};

TEST_F(UIPageRoomMainTest, EachBuildingRowGetsANamedEntryUnderTheListShownOnceBuilt) {
  Generate();
  ASSERT_EQ(page_->buildingManagers.size(), 4u);
  for (int b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    UIPageRoomPrefab& entry = Entry(b);
    EXPECT_EQ(entry.gameObject().Name(), "Building " + std::to_string(b + 1));
    EXPECT_EQ(entry.transform().parent(), &content_->transform());
    EXPECT_EQ(entry.gameObject().activeSelf(), b < 2);
    EXPECT_EQ(entry.upgradeSelectorInfo->text(), "x1");
    ASSERT_TRUE(entry.rename);
    for (const auto& room : entry.roomManagers) EXPECT_TRUE(room);
  }
  EXPECT_EQ(Room(1, 0)->managerUI(), Entry(1).roomManagers[0].Get()) << "a room takes its widgets by slot";
  EXPECT_FALSE(Entry(0).label->text().empty()) << "the complex names a built building's entry";
  StepFrame();
  // Two entries and one gap: 2 * CONTENT_OFFSET + CONTENT_SPACE. Hidden entries add no height.
  EXPECT_FLOAT_EQ(content_->rect().height, kEntryStep + CameraPagination::CONTENT_OFFSET)
      << "the list holds the two shown entries";
}

TEST_F(UIPageRoomMainTest, TheSelectorStepsEveryEntryAndEveryUnlockedRoomThroughTheFourAmounts) {
  Generate();
  RoomMain* rooms[] = {Room(0, 0), Room(1, 0)};
  for (RoomMain* room : rooms) ASSERT_NE(room, nullptr);
  RoomUpgrader& first = *rooms[0]->upgrader();
  // Enough for exactly three levels of the first room; the "MAX" windows fit it in the frame step.
  UserDataManager::data.money = Sum(first, Level(*rooms[0]), 3);
  // Done by hand because this test steps no frame after setting the money.
  for (RoomMain* room : rooms) room->upgrader()->CheckMaxableUpgrade();
  EXPECT_EQ(first.GetMaxableUpgradeCount(UserDataManager::data.money), 3);

  for (int click = 1; click <= 5; ++click) {
    // The clicks give 1, 2, 3, 0, 1, so the fourth wraps from MAX back to x1 and the fifth goes on
    // from there.
    const int index = click % 4;
    SCOPED_TRACE(kLabels[index]);
    // Any entry's selector steps the shared amount.
    Entry(click % 2).upgradeSelector->onClick().Invoke();
    EXPECT_EQ(page_->upgradeIndex(), index);
    for (const auto& entry : page_->buildingManagers) EXPECT_EQ(entry->upgradeSelectorInfo->text(), kLabels[index]);
    for (RoomMain* room : rooms) {
      const RoomUpgrader& upgrader = *room->upgrader();
      const int level = Level(*room);
      // Same order as kLabels. The last count depends on the money: 3 for the first room, and
      // whatever the same sum buys in the other.
      const int counts[] = {1, 10, 100, upgrader.GetMaxableUpgradeCount(UserDataManager::data.money)};
      const int count = counts[index];
      EXPECT_EQ(room->managerUI()->content.upgradeCount->text(), std::to_string(count) + "x");
      EXPECT_EQ(room->managerUI()->content.upgradePrice->text(),
                Formatter::DoubleToCurrency(Sum(upgrader, level, count), false));
    }
  }
}

TEST_F(UIPageRoomMainTest, AnUpgradeBuysTheSelectedAmount) {
  Generate();
  RoomMain& room = *Room(0, 0);
  RoomUpgrader& upgrader = *room.upgrader();
  struct Case {
    int index;
    int count;
  };
  // The level carries over between cases, rising by 10, 100, 1 and 3, so each price is summed from
  // the level reached so far.
  for (const Case& c : std::vector<Case>{{1, 10}, {2, 100}, {0, 1}, {3, 3}}) {
    SCOPED_TRACE(kLabels[c.index]);
    const int level = Level(room);
    const double price = Sum(upgrader, level, c.count);
    UserDataManager::data.money = price;
    // Comes after the new balance and before the selection, so that MAX stands for the 3 levels
    // the last case's money buys.
    upgrader.CheckMaxableUpgrade();
    page_->ForceUpgradeSelectorIndex(c.index);
    ASSERT_EQ(upgrader.selectedUpgradeCount(), c.count);
    ASSERT_TRUE(upgrader.isUpgradeable());
    upgrader.UpgradeRoom();
    EXPECT_EQ(Level(room), level + c.count);
    // Next to zero EXPECT_DOUBLE_EQ has practically no tolerance, so the upgrade must charge
    // exactly the sum computed above.
    EXPECT_DOUBLE_EQ(UserDataManager::data.money, 0.0);
  }
}

// Starts from 2 and not from the initial 0, so a bad index that reset the selection would show.
// The values -1 and 4 lie just outside the valid 0 to 3.
TEST_F(UIPageRoomMainTest, AForcedAmountOutsideTheFourIsIgnored) {
  Generate();
  page_->ForceUpgradeSelectorIndex(2);
  for (int bad : {-1, 4}) {
    page_->ForceUpgradeSelectorIndex(bad);
    EXPECT_EQ(page_->upgradeIndex(), 2);
    EXPECT_EQ(Entry(0).upgradeSelectorInfo->text(), "x100");
  }
}

struct FocusCase {
  const char* name;
  int page;
  float target;
  /// False when focusing ends at once, leaving the list where it is.
  bool moves;
};

TEST_F(UIPageRoomMainTest, FocusingEasesTheListToTheCameraPageOrEndsOnAnUnbuiltOne) {
  Generate();
  StepFrame();
  // Building 1 is built; building 2 is not, so focusing on it ends without moving.
  const std::vector<FocusCase> cases = {
      {"built", 1, kEntryStep, true}, {"back to the first", 0, 0.0f, true}, {"unbuilt", 2, 0.0f, false}};
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SwipePage() takes a relative step: from page 1 back to 0 it is -1, and from 0 to 2 it is 2.
    pager_->SwipePage(c.page - pager_->index());
    ASSERT_EQ(pager_->index(), c.page);
    ASSERT_TRUE(page_->isFocusing);
    const float start = content_->anchoredPosition().y;
    StepFrame();
    if (!c.moves) {
      EXPECT_FALSE(page_->isFocusing);
      EXPECT_EQ(content_->anchoredPosition().y, start);
      continue;
    }
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, start + (c.target - start) / 2) << "half the remaining distance each frame";
    // The distance halves each frame, so 60 frames are far more than enough; the bound keeps a
    // focus that never ends from hanging the test.
    for (int i = 0; i < 60 && page_->isFocusing; ++i) StepFrame();
    EXPECT_FALSE(page_->isFocusing);
    EXPECT_NEAR(content_->anchoredPosition().y, c.target, 0.01f);
  }
}

TEST_F(UIPageRoomMainTest, ADragOnTheListEndsFocusingAtOnce) {
  Generate();
  StepFrame();
  pager_->SwipePage(1);
  ASSERT_TRUE(page_->isFocusing);
  ASSERT_TRUE(drag_->onBeginDrag);
  // Called directly in place of a real drag, before the first focus frame has run.
  drag_->onBeginDrag();
  EXPECT_FALSE(page_->isFocusing);
  StepFrame();
  // A focus still running would have taken the list halfway to kEntryStep in this frame.
  EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0.0f);
}

TEST_F(UIPageRoomMainTest, ALessonLocksThePlayersScrollingButFocusingStillMoves) {
  Generate();
  StepFrame();
  EXPECT_TRUE(scroll_->vertical());
  TutorialMain* tutorial = TutorialMain::instance();
  ASSERT_NE(tutorial, nullptr);
  tutorial->onProgress = true;
  pager_->SwipePage(1);
  StepFrame();
  EXPECT_FALSE(scroll_->vertical());
  EXPECT_GT(content_->anchoredPosition().y, 0.0f);
  tutorial->onProgress = false;
  StepFrame();
  EXPECT_TRUE(scroll_->vertical());
}

}  // namespace
