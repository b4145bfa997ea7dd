#pragma once
// Text drawn in the world, such as labels over buildings and rooms. The text keeps its size
// markup as written; the visible characters and their size spans are parsed once per change
// for the back end.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextMarkup.h"

namespace Engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh final : public Renderer {
 public:
  /// Share of a font pixel that is one world unit at characterSize 1.
  static constexpr float kUnitsPerFontPixel = 0.1f;

  TextMesh() { Reparse(); }

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  /// Size of unmarked text, in font pixels.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  /// World scale of a font pixel.
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// How lines sit against the object's origin: starting, centred or ending there.
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

  /// The text without its tags.
  const std::string& visibleText() const { return visible_; }
  /// Spans of `visibleText()` by size, in order.
  const std::vector<TextSpan>& spans() const { return spans_; }

  /// An estimate without font metrics: each character half as wide as its size is tall,
  /// lines as tall as their largest character, centred on the origin vertically.
  Bounds bounds() const override;

 private:
  void Reparse();

  std::string text_;
  std::string visible_;
  std::vector<TextSpan> spans_;
  int fontSize_ = 16;
  float characterSize_ = 1.0f;
  Color color_ = Color::White();
  TextAlignment alignment_ = TextAlignment::Left;
};

}  // namespace Engine
