#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Framework/Package/Core/EnumMember.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Analytic {

/// One boxed analytics value: none, a flag, a whole or real number of either width, or a text.
/// An enumeration is kept as its member name, which is what every vendor receives for it.
class AnalyticValue {
 public:
  using Storage = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

  AnalyticValue() = default;
  AnalyticValue(std::nullptr_t) {}
  AnalyticValue(bool value) : storage_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) AnalyticValue(T value) {
    if constexpr (std::is_signed_v<T> ? sizeof(T) <= sizeof(int) : sizeof(T) < sizeof(int)) {
      storage_ = static_cast<int>(value);
    } else {
      storage_ = static_cast<std::int64_t>(value);
    }
  }
  AnalyticValue(float value) : storage_(value) {}
  AnalyticValue(double value) : storage_(value) {}
  AnalyticValue(std::string value) : storage_(std::move(value)) {}
  AnalyticValue(std::string_view value) : storage_(std::string(value)) {}
  /// A null pointer is none, as a null text is.
  AnalyticValue(const char* value) {
    if (value != nullptr) storage_ = std::string(value);
  }
  template <class E>
  requires std::is_enum_v<E> AnalyticValue(E value) : storage_(Core::StringFormat::ToText(value)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
  const Storage& Get() const { return storage_; }

  /// The value's text: "True"/"False", numbers in their shortest form, texts as they are, none empty.
  std::string ToText() const {
    return std::visit(
        [](const auto& value) -> std::string {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::same_as<V, std::monostate>) {
            return std::string();
          } else {
            return Core::StringFormat::ToText(value);
          }
        },
        storage_);
  }

  /// As an SDK's value type, a variant of bool, std::int64_t, double and std::string: whole
  /// numbers widen to 64 bits, real ones to double; none becomes empty text.
  template <class SdkValue>
  SdkValue ToSdkValue() const {
    return std::visit(
        [](const auto& v) -> SdkValue {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::same_as<V, bool> || std::same_as<V, std::string>) {
            return v;
          } else if constexpr (std::same_as<V, int> || std::same_as<V, std::int64_t>) {
            return static_cast<std::int64_t>(v);
          } else if constexpr (std::is_floating_point_v<V>) {
            return static_cast<double>(v);
          } else {
            return std::string();
          }
        },
        storage_);
  }

  friend bool operator==(const AnalyticValue&, const AnalyticValue&) = default;

 private:
  Storage storage_;
};

}  // namespace Halvex::Framework::Analytic
