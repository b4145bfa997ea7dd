/*
 * Converts between UTF-8 bytes and code points. Count and LastCharacterStart walk a text through
 * Decode, which reports a length of at least 1 even for malformed bytes, so both walks reach the
 * end and treat each rejected byte as one character.
 */
#include "Engine/UI/Utf8.h"

namespace Engine {

// Requires `at` to be below s.size(), since the lead byte is read unchecked. The length stays 1
// until every check has passed, so a caller resumes at the very next byte after a rejected one.
char32_t Utf8::Decode(std::string_view s, std::size_t at, std::size_t& length) {
  length = 1;
  const auto lead = static_cast<unsigned char>(s[at]);
  if (lead < 0x80) return lead;
  std::size_t extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return kInvalid;
  }
  // Rejects a sequence cut off by the end of the text: a three-byte lead at offset 4 of 6 bytes
  // would need byte 6.
  if (at + extra >= s.size()) return kInvalid;
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(s[at + i]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  // Indexed by the number of continuation bytes; C0 80 decodes to 0, below 0x80, and is rejected
  // as overlong.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
  length = extra + 1;
  return cp;
}

// Does no range check, so the caller must keep out kInvalid and surrogates, which Decode would not
// read back.
void Utf8::Append(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::size_t Utf8::Count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    std::size_t length = 1;
    Decode(text, i, length);
    i += length;
  }
  return count;
}

// Scans from the front so that character boundaries match those Count finds, malformed bytes
// included.
std::size_t Utf8::LastCharacterStart(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    start = i;
    std::size_t length = 1;
    Decode(text, i, length);
    i += length;
  }
  return start;
}

}  // namespace Engine
