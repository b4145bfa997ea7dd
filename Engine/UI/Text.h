#pragma once
// Interface text. The text keeps its size markup ("<size=N>" ... "</size>") as written; the
// visible characters and their size spans are parsed once per change for the back end.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/TextMarkup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectAlignment.h"

namespace Engine {

class Text final : public Graphic {
 public:
  Text() : Graphic(Color{0.196f, 0.196f, 0.196f, 1.0f}) { Reparse(); }

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  /// Size of unmarked text in canvas units; values below 1 are taken as 1.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  /// With markup off the text is shown exactly as written, tags included (for text a player typed).
  bool markupEnabled() const { return markupEnabled_; }
  void SetMarkupEnabled(bool enabled);
  RectAlignment alignment() const { return alignment_; }
  void SetAlignment(RectAlignment alignment) { alignment_ = alignment; }

  /// The text without its tags.
  const std::string& visibleText() const { return visible_; }
  /// Spans of visibleText() by size, in order.
  const std::vector<TextSpan>& spans() const { return spans_; }

 private:
  void Reparse();

  std::string text_;
  std::string visible_;
  std::vector<TextSpan> spans_;
  int fontSize_ = 14;
  bool markupEnabled_ = true;
  RectAlignment alignment_ = RectAlignment::UpperLeft;
};

}  // namespace Engine
