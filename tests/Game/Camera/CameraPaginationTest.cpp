/*
 * Checks the pager on its own, without a generated complex: page positions, swipes by a signed
 * number of pages, pulling the index back to a reachable page, and per-page notifications. The
 * fixture initializes the pages at 0 before each test, so each starts on page 0.
 */
#include "Game/Camera/CameraPagination.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Vorn/VornMain.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Camera::CameraPagination;

class CameraPaginationTest : public VornTesting::VornFixture {
 protected:
  CameraPaginationTest() {
    pager_ = &Engine::GameObject::Create("Camera").AddComponent<CameraPagination>();
    pager_->InitializePaginations(0.0f);
  }
  CameraPagination* pager_ = nullptr;
};

TEST_F(CameraPaginationTest, OnePagePerBuildingRowPlusOneSpacedByTheBuildingWidth) {
  ASSERT_EQ(pager_->paginations.size(), 5u);  // four building rows
  for (std::size_t page = 0; page < pager_->paginations.size(); ++page) {
    EXPECT_FLOAT_EQ(pager_->paginations[page].x, 1.925f + 7.11f * static_cast<float>(page)) << page;
  }
  EXPECT_EQ(pager_->index(), 0);
}

struct SwipeCase {
  const char* name;
  std::vector<int> directions;
  int expectedPage;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second base.
class CameraPaginationSwipeTest : public CameraPaginationTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(CameraPaginationSwipeTest, MovesOnlyToPagesThatExist) {
  for (int direction : GetParam().directions) pager_->SwipePage(direction);
  EXPECT_EQ(pager_->index(), GetParam().expectedPage);
  EXPECT_EQ(pager_->currentPage(), GetParam().expectedPage);
}

// A step that would leave the pages is dropped whole, not shortened: from page 2, a step of 3 aims
// at 5 and the pager stays on 2. The names become part of the test names, so they must be unique
// and use no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CameraPaginationSwipeTest,
                         ::testing::Values(SwipeCase{"OneRight", {1}, 1}, SwipeCase{"BeforeTheFirst", {-1}, 0},
                                           SwipeCase{"ToTheLast", {4}, 4}, SwipeCase{"PastTheLast", {2, 3}, 2},
                                           SwipeCase{"BackToTheFirst", {3, -3}, 0}, SwipeCase{"NoMove", {0}, 0}),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

TEST_F(CameraPaginationTest, RecheckKeepsThePageAmongTheReachableOnes) {
  // The bare subscript is used for its side effect: it creates the entry of building 0, which then
  // counts as built.
  main_->buildings[0];
  main_->AddBuildingConstruct(1);
  // A swipe is limited by the pages that exist, so it can reach page 3 although two are reachable;
  // RecheckIndex then pulls it back to the last of those, page 1.
  pager_->SwipePage(3);
  pager_->RecheckIndex();
  EXPECT_EQ(pager_->index(), 1) << "a built building and one site make two reachable pages";
}

TEST_F(CameraPaginationTest, NotificationsAreSetPerPage) {
  pager_->ShowNotification(2, true);
  // Pages 9 and -1 do not exist; both calls must leave the flags of the five real pages alone,
  // which the loop confirms.
  pager_->ShowNotification(9, true);
  pager_->ShowNotification(-1, true);
  for (std::size_t page = 0; page < pager_->paginations.size(); ++page) {
    EXPECT_EQ(pager_->paginations[page].showNotification, page == 2) << page;
  }
}

}  // namespace
