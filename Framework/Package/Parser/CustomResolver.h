#pragma once
// The framework's contract rules over the JSON library's defaults, fixed in code:
//
// - Members with a non-public setter are filled when reading. A record lists its private members
//   in its Reflect (Engine/Core/Reflect.h), so a protected or private field is read like any other.
// - Dictionary keys: a key of enumeration type is written as the decimal text of the member's
//   integer value (the member of value 2 is the key "2", never its name) and that text is read back
//   to the member. Integer keys are decimal text; string keys are the string itself.
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <type_traits>

#include "Engine/Core/Reflect.h"

namespace Halvex::Framework::Parser {

class CustomResolver {
 public:
  /// A string key is its own text, without a copy.
  static const std::string& KeyToText(const std::string& key) { return key; }

  template <Engine::ReflectMapKey K>
  static std::string KeyToText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      return key;
    } else if constexpr (std::is_enum_v<K>) {
      return KeyToText(static_cast<std::underlying_type_t<K>>(key));
    } else {
      return std::to_string(+key);
    }
  }

  /// The key that `text` names; throws the library's type_error for text that is not a whole
  /// decimal integer, out_of_range for one that the key type cannot hold.
  template <Engine::ReflectMapKey K>
  static K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
      return text;
    } else if constexpr (std::is_enum_v<K>) {
      return static_cast<K>(KeyFromText<std::underlying_type_t<K>>(text));
    } else {
      K key{};
      const char* end = text.data() + text.size();
      const auto [stop, error] = std::from_chars(text.data(), end, key);
      if (error == std::errc::result_out_of_range) {
        throw nlohmann::ordered_json::out_of_range::create(406, "dictionary key \"" + text + "\" is out of range",
                                                           nullptr);
      }
      if (error != std::errc{} || stop != end) {
        throw nlohmann::ordered_json::type_error::create(302, "dictionary key \"" + text + "\" is not an integer",
                                                         nullptr);
      }
      return key;
    }
  }
};

}  // namespace Halvex::Framework::Parser
