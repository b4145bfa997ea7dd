#pragma once
// Framework JSON: the format of the larger documents (saved progress, game tables, the cloud-save
// snapshot). Records follow the field-visitor convention of Engine/Core/Reflect.h.
//
// - Keys are the names the record lists, in its order; enumerations are integers; dictionaries are
//   written with the key rules of CustomResolver; null pointers and empty optionals are null.
// - Reading ignores unknown keys and keeps members absent from the text. Into an existing value it
//   appends to lists, sets dictionary entries by key, fills nested records and pointees in place,
//   and replaces optionals (so `std::optional<std::vector<T>>` is an array that a read replaces).
//   A null sets none: pointers and optionals are reset, strings and collections emptied, records
//   returned to their defaults.
// - Reference loops are ignored: records are trees, so only a shared_ptr cycle can loop; a member
//   or element pointing to a record that is still being written is left out.
// - Writing streams the text (JSONStreamWriter); a key written twice into one object keeps the
//   first one's place and the later value.
// - Text with no token (empty or white space only) is never an error; malformed text throws the
//   library's parse_error and a value that does not fit its type throws type_error or out_of_range.
//   Nothing is caught here.
#include <algorithm>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/Reflect.h"
#include "Engine/Storage/JsonUtility.h"
#include "Framework/Package/Parser/CustomResolver.h"
#include "Framework/Package/Parser/JSONStreamWriter.h"

namespace Halvex::Framework::Parser {

class JSONParser {
 public:
  using Json = nlohmann::ordered_json;
  /// A string-keyed map in text order.
  using JSONObject = Json::object_t;
  /// What ParseGenericJSON reads: a list of maps, one map, or any other value as read.
  using GenericJSON = std::variant<std::vector<JSONObject>, JSONObject, Json>;

  /// Compact (one line) or indented by two spaces.
  template <class T>
  static std::string ToJSON(const T& obj, bool isPrettyPrint) {
    JSONStreamWriter writer(isPrettyPrint ? 2 : -1);
    Open open;
    WriteValue(obj, writer, open);  // the outermost value has nothing open to loop back to
    return writer.Take();
  }

  /// The default of T for text with no token or for null; for "none" semantics ask for a pointer.
  template <std::default_initializable T>
  static T FromJSON(const std::string& json) {
    T result{};
    if (Engine::JsonUtility::IsBlank(json)) return result;
    ReadValue(Engine::JsonUtility::Parse(json), result);
    return result;
  }

  /// The untyped form: the value as read, null for text with no token.
  static Json FromJSON(const std::string& json);

  /// The elements in text order; nothing for text with no token or for null.
  template <std::default_initializable T>
  static std::optional<std::vector<T>> FromJSONArray(const std::string& json) {
    if (Engine::JsonUtility::IsBlank(json)) return std::nullopt;
    const Json doc = Engine::JsonUtility::Parse(json);
    if (doc.is_null()) return std::nullopt;
    std::vector<T> items;
    ReadValue(doc, items);
    return items;
  }

  /// Fills the existing `obj` from the text; text with no token or null changes nothing. A failure
  /// is thrown before `obj` changes.
  template <std::default_initializable T>
  static void FromJSONOverwrite(const std::string& json, T& obj) {
    if (Engine::JsonUtility::IsBlank(json)) return;
    const Json doc = Engine::JsonUtility::Parse(json);
    if (doc.is_null()) return;
    // Whether a value fits depends only on the types, so a trial on a default value finds every
    // failure before the real read could stop halfway.
    T trial{};
    ReadValue(doc, trial);
    ReadValue(doc, obj);
  }

  /// A top-level array becomes one map per element (each must be an object), an object one map,
  /// anything else the value as read; nothing for text with no token or for null.
  static std::optional<GenericJSON> ParseGenericJSON(const std::string& json);

 private:
  using Open = std::vector<Engine::ReflectOpenRecord>;  // records being written, outermost first

  // Maps whose keys can never give the same text twice: their keys are distinct, and so is the
  // text of distinct keys.
  template <class T>
  struct HasDistinctKeys : std::false_type {};
  template <class K, class V, class C, class A>
  struct HasDistinctKeys<std::map<K, V, C, A>> : std::true_type {};
  template <class K, class V, class H, class E, class A>
  struct HasDistinctKeys<std::unordered_map<K, V, H, E, A>> : std::true_type {};

