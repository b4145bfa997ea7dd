#pragma once
// The JSON writer puts null where a number is NaN or infinite, and no reader accepts null for a
// number, so one such value would make the whole save unreadable. Records visit their floating
// fields through FiniteNumber so that the text only ever holds finite numbers.
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Core/Reflect.h"

namespace Halvex::Vadozu::Pyrel::UserData {

class FiniteNumber {
 public:
  /// Infinities become the largest finite value of their sign (money is capped at the largest double);
  /// NaN becomes 0, the default of every number this document stores.
  template <std::floating_point T>
  static T Of(T value) {
    if (std::isnan(value)) return T{0};
    if (std::isinf(value)) return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    return value;
  }

  /// A map with every floating value made finite.
  template <Engine::ReflectMap M>
    requires std::floating_point<typename M::mapped_type>
  static M Of(const M& map) {
    M finite = map;
    for (auto& entry : finite) entry.second = Of(entry.second);
    return finite;
  }

  /// Visits `field` (a float, a double, or a map to either) through a finite copy: a writer writes
  /// the copy, a reader fills it. The field takes the copy when they differ, so writing also repairs
  /// a non-finite value in memory to the number the text now holds.
  template <class V, class T>
  static void Visit(V& visitor, std::string_view name, T& field) {
    T stored = Of(field);
    visitor(name, stored);
    if (!Same(stored, field)) field = std::move(stored);
  }

 private:
  template <std::floating_point T>
  using Bits = std::conditional_t<sizeof(T) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;

  template <std::floating_point T>
  static bool Same(T a, T b) {
    return std::bit_cast<Bits<T>>(a) == std::bit_cast<Bits<T>>(b);
  }

  template <Engine::ReflectMap M>
  static bool Same(const M& a, const M& b) {
    if (a.size() != b.size()) return false;
    auto left = a.begin();
    for (auto right = b.begin(); right != b.end(); ++left, ++right) {
      if (!(left->first == right->first) || !Same(left->second, right->second)) return false;
    }
    return true;
  }
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
