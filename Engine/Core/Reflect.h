#pragma once
// The field-visitor convention every serialisable record follows. A record lists its fields, in
// declaration order, in one public member template:
//
//   template <class V> void Reflect(V& v) { v("_errorCount", _errorCount); v("items", items); }
//
// The name is the key in every JSON form. Private members may be listed: Reflect is a member, so a
// record decides what is stored without exposing setters. A derived record calls its base's Reflect
// first. A read-only property is passed as a value or a const reference (`v("IsComplete",
// IsComplete())`): serialisers write it and never read it back.
//
// Field types: bool, every integer width, float, double, std::string, enumerations, nested records,
// `std::optional<T>`, `std::unique_ptr<T>` and `std::shared_ptr<T>`, `std::vector<T>` (a list), and
// maps (see ReflectMap) keyed by string, integer or enumeration. `std::optional<std::vector<T>>` is an
// array that may be none: readers replace it where they would append to a list.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// A visitor that accepts any field; used only to ask whether a type follows the convention.
struct ReflectProbe {
  template <class F>
  void operator()(std::string_view, F&&) {}
};

/// A record: a type with the `Reflect` member template.
template <class T>
concept Reflectable = std::is_class_v<T> && requires(T& record, ReflectProbe& probe) { record.Reflect(probe); };

/// Visits the fields of a record that is only read. Reflect is one non-const template for both
/// directions, so the record is cast; the visitor must treat every field as const.
template <Reflectable T, class V>
void ReflectConst(const T& record, V& visitor) {
  const_cast<T&>(record).Reflect(visitor);
}

/// A field passed as a modifiable lvalue is read back; values and const references are write-only.
template <class F>
inline constexpr bool IsReadableField = std::is_lvalue_reference_v<F> && !std::is_const_v<std::remove_reference_t<F>>;

template <class T>
concept ReflectScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

template <class T>
struct IsReflectList : std::false_type {};
template <class T, class A>
struct IsReflectList<std::vector<T, A>> : std::true_type {};
template <class T>
concept ReflectList = IsReflectList<T>::value;

template <class T>
struct IsReflectOptional : std::false_type {};
template <class T>
struct IsReflectOptional<std::optional<T>> : std::true_type {};
template <class T>
concept ReflectOptional = IsReflectOptional<T>::value;

template <class T>
struct IsReflectPointer : std::false_type {};
template <class T>
struct IsReflectPointer<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsReflectPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
concept ReflectPointer = IsReflectPointer<T>::value;

/// A new default pointee for a pointer field that a reader fills.
template <ReflectPointer P>
P MakeReflectPointer() {
  using Element = typename P::element_type;
  if constexpr (std::same_as<P, std::shared_ptr<Element>>) {
    return std::make_shared<Element>();
  } else {
    return std::make_unique<Element>();
  }
}

template <class K>
concept ReflectMapKey = std::same_as<K, std::string> || std::is_enum_v<K> ||
                        (std::is_integral_v<K> && !std::same_as<K, bool>);

template <class T>
inline constexpr char kReflectTypeTag = 0;

/// A record that a writer has open, to find reference loops: the same object met again as the
/// same type. A record's first member shares its address, so the address alone is not enough.
struct ReflectOpenRecord {
  const void* address;
  const void* type;
  bool operator==(const ReflectOpenRecord&) const = default;

  template <Reflectable T>
  static ReflectOpenRecord Of(const T& record) {
    return {&record, &kReflectTypeTag<T>};
  }
};

/// A map: std::map, std::unordered_map, or any map type (an insertion-ordered one included) with
/// key_type, mapped_type, iteration over (key, value) pairs, operator[] and clear().
template <class T>
concept ReflectMap = requires(T& map, const typename T::key_type& key) {
  typename T::key_type;
  typename T::mapped_type;
  map[key];
  map.begin()->first;
  map.begin()->second;
  map.clear();
} && ReflectMapKey<typename T::key_type>;

}  // namespace Engine
