/*
 * Rebuilds the visible text and its size spans together whenever the text, font size or markup
 * flag really changes, so the two match.
 */
#include "Engine/UI/Text.h"

#include <algorithm>

namespace Engine {

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  Reparse();
}

void Text::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size == fontSize_) return;
  fontSize_ = size;
  Reparse();
}

void Text::SetMarkupEnabled(bool enabled) {
  if (enabled == markupEnabled_) return;
  markupEnabled_ = enabled;
  Reparse();
}

void Text::Reparse() {
  if (markupEnabled_) {
    TextMarkup::Parse(text_, fontSize_, visible_, spans_);
    return;
  }
  visible_ = text_;
  spans_.clear();
  // One span covers the whole string; empty text gets none.
  if (!text_.empty()) spans_.push_back({0, text_.size(), fontSize_});
}

}  // namespace Engine