  struct FieldWriter {
    JSONStreamWriter& writer;
    Open& open;
    template <class F>
    void operator()(std::string_view name, const F& field) {
      writer.Key(name);
      WriteEntry(field, writer, open);
    }
  };

  struct FieldReader {
    const Json& object;
    template <class F>
    void operator()(std::string_view name, F&& field) {
      if constexpr (Engine::IsReadableField<F&&>) {
        const auto found = object.find(name);
        if (found != object.end()) ReadValue(*found, field);
      }
    }
  };

  /// False when the value is left out because it loops back to a record being written.
  template <class T>
  static bool WriteValue(const T& value, JSONStreamWriter& writer, Open& open) {
    if constexpr (std::same_as<T, Json>) {
      writer.Value(value);
    } else if constexpr (Engine::ReflectScalar<T>) {
      WriteScalar(value, writer);
    } else if constexpr (Engine::ReflectOptional<T> || Engine::ReflectPointer<T>) {
      if (!value) {
        writer.Null();
        return true;
      }
      return WriteValue(*value, writer, open);
    } else if constexpr (Engine::ReflectList<T>) {
      writer.BeginArray();
      for (const auto& item : value) {
        writer.Element();
        WriteEntry(item, writer, open);
      }
      writer.EndArray();
    } else if constexpr (Engine::ReflectMap<T>) {
      writer.BeginObject(!HasDistinctKeys<T>::value);
      for (const auto& entry : value) {
        writer.Key(CustomResolver::KeyToText(entry.first));
        WriteEntry(entry.second, writer, open);
      }
      writer.EndObject();
    } else {
      static_assert(Engine::Reflectable<T>, "type is not serialisable");
      const Engine::ReflectOpenRecord self = Engine::ReflectOpenRecord::Of(value);
      if (std::find(open.begin(), open.end(), self) != open.end()) return false;
      open.push_back(self);
      writer.BeginObject();
      FieldWriter fields{writer, open};
      Engine::ReflectConst(value, fields);
      writer.EndObject();
      open.pop_back();
    }
    return true;
  }

  /// The value of the member or element just opened, kept unless it loops back.
  template <class T>
  static void WriteEntry(const T& value, JSONStreamWriter& writer, Open& open) {
    if (WriteValue(value, writer, open)) {
      writer.Commit();
    } else {
      writer.Drop();
    }
  }

  /// The scalar rules of Engine::JsonUtility::WriteScalar, written as text.
  template <Engine::ReflectScalar T>
  static void WriteScalar(const T& value, JSONStreamWriter& writer) {
    if constexpr (std::same_as<T, bool>) {
      writer.Bool(value);
    } else if constexpr (std::same_as<T, std::string>) {
      writer.String(value);
    } else if constexpr (std::is_enum_v<T>) {
      WriteScalar(static_cast<std::underlying_type_t<T>>(value), writer);
    } else if constexpr (std::same_as<T, float>) {
      writer.Double(Engine::JsonUtility::ShortestDouble(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      writer.Double(static_cast<double>(value));
    } else if constexpr (std::is_signed_v<T>) {
      writer.Integer(value);
    } else {
      writer.Unsigned(value);
    }
  }

  template <class T>
  static void ReadValue(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
      value = json;
    } else if constexpr (std::same_as<T, std::string>) {
      if (json.is_null()) {
        value.clear();
      } else {
        Engine::JsonUtility::ReadScalar(json, value);
      }
    } else if constexpr (Engine::ReflectScalar<T>) {
      Engine::JsonUtility::ReadScalar(json, value);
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
      if (!json.is_array()) Engine::JsonUtility::ThrowTypeError(json, "an array");
      for (const auto& item : json) {
        typename T::value_type element{};
        ReadValue(item, element);
        value.push_back(std::move(element));
      }
    } else if constexpr (Engine::ReflectMap<T>) {
      if (!json.is_object()) Engine::JsonUtility::ThrowTypeError(json, "an object");
      for (auto entry = json.begin(); entry != json.end(); ++entry) {
        typename T::mapped_type item{};
        ReadValue(entry.value(), item);
        value[CustomResolver::KeyFromText<typename T::key_type>(entry.key())] = std::move(item);
      }
    } else {
      static_assert(Engine::Reflectable<T>, "type is not serialisable");
      if (!json.is_object()) Engine::JsonUtility::ThrowTypeError(json, "an object");
      FieldReader reader{json};
      value.Reflect(reader);
    }
  }
};

}  // namespace Halvex::Framework::Parser
