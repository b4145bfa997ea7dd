/*
 * Reparses the text when its content or base size changes, and estimates a world box from the
 * resulting spans. Alignment and character size affect only the box, so they need no reparse.
 */
#include "Engine/Render/TextMesh.h"

#include <algorithm>

#include "Engine/Render/LocalBounds.h"

namespace Engine {

void TextMesh::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  Reparse();
}

void TextMesh::SetFontSize(int size) {
  if (size <= 0 || size == fontSize_) return;
  fontSize_ = size;
  Reparse();
}

void TextMesh::Reparse() { TextMarkup::Parse(text_, fontSize_, visible_, spans_); }

Bounds TextMesh::bounds() const {
  // Walk the spans line by line: width in half-sizes, height from each line's tallest size.
  float widest = 0.0f;
  float height = 0.0f;
  float lineWidth = 0.0f;
  int lineSize = 0;
  const auto endLine = [&] {
    widest = std::max(widest, lineWidth);
    // A line without characters has no size of its own and takes the base font size.
    height += static_cast<float>(lineSize > 0 ? lineSize : fontSize_);
    lineWidth = 0.0f;
    lineSize = 0;
  };
  for (const TextSpan& span : spans_) {
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
      if (visible_[i] == '\n') {
        endLine();
        continue;
      }
      lineWidth += 0.5f * static_cast<float>(span.size);
      lineSize = std::max(lineSize, span.size);
    }
  }
  // The last line has no newline to end it; empty text keeps a zero-size box.
  if (!visible_.empty()) endLine();

  // At size 16 and characterSize 1, "ab" measures 16 by 16 font pixels, or 1.6 by 1.6 units.
  const float scale = characterSize_ * kUnitsPerFontPixel;
  const float width = widest * scale;
  const float left = alignment_ == TextAlignment::Left ? 0.0f : alignment_ == TextAlignment::Center ? -width * 0.5f : -width;
  const float halfHeight = height * scale * 0.5f;
  return LocalBounds::ToWorld(transform(), {left, -halfHeight, 0.0f}, {left + width, halfHeight, 0.0f});
}

}  // namespace Engine
