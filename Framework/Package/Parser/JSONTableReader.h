#pragma once
// Reads a table's rows with simdjson, the way JSONParser::FromJSONArray reads them with the
// JSON library, several times faster. It reads only what it can vouch for reading exactly as
// JSONParser would: text that does not parse, a value that does not fit its field (where the
// JSON library throws) or anything unusual makes it give up, and the caller reads the text
// with JSONParser, which then reports the fault in its own words.
#include <simdjson.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Reflect.h"
#include "Framework/Package/Parser/CustomResolver.h"

namespace Halvex::Framework::Parser {

class JSONTableReader {
 public:
  /// The rows as FromJSONArray gives them (none for text with no token or for null), or none
  /// when the text must be read by JSONParser instead.
  template <std::default_initializable T>
  static std::optional<std::optional<std::vector<T>>> ReadArray(const std::string& text) {
    try {
      Element root;
      if (!Parse(text, root)) return std::nullopt;
      if (root.is_null()) return std::optional<std::vector<T>>();
      std::vector<T> items;
      ReadValue(root, items);
      return std::optional<std::vector<T>>(std::move(items));
    } catch (const Unsure&) {
      return std::nullopt;
    } catch (const nlohmann::json::exception&) {
      // A dictionary key that does not fit: JSONParser throws the same again.
      return std::nullopt;
    }
  }

 private:
  using Element = simdjson::dom::element;
  /// Thrown where JSONParser would throw or this reader cannot be sure of the same result.
  struct Unsure {};

  /// False for text with no token as well: JSONParser says what that means.
  static bool Parse(const std::string& text, Element& root);

  // The number as the JSON library holds it, converted as its get<double>() converts.
  static double Number(Element json) {
    if (json.is_int64()) return static_cast<double>(json.get_int64().value_unsafe());
    if (json.is_uint64()) return static_cast<double>(json.get_uint64().value_unsafe());
    const double raw = json.get_double().value_unsafe();
    // "-0" is an integer zero to the JSON library.
    if (raw == 0.0 && std::signbit(raw)) throw Unsure{};
    return raw;
  }

  static std::int64_t Signed(Element json, std::int64_t min, std::int64_t max) {
    std::int64_t result = 0;
    if (json.is_int64()) {
      result = json.get_int64().value_unsafe();
    } else if (json.is_uint64()) {
      throw Unsure{};  // above the largest signed value
    } else if (json.is_double()) {
      const double raw = Number(json);
      if (!std::isfinite(raw) || std::trunc(raw) != raw || raw < -9223372036854775808.0 ||
          raw >= 9223372036854775808.0) {
        throw Unsure{};
      }
      result = static_cast<std::int64_t>(raw);
    } else {
      throw Unsure{};
    }
    if (result < min || result > max) throw Unsure{};
    return result;
  }

  static std::uint64_t Unsigned(Element json, std::uint64_t max) {
    std::uint64_t result = 0;
    if (json.is_uint64()) {
      result = json.get_uint64().value_unsafe();
    } else if (json.is_int64()) {
      const std::int64_t raw = json.get_int64().value_unsafe();
      if (raw < 0) throw Unsure{};
      result = static_cast<std::uint64_t>(raw);
    } else if (json.is_double()) {
      const double raw = Number(json);
      if (!std::isfinite(raw) || std::trunc(raw) != raw || raw < 0 || raw >= 18446744073709551616.0) throw Unsure{};
      result = static_cast<std::uint64_t>(raw);
    } else {
      throw Unsure{};
    }
    if (result > max) throw Unsure{};
    return result;
  }

  // As Engine::JsonUtility::ReadScalar, strictly.
  template <Engine::ReflectScalar T>
  static void ReadScalar(Element json, T& value) {
    if constexpr (std::same_as<T, bool>) {
      if (!json.is_bool()) throw Unsure{};
      value = json.get_bool().value_unsafe();
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      ReadScalar(json, raw);
      value = static_cast<T>(raw);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) throw Unsure{};
      const double raw = Number(json);
      if constexpr (std::same_as<T, float>) {
        const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
        if (std::isfinite(raw) && std::fabs(raw) >= limit) throw Unsure{};
      }
      value = static_cast<T>(raw);
    } else if constexpr (std::same_as<T, std::string>) {
      if (!json.is_string()) throw Unsure{};
      value = std::string(json.get_string().value_unsafe());
    } else if constexpr (std::is_signed_v<T>) {
      value = static_cast<T>(Signed(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      value = static_cast<T>(Unsigned(json, std::numeric_limits<T>::max()));
    }
  }

  // The last member named `name` (the JSON library keeps the last of duplicate keys), or none.
  static std::optional<Element> Member(Element object, std::string_view name) {
    std::optional<Element> found;
    // Held by name: a loop over the temporary result would outlive it.
    const simdjson::dom::object fields = object.get_object().value_unsafe();
    for (const auto field : fields) {
      if (field.key == name) found = field.value;
    }
    return found;
  }

  struct FieldReader {
    Element object;
    template <class F>
    void operator()(std::string_view name, F&& field) {
      if constexpr (Engine::IsReadableField<F&&>) {
        if (const std::optional<Element> found = Member(object, name)) ReadValue(*found, field);
      }
    }
  };

  // As JSONParser::ReadValue, case for case.
  template <class T>
  static void ReadValue(Element json, T& value) {
    if constexpr (std::same_as<T, nlohmann::ordered_json>) {
      throw Unsure{};  // a raw JSON member: left to the JSON library
    } else if constexpr (std::same_as<T, std::string>) {
      if (json.is_null()) {
        value.clear();
      } else {
        ReadScalar(json, value);
      }
    } else if constexpr (Engine::ReflectScalar<T>) {
      ReadScalar(json, value);
    } else if (json.is_null()) {
      value = T{};
    } else if constexpr (Engine::ReflectOptional<T>) {
      typename T::value_type item{};
      ReadValue(json, item);
      value = std::move(item);
    } else if constexpr (Engine::ReflectPointer<T>) {
      if (!value) value = Engine::MakeReflectPointer<T>();
      ReadValue(json, *value);
    } else if constexpr (Engine::ReflectList<T>) {
      if (!json.is_array()) throw Unsure{};
      const simdjson::dom::array items = json.get_array().value_unsafe();
      for (const Element item : items) {
        typename T::value_type element{};
        ReadValue(item, element);
        value.push_back(std::move(element));
      }
    } else if constexpr (Engine::ReflectMap<T>) {
      if (!json.is_object()) throw Unsure{};
      const simdjson::dom::object entries = json.get_object().value_unsafe();
      for (const auto entry : entries) {
        typename T::mapped_type item{};
        ReadValue(entry.value, item);
        value[CustomResolver::KeyFromText<typename T::key_type>(std::string(entry.key))] = std::move(item);
      }
    } else {
      static_assert(Engine::Reflectable<T>, "type is not serialisable");
      if (!json.is_object()) throw Unsure{};
      FieldReader reader{json};
      value.Reflect(reader);
    }
  }
};

}  // namespace Halvex::Framework::Parser
