#pragma once
// Engine JSON: the engine's field-order serialiser for plain records (see Engine/Core/Reflect.h).
//
// - One compact object per record, keys in declaration order; nested records and lists become
//   objects and arrays; enumerations are their integer values.
// - Maps are not serialised: skipped when writing and when reading.
// - There are no nulls. A null pointer or an empty optional is written as a default-constructed
//   value. Inside such a stand-in, null pointers and empty optionals of records are written as {},
//   so that a record type that holds itself ends. Reading therefore always creates the pointee.
//   A null in the text reads as if its key were absent.
// - Reading overwrites the fields present in the text, matched by exact name, recursively into
//   nested records; a list present in the text replaces the list. Unknown keys are ignored.
// - A member that points back to a record already being written is left out.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Reflect.h"

namespace Engine {

class JsonUtility {
 public:
  using Json = nlohmann::ordered_json;

  /// The record as one compact JSON object.
  template <Reflectable T>
  static std::string ToJson(const T& record) {
    WriteState state;
    Json doc;
    WriteValue(record, doc, state);
    return Dump(doc);
  }

  /// Overwrites the record's fields that the text names. Empty text changes nothing. Malformed text
  /// throws the library's parse_error, a value that does not fit its field throws type_error or
  /// out_of_range; both are thrown before the record changes.
  template <Reflectable T>
    requires std::default_initializable<T>
  static void FromJsonOverwrite(const std::string& json, T& record) {
    if (IsBlank(json)) return;
    const Json doc = Parse(json);
    // Whether a value fits depends only on the field types, so a trial on a default record finds
    // every failure that the real read would meet halfway.
    T trial{};
    ReadValue(doc, trial);
    ReadValue(doc, record);
  }

  // Text and scalar rules, shared with the framework's record serialiser.

  /// True when the text holds no token (empty or only white space).
  static bool IsBlank(std::string_view text);
  static Json Parse(const std::string& text);
  /// Compact for a negative indent. Invalid UTF-8 in strings is replaced rather than failing a save.
  static std::string Dump(const Json& value, int indent = -1);

  /// Enumerations as their integer value; floats in the shortest text that reads back as the same
  /// float; doubles in the library's shortest round-trip form.
  template <ReflectScalar T>
  static Json WriteScalar(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, double>) {
      return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
      return WriteScalar(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, float>) {
      return FloatToJson(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return Json(static_cast<double>(value));
    } else if constexpr (std::is_signed_v<T>) {
      return Json(static_cast<std::int64_t>(value));
    } else {
      return Json(static_cast<std::uint64_t>(value));
    }
  }

  /// The double nearest to the float's shortest decimal text, so that it prints as that text; a
  /// non-finite float as it is.
  static double ShortestDouble(float value);

  /// Reads a scalar strictly: booleans only from booleans, integers only from integral numbers in
  /// the field's range, strings only from strings.
  template <ReflectScalar T>
  static void ReadScalar(const Json& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
      if (!json.is_boolean()) ThrowTypeError(json, "a boolean");
      value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      ReadScalar(json, raw);
      value = static_cast<T>(raw);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) ThrowTypeError(json, "a number");
      const double raw = json.get<double>();
      // A float field takes what rounds to a finite float (the largest float's shortest text
      // reads a little above it); anything further out does not fit.
      if constexpr (std::same_as<T, float>) {
        const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
        if (std::isfinite(raw) && std::fabs(raw) >= limit) ThrowOutOfRange(json, "a float");
      }
      value = static_cast<T>(raw);
    } else if constexpr (std::same_as<T, std::string>) {
      if (!json.is_string()) ThrowTypeError(json, "a string");
      value = json.get_ref<const std::string&>();
    } else if constexpr (std::is_signed_v<T>) {
      value = static_cast<T>(ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      value = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max()));
    }
  }

  [[noreturn]] static void ThrowTypeError(const Json& json, std::string_view expected);
  [[noreturn]] static void ThrowOutOfRange(const Json& json, std::string_view expected);

 private:
  struct WriteState {
    std::vector<ReflectOpenRecord> open;  // records being written, outermost first
    bool standIn = false;           // writing a default value in place of a null
  };

  static Json FloatToJson(float value);
  static std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max);
  static std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max);

  template <class T>
  static constexpr bool IsSerialised() {
    if constexpr (ReflectMap<T>) {
      return false;
    } else if constexpr (ReflectList<T> || ReflectOptional<T>) {
      return IsSerialised<typename T::value_type>();
    } else if constexpr (ReflectPointer<T>) {
      return IsSerialised<typename T::element_type>();
    } else {
      return true;
    }
  }

  struct FieldWriter {
    Json& object;
    WriteState& state;
    template <class F>
    void operator()(std::string_view name, const F& field) {
      if constexpr (IsSerialised<F>()) {
        Json value;
        if (WriteValue(field, value, state)) object[std::string(name)] = std::move(value);
      }
    }
  };

  struct FieldReader {
    const Json& object;
    template <class F>
    void operator()(std::string_view name, F&& field) {
      if constexpr (IsReadableField<F&&> && IsSerialised<std::remove_cvref_t<F>>()) {
        const auto found = object.find(name);
        if (found != object.end()) ReadValue(*found, field);
      }
    }
  };

  /// False when the value is left out because it loops back to a record being written.
  template <class T>
  static bool WriteValue(const T& value, Json& out, WriteState& state) {
    if constexpr (ReflectScalar<T>) {
      out = WriteScalar(value);
    } else if constexpr (ReflectOptional<T> || ReflectPointer<T>) {
      if (value) return WriteValue(*value, out, state);
      WriteStandIn<std::remove_cvref_t<decltype(*value)>>(out, state);
    } else if constexpr (ReflectList<T>) {
      out = Json::array();
      for (const auto& item : value) {
        Json element;
        if (WriteValue(item, element, state)) out.push_back(std::move(element));
      }
    } else {
      static_assert(Reflectable<T>, "field type is not serialisable");
      const ReflectOpenRecord self = ReflectOpenRecord::Of(value);
      if (std::find(state.open.begin(), state.open.end(), self) != state.open.end()) return false;
      state.open.push_back(self);
      out = Json::object();
      FieldWriter writer{out, state};
      ReflectConst(value, writer);
      state.open.pop_back();
    }
    return true;
  }

  template <class T>
  static void WriteStandIn(Json& out, WriteState& state) {
    if (Reflectable<T> && state.standIn) {
      out = Json::object();
      return;
    }
    const bool outer = state.standIn;
    state.standIn = true;
    const T fallback{};
    WriteValue(fallback, out, state);
    state.standIn = outer;
  }

  template <class T>
  static void ReadValue(const Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (ReflectScalar<T>) {
      ReadScalar(json, value);
    } else if constexpr (ReflectOptional<T>) {
      if (!value) value.emplace();
      ReadValue(json, *value);
    } else if constexpr (ReflectPointer<T>) {
      if (!value) value = MakeReflectPointer<T>();
      ReadValue(json, *value);
    } else if constexpr (ReflectList<T>) {
      if (!json.is_array()) ThrowTypeError(json, "an array");
      value.clear();
      for (const auto& item : json) {
        typename T::value_type element{};
        ReadValue(item, element);
        value.push_back(std::move(element));
      }
    } else {
      static_assert(Reflectable<T>, "field type is not serialisable");
      if (!json.is_object()) ThrowTypeError(json, "an object");
      FieldReader reader{json};
      value.Reflect(reader);
    }
  }
};

}  // namespace Engine
