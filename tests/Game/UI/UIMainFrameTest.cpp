// The display's frame step over a laid-out complex: every building with work to do, or ready to
// be built, flags its camera page.
#include <gtest/gtest.h>

#include <ostream>

#include "Engine/Core/GameObject.h"
#include "Game/UI/UIMain.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::UIMain;

struct PageCase {
  const char* name;
  bool roomUnlocked;
  bool building1Ready;
  bool page0;
  bool page1;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class UIMainFrameTest : public VornTesting::ComplexFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(UIMainFrameTest, PagesWithRoomsToSeeToOrABuildingReadyToBuildAreFlagged) {
  auto& data = UserDataManager::data;
  data.buildings[0].rooms[0].isUnlocked = GetParam().roomUnlocked;
  data.buildings[1].isReadyToUnlock = GetParam().building1Ready;
  UIMain& display = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
  Generate();
  for (auto& page : pager_->paginations) page.showNotification = false;

  display.UpdatePerFrame();
  ASSERT_GE(pager_->paginations.size(), 4u);
  EXPECT_EQ(pager_->paginations[0].showNotification, GetParam().page0);
  EXPECT_EQ(pager_->paginations[1].showNotification, GetParam().page1);
  EXPECT_FALSE(pager_->paginations[2].showNotification);
  EXPECT_FALSE(pager_->paginations[3].showNotification);
}

// An unlocked room without a tenant waits for one; locked rooms ask for nothing.
INSTANTIATE_TEST_SUITE_P(Complex, UIMainFrameTest,
                         ::testing::Values(PageCase{"EmptyRoom", true, false, true, false},
                                           PageCase{"NothingToDo", false, false, false, false},
                                           PageCase{"ReadyToBuild", false, true, false, true},
                                           PageCase{"Both", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
