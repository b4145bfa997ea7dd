#pragma once
// The size markup of world text: "<size=N>" ... "</size>" around the part drawn at N.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Characters [start, start + length) of the visible text, drawn at `size`.
struct TextSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  int size = 0;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

class TextMarkup {
 public:
  /// Sizes above this are taken for typing errors: such a tag stays visible text.
  static constexpr int kMaxSize = 1000;

  /// Splits `text` into the visible characters (`visible`, tags removed) and the spans of one
  /// size each (`spans`); both are cleared first and keep their capacity. A size lasts to its
  /// closing tag or the end; tags nest; a closing tag with none open and a malformed or
  /// out-of-range tag are visible text. Adjacent spans of one size are merged; empty ones dropped.
  static void Parse(std::string_view text, int baseSize, std::string& visible, std::vector<TextSpan>& spans);
};

}  // namespace Engine
