#pragma once
// Reading and writing UTF-8 one character (code point) at a time.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

struct Utf8 {
  /// What Decode returns for bytes that are not a character.
  static constexpr char32_t kInvalid = 0xFFFFFFFF;

  /// The character at byte `at` and its length in bytes; malformed, overlong and surrogate
  /// sequences read as kInvalid of length 1.
  static char32_t Decode(std::string_view text, std::size_t at, std::size_t& length);
  static void Append(char32_t character, std::string& out);
  static std::size_t Count(std::string_view text);
  /// The byte offset where the last character starts (0 for empty text).
  static std::size_t LastCharacterStart(std::string_view text);
};

}  // namespace Engine
