/*
 * Splits marked-up text in a single pass. Parse scans for tags, and text between them is emitted
 * at the size on top of a stack. Unrecognised tags are simply never cut out, so they stay in the
 * pending piece. With base size 16, "a<size=20>b</size>" gives "ab" with spans {0,1,16} and
 * {1,1,20}.
 */
#include "Engine/Render/TextMarkup.h"

#include <charconv>

namespace Engine {

namespace {
constexpr std::string_view kOpen = "<size=";
constexpr std::string_view kClose = "</size>";

// Length of a well-formed opening tag at `at`, or 0, with its size.
std::size_t OpeningTag(std::string_view text, std::size_t at, int& size) {
  if (text.substr(at, kOpen.size()) != kOpen) return 0;
  const std::size_t digits = at + kOpen.size();
  const std::size_t end = text.find('>', digits);
  if (end == std::string_view::npos || end == digits) return 0;
  int value = 0;
  const char* first = text.data() + digits;
  const char* last = text.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // Requiring the number to reach the '>' rejects input such as "12px".
  if (ec != std::errc() || ptr != last || value <= 0 || value > TextMarkup::kMaxSize) return 0;
  size = value;
  // Counts the '>' as well: "<size=24>" at 0 has end 8 and length 9.
  return end + 1 - at;
}
}  // namespace

void TextMarkup::Parse(std::string_view text, int baseSize, std::string& visible, std::vector<TextSpan>& spans) {
  visible.clear();
  spans.clear();
  // Open sizes on a fixed stack; tags nested deeper than it keep the innermost size it holds,
  // and their closing tags are still matched.
  constexpr std::size_t kDepth = 16;
  int stack[kDepth];
  std::size_t depth = 0;
  std::size_t overflow = 0;
  const auto current = [&] { return depth == 0 ? baseSize : stack[depth - 1]; };
  const auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    const int size = current();
    if (!spans.empty() && spans.back().size == size) {
      spans.back().length += piece.size();
    } else {
      // The start is the visible length before the piece is appended, so the append must come
      // last.
      spans.push_back({visible.size(), piece.size(), size});
    }
    visible.append(piece);
  };

  std::size_t pieceStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    int size = 0;
    // The text before a tag is emitted before the stack changes, so it keeps the size it was
    // written under.
    if (const std::size_t length = OpeningTag(text, i, size); length > 0) {
      emit(text.substr(pieceStart, i - pieceStart));
      if (depth < kDepth) {
        stack[depth++] = size;
      } else {
        ++overflow;
      }
      i += length;
      pieceStart = i;
    } else if (text.substr(i, kClose.size()) == kClose && (depth > 0 || overflow > 0)) {
      emit(text.substr(pieceStart, i - pieceStart));
      // Overflowed tags are the innermost, so they close first.
      if (overflow > 0) {
        --overflow;
      } else {
        --depth;
      }
      i += kClose.size();
      pieceStart = i;
    } else {
      ++i;
    }
  }
  emit(text.substr(pieceStart));
}

}  // namespace Engine
