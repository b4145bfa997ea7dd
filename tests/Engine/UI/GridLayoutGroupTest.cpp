/*
 * Checks where a grid layout puts its cells and when it does so again. The fixture builds one grid
 * with five cells; a test changes the grid or its cells, steps a frame so that the layout runs,
 * and measures the cells from the grid's top-left corner. The first test covers the placement
 * rules, the second the changes that trigger a new layout, where later steps build on the cells
 * left by earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/GridLayoutGroup.h"
#include "UIFixture.h"

namespace {

using Engine::GridLayoutGroup;
using Engine::RectAlignment;
using Engine::RectTransform;
using Engine::Vector2;

// A 400 x 300 grid at the screen centre with five cells of 100 x 50, 10 x 5 apart.
class GridLayouts : public Testing::UIFixture {
 protected:
  GridLayouts() {
    auto& canvas = MakeCanvas("Canvas");
    area_ = &MakeRect("Grid", canvas.transform(), {360, 640}, {400, 300});
    grid_ = &area_->gameObject().AddComponent<GridLayoutGroup>();
    grid_->SetCellSize({100, 50});
    grid_->SetSpacing({10, 5});
    for (int i = 0; i < 5; ++i) AddCell();
  }
  RectTransform& AddCell() {
    // Cells start as 10 x 10 in a corner, so a later size of 100 x 50 can only come from the grid.
    auto& cell = MakeRect("Cell" + std::to_string(cells_.size()), area_->transform(), {0, 0}, {10, 10});
    cells_.push_back(&cell);
    return cell;
  }
  // A cell's top-left corner from the grid's top-left corner, x to the right and y down.
  Vector2 Place(const RectTransform& cell) const {
    const auto grid = area_->GetWorldCorners();
    // Corner 1 is the top-left one. World y grows upwards, so the subtraction is turned round for
    // y to make lower rows positive.
    const auto corners = cell.GetWorldCorners();
    return {corners[1].x - grid[1].x, grid[1].y - corners[1].y};
  }

  RectTransform* area_ = nullptr;
  GridLayoutGroup* grid_ = nullptr;
  std::vector<RectTransform*> cells_;
};

TEST_F(GridLayouts, CellsFillFromTheStartCornerAlongTheStartAxis) {
  struct Case {
    std::string name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    RectAlignment alignment;
    Engine::RectOffset padding;
    std::vector<Vector2> places;
  };
  using C = GridLayoutGroup::Constraint;
  using K = GridLayoutGroup::Corner;
  using A = GridLayoutGroup::Axis;
  // Three columns need 3 * 100 + 2 * 10 = 320 of the 400; a fourth would need 430. In the padded
  // case 360 x 240 is left for a block of 320 x 105, so it starts at 10 + 20 = 30 and 20 + 67.5 =
  // 87.5.
  const std::vector<Case> cases = {
      {"as many columns as fit", C::Flexible, 0, K::UpperLeft, A::Horizontal, RectAlignment::UpperLeft, {},
       {{0, 0}, {110, 0}, {220, 0}, {0, 55}, {110, 55}}},
      {"two columns from the right", C::FixedColumnCount, 2, K::UpperRight, A::Horizontal, RectAlignment::UpperLeft, {},
       {{110, 0}, {0, 0}, {110, 55}, {0, 55}, {110, 110}}},
      {"two rows, columns first, from the bottom", C::FixedRowCount, 2, K::LowerLeft, A::Vertical,
       RectAlignment::UpperLeft, {}, {{0, 55}, {0, 0}, {110, 55}, {110, 0}, {220, 55}}},
      {"centred inside padding", C::Flexible, 0, K::UpperLeft, A::Horizontal, RectAlignment::MiddleCenter,
       {10, 30, 20, 40}, {{30, 87.5f}, {140, 87.5f}, {250, 87.5f}, {30, 142.5f}, {140, 142.5f}}},
      {"three columns from the lower right, aligned there", C::FixedColumnCount, 3, K::LowerRight, A::Horizontal,
       RectAlignment::LowerRight, {}, {{300, 250}, {190, 250}, {80, 250}, {300, 195}, {190, 195}}},
  };
  for (const auto& c : cases) {
    grid_->SetConstraint(c.constraint);
    // A flexible case leaves the previous count in place; the padded one still gets three columns
    // after a count of 2.
    if (c.count > 0) grid_->SetConstraintCount(c.count);
    grid_->SetStartCorner(c.corner);
    grid_->SetStartAxis(c.axis);
    grid_->SetChildAlignment(c.alignment);
    grid_->SetPadding(c.padding);
    StepFrame();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const Vector2 place = Place(*cells_[i]);
      EXPECT_NEAR(place.x, c.places[i].x, 1e-3f) << c.name << ", cell " << i;
      EXPECT_NEAR(place.y, c.places[i].y, 1e-3f) << c.name << ", cell " << i;
      EXPECT_EQ(cells_[i]->rect().size(), (Vector2{100, 50})) << c.name;
    }
  }
}

TEST_F(GridLayouts, TheLayoutIsAppliedAgainOnlyWhenWhatItDependsOnChanged) {
  StepFrame();
  EXPECT_EQ(Place(*cells_[3]), (Vector2{0, 55}));

  // Nothing changed: a cell moved by hand stays where it was put.
  cells_[4]->SetAnchoredPosition({500, -500});
  StepFrames(2);
  EXPECT_EQ(cells_[4]->anchoredPosition(), (Vector2{500, -500}));

  // A cell switched off leaves its place to the next one.
  cells_[1]->gameObject().SetActive(false);
  StepFrame();
  EXPECT_EQ(Place(*cells_[2]), (Vector2{110, 0}));
  // The cell moved by hand is back in the grid, because the change laid out all active cells
  // again.
  EXPECT_EQ(Place(*cells_[4]), (Vector2{0, 55}));

  // A new cell, and a narrower grid that holds two columns.
  RectTransform& added = AddCell();
  StepFrame();
  EXPECT_EQ(Place(added), (Vector2{110, 55}));
  // Two columns take 210 of the 250, so the fifth active cell opens the third row at 2 * 55 = 110.
  area_->SetSizeDelta({250, 300});
  StepFrame();
  EXPECT_EQ(Place(added), (Vector2{0, 110}));
  grid_->SetCellSize({50, 50});
  StepFrame();
  EXPECT_EQ(Place(added), (Vector2{0, 55}));  // four columns now
}

}  // namespace
