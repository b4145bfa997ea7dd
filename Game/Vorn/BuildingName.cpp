#include "Game/Vorn/BuildingName.h"

#include <cctype>

#include "Engine/UI/Utf8.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

namespace {

bool Dropped(char32_t c) {
  // Controls (C0, DEL, C1), the tag brackets, and line or paragraph separators.
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == U'<' || c == U'>' || c == 0x2028 || c == 0x2029 ||
         c == Engine::Utf8::kInvalid;
}

bool Blank(char32_t c) { return c == U' ' || c == 0xA0 || c == 0x3000; }

}  // namespace

std::string BuildingName::Clean(std::string_view typed) {
  std::u32string kept;
  for (std::size_t at = 0, length = 0; at < typed.size(); at += length) {
    const char32_t c = Engine::Utf8::Decode(typed, at, length);
    if (!Dropped(c)) kept.push_back(c);
  }
  std::size_t first = 0;
  std::size_t last = kept.size();
  while (first < last && Blank(kept[first])) ++first;
  while (last > first && Blank(kept[last - 1])) --last;
  last = std::min(last, first + MAX_LENGTH);
  // Cutting at the cap may leave a space at the end.
  while (last > first && Blank(kept[last - 1])) --last;
  std::string name;
  for (std::size_t i = first; i < last; ++i) Engine::Utf8::Append(kept[i], name);
  return name;
}

std::string BuildingName::WorldLabel(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "VORN " + upper;
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
