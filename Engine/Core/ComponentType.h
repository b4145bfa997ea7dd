#pragma once
// Component look-up without a dynamic_cast per component: every component carries a small
// number for its concrete type, given when it is added. A query for its exact type compares
// the number; a query for a base class or an interface asks the language once per pair of
// concrete type and queried type and keeps the answer in a table indexed by that number.
// Main thread only, like the scene it serves.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

class Component;

namespace detail {
/// The next free type number; 0 is never handed out (it marks a component of unknown type).
std::uint32_t NextComponentTypeId();
}  // namespace detail

/// The number of the concrete component type T.
template <class T>
std::uint32_t ComponentTypeId() {
  static const std::uint32_t id = detail::NextComponentTypeId();
  return id;
}

/// `component` as a T, or null: what dynamic_cast<T*> answers.
template <class T>
T* ComponentCast(Component* component);

}  // namespace Engine
