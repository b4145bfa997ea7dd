#pragma once
// Stacks the shown groups of a collection page from the top of its list and makes the list as
// tall as they are, so the list scrolls over every card: each group is its header plus as many
// rows of its grid as its cards fill.
#include <array>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class CollectionLayout final : public Engine::Behaviour {
 public:
  static constexpr int GROUP_COUNT = 3;

  /// Top to bottom: the group objects and the grid of each.
  std::array<Engine::Ref<Engine::RectTransform>, GROUP_COUNT> groups;
  std::array<Engine::Ref<Engine::GridLayoutGroup>, GROUP_COUNT> grids;
  float headerHeight = 80.0f;
  /// Between groups, and below the last.
  float gap = 30.0f;

  /// Places the groups and sizes the list now.
  void ApplyLayout();

 protected:
  void LateUpdate() override { ApplyLayout(); }
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
