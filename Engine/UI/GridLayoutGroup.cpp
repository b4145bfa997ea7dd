/*
 * Lays children out in equal cells, at most once per frame unless ApplyLayout is called directly.
 * The setters only mark the layout dirty; LateUpdate compares a fresh signature with the stored
 * one and calls ApplyLayout when either says something changed. ApplyLayout counts the children
 * that take a cell, derives columns and rows, aligns the used block inside the padding, then
 * writes each child's anchors, size and position. Counting, hashing and placing share one child
 * filter, so they agree on who gets a cell.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
// Null means the child takes no cell: it is inactive, being destroyed or has no RectTransform.
RectTransform* LaidOutChild(const Transform& child) {
  if (!child.gameObject().activeSelf() || child.gameObject().IsDestroying()) return nullptr;
  return child.gameObject().GetComponent<RectTransform>();
}

// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDivide(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit in `space`.
int Fit(float space, float cell, float gap) {
  // The last cell has no gap after it, so one gap is added to the space: cells of 100 with gaps of
  // 10 in 320 give 330 / 110 = 3.
  const float step = cell + gap;
  // The negated test also catches NaN, which would make the conversion to int undefined.
  if (!(step > 0.0f)) return 1;
  // A hair of slack so that cells that fit exactly are not lost to rounding.
  return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)));
}
}  // namespace

void GridLayoutGroup::SetPadding(RectOffset padding) {
  padding_ = padding;
  dirty_ = true;
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
  cellSize_ = size;
  dirty_ = true;
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  spacing_ = spacing;
  dirty_ = true;
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
  startCorner_ = corner;
  dirty_ = true;
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
  startAxis_ = axis;
  dirty_ = true;
}

void GridLayoutGroup::SetChildAlignment(RectAlignment alignment) {
  childAlignment_ = alignment;
  dirty_ = true;
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
  constraint_ = constraint;
  dirty_ = true;
}

void GridLayoutGroup::SetConstraintCount(int count) {
  // At least 1, because the count can become perLine, a divisor and modulus in ApplyLayout.
  constraintCount_ = std::max(count, 1);
  dirty_ = true;
}

std::uint64_t GridLayoutGroup::Signature() const {
  // FNV-style mix of the rectangle's revision and the laid-out children in order.
  std::uint64_t h = 1469598103934665603ull ^ RectTransform::Of(gameObject()).layoutRevision();
  const Transform& t = transform();
  for (std::size_t i = 0; i < t.childCount(); ++i) {
    if (LaidOutChild(t.GetChild(i)) == nullptr) continue;
    // Multiplying after each id makes the order count, so swapping two siblings changes the hash
    // too.
    h = (h ^ t.GetChild(i).gameObject().InstanceId()) * 1099511628211ull;
  }
  return h;
}

void GridLayoutGroup::LateUpdate() {
  const std::uint64_t signature = Signature();
  if (!dirty_ && signature == signature_) return;
  ApplyLayout();
}

void GridLayoutGroup::ApplyLayout() {
  const Transform& t = transform();
  int count = 0;
  for (std::size_t i = 0; i < t.childCount(); ++i) count += LaidOutChild(t.GetChild(i)) != nullptr ? 1 : 0;
  // Cleared before the early return, so that an empty grid is not laid out again every frame.
  dirty_ = false;
  signature_ = Signature();
  if (count == 0) return;

  const Rect area = RectTransform::Of(gameObject()).rect();
  int columns = 1;
  int rows = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      columns = constraintCount_;
      rows = std::max(1, CeilDivide(count, columns));
      break;
    case Constraint::FixedRowCount:
      rows = constraintCount_;
      columns = std::max(1, CeilDivide(count, rows));
      break;
    case Constraint::Flexible:
      columns = Fit(area.width - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
      rows = Fit(area.height - static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
      break;
  }

  const bool horizontalFirst = startAxis_ == Axis::Horizontal;
  const int perLine = horizontalFirst ? columns : rows;
  // Shrinks the block to the cells in use, so alignment ignores empty lines. With 5 children, 4
  // columns and room for 3 rows, filling horizontally uses 4 columns and 2 rows.
  const int usedColumns = horizontalFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDivide(count, perLine));
  const int usedRows = horizontalFirst ? std::clamp(rows, 1, CeilDivide(count, perLine)) : std::clamp(rows, 1, count);

  const Vector2 required{usedColumns * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
                         usedRows * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
  // Reads the alignment as a 3 by 3 table, row by row: value 5 gives alignX 1 (5 % 3 = 2) and
  // alignY 0.5 (5 / 3 = 1).
  const int alignment = static_cast<int>(childAlignment_);
  const float alignX = static_cast<float>(alignment % 3) * 0.5f;
  const float alignY = static_cast<float>(alignment / 3) * 0.5f;
  // Offsets from the top-left corner of the rectangle, y growing downward.
  const float startX =
      static_cast<float>(padding_.left) + (area.width - required.x - static_cast<float>(padding_.horizontal())) * alignX;
  // Only the spare space is shared out: height 500, padding 10 above and below, 430 required and
  // alignY 0.5 start the block at 10 + 50 * 0.5 = 35.
  const float startY =
      static_cast<float>(padding_.top) + (area.height - required.y - static_cast<float>(padding_.vertical())) * alignY;
  const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;

  int index = 0;
  for (std::size_t i = 0; i < t.childCount(); ++i) {
    RectTransform* child = LaidOutChild(t.GetChild(i));
    if (child == nullptr) continue;
    int column = horizontalFirst ? index % perLine : index / perLine;
    int row = horizontalFirst ? index / perLine : index % perLine;
    ++index;
    // Mirrors within the used block, so column 0 of 4 becomes 3.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    const float x = startX + (cellSize_.x + spacing_.x) * static_cast<float>(column);
    const float y = startY + (cellSize_.y + spacing_.y) * static_cast<float>(row);
    const Vector2 pivot = child->pivot();
    child->SetAnchorMin({0.0f, 1.0f});
    child->SetAnchorMax({0.0f, 1.0f});
    child->SetSizeDelta(cellSize_);
    // The pivot terms move from the cell's corner to the child's pivot, and y turns negative
    // because it was measured downward: y 110, height 100 and pivot 0.5 give -160.
    child->SetAnchoredPosition({x + cellSize_.x * pivot.x, -(y + cellSize_.y * (1.0f - pivot.y))});
  }
  // Placing the children does not change this rectangle, but take the signature after them.
  signature_ = Signature();
}

}  // namespace Engine
