#pragma once
// Places the active children of its object in a grid of equal cells. Cells fill along the
// start axis from the start corner; the block of used cells sits inside the padding by the
// child alignment. Each child is anchored at the top-left and sized to the cell.
//
// The layout is applied after the frame's updates, and only when something it depends on
// changed: a setting, the object's rectangle, or which children are active and in what order.
#include <cstdint>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/RectAlignment.h"
#include "Engine/UI/RectOffset.h"

namespace Engine {

class GridLayoutGroup final : public Behaviour {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset padding);
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size);
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing);
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner);
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis);
  RectAlignment childAlignment() const { return childAlignment_; }
  void SetChildAlignment(RectAlignment alignment);
  /// Flexible fits as many cells per row and column as the rectangle holds.
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint);
  /// Columns or rows of a fixed constraint; at least 1.
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);

  /// Places the children now.
  void ApplyLayout();

 protected:
  void OnEnable() override { dirty_ = true; }
  void LateUpdate() override;

 private:
  std::uint64_t Signature() const;

  RectOffset padding_{};
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  RectAlignment childAlignment_ = RectAlignment::UpperLeft;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
  bool dirty_ = true;
  std::uint64_t signature_ = 0;
};

}  // namespace Engine
