/*
 * Encodes header fields and body text for mail. A header goes through HeaderValue first, which
 * removes line breaks, and is then either folded at its white space or split into base64
 * encoded-words. A body is expected to pass through CrlfLineEnds before Is7BitSafe and
 * QuotedPrintable, since both recognise only CRLF as a line end. Nothing here keeps state between
 * calls.
 */
#include "Engine/Device/MimeEncoding.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

constexpr std::size_t kLineLimit = 78;     // header lines
constexpr std::size_t kQpLineLimit = 76;   // encoded body lines, soft break included
// A multiple of 3, so a full word needs no padding. With "=?UTF-8?B?" and "?=" it is 68 characters
// long, and 77 after "Subject: ".
constexpr std::size_t kWordBytes = 42;     // 56 base64 digits: "Subject: " plus one word fits a line
constexpr std::string_view kCrlf = "\r\n";

bool IsWhite(char c) { return c == ' ' || c == '\t'; }
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// A literal "=?" also asks for encoding, since a reader could take the raw text for an
// encoded-word.
bool NeedsWords(std::string_view value) {
  if (value.find("=?") != std::string_view::npos) return true;
  std::size_t word = 0;
  for (const char c : value) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
    // Counts the current run without white space: 77 characters plus the space before them just
    // fill a line of 78.
    word = IsWhite(c) ? 0 : word + 1;
    // Such a word cannot be folded onto a line of its own.
    if (word > kLineLimit - 1) return true;
  }
  return false;
}

// Header folding inserts CRLF before existing white space, so unfolding restores the value.
std::string Fold(std::string line, std::string_view value) {
  std::size_t lineStart = 0;
  const std::size_t headLength = line.size();
  std::size_t i = 0;
  while (i < value.size()) {
    std::size_t end = i;
    while (end < value.size() && IsWhite(value[end])) ++end;
    while (end < value.size() && !IsWhite(value[end])) ++end;
    // A token is a word together with the white space before it, so a break placed in front leaves
    // the next line starting with white space, as a continuation line must.
    const std::string_view token = value.substr(i, end - i);
    const bool startsWithSpace = IsWhite(token.front());
    if (startsWithSpace && line.size() - lineStart + token.size() > kLineLimit && line.size() > headLength) {
      line += kCrlf;
      lineStart = line.size();
    }
    line += token;
    i = end;
  }
  return line;
}

std::string EncodedWords(std::string line, std::string_view value) {
  std::size_t i = 0;
  bool first = true;
  while (i < value.size()) {
    std::size_t end = std::min(value.size(), i + kWordBytes);
    // Each word must hold whole characters; a malformed run without a boundary is cut anyway.
    std::size_t cut = end;
    while (cut > i && cut < value.size() && IsContinuationByte(static_cast<unsigned char>(value[cut]))) --cut;
    // If byte 41 starts a two-byte character, the first cut at 42 falls inside it and moves back
    // to 41. When no boundary is found, end stays put, so the loop still advances.
    if (cut > i) end = cut;
    // Decoders drop the white space between neighbouring encoded-words, so this break adds nothing
    // to the value.
    if (!first) line += "\r\n ";
    line += "=?UTF-8?B?" + MimeEncoding::Base64(value.substr(i, end - i)) + "?=";
    first = false;
    i = end;
  }
  return line;
}

}  // namespace

std::string MimeEncoding::Base64(std::string_view data) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const unsigned n = (static_cast<unsigned char>(data[i]) << 16) | (static_cast<unsigned char>(data[i + 1]) << 8) |
                       static_cast<unsigned char>(data[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  // One byte left over gives two digits and "==", two give three digits and "=": "M" becomes
  // "TQ==" and "Ma" becomes "TWE=".
  const std::size_t left = data.size() - i;
  if (left > 0) {
    unsigned n = static_cast<unsigned char>(data[i]) << 16;
    if (left == 2) n |= static_cast<unsigned char>(data[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += left == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string MimeEncoding::QuotedPrintable(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  std::size_t lineStart = 0;
  while (lineStart <= text.size()) {
    // On the last line find returns npos, which min turns into the text's size. Text that ends in
    // CRLF leaves one empty last line, which adds nothing.
    const std::size_t lineEnd = std::min(text.find(kCrlf, lineStart), text.size());
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    std::size_t column = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      const bool last = i + 1 == line.size();
      // White space at a line's end would be dropped in transit, so it is encoded there.
      const bool literal = (c >= 33 && c <= 126 && c != '=') || (IsWhite(static_cast<char>(c)) && !last);
      const std::size_t width = literal ? 1 : 3;
      // A soft break "=" takes the last column of a full line.
      if (column + width > kQpLineLimit - 1 && !(last && column + width <= kQpLineLimit)) {
        out += "=\r\n";
        column = 0;
      }
      if (literal) {
        out += static_cast<char>(c);
      } else {
        out += '=';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
      }
      column += width;
    }
    if (lineEnd == text.size()) break;
    out += kCrlf;
    lineStart = lineEnd + kCrlf.size();
  }
  return out;
}

std::string MimeEncoding::CrlfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += kCrlf;
      // Skips the LF of a pair so that CRLF counts as one line end; a CR followed by CRLF still
      // gives two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += kCrlf;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool MimeEncoding::Is7BitSafe(std::string_view crlfText) {
  std::size_t column = 0;
  for (std::size_t i = 0; i < crlfText.size(); ++i) {
    const auto c = static_cast<unsigned char>(crlfText[i]);
    if (c == '\r') {
      if (i + 1 >= crlfText.size() || crlfText[i + 1] != '\n') return false;
      // Transports may drop white space at a line's end; quoted-printable keeps it.
      if (column > 0 && IsWhite(crlfText[i - 1])) return false;
      ++i;
      column = 0;
      continue;
    }
    // A CR with its LF was consumed above, so an LF seen here stands alone and rules out 7bit.
    if (c == '\n' || (c < 32 && c != '\t') || c >= 127) return false;
    if (++column > kQpLineLimit) return false;
  }
  // The last line may lack a CRLF, so its trailing white space is checked here.
  return crlfText.empty() || !IsWhite(crlfText.back());
}

std::string MimeEncoding::HeaderValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  bool inBreak = false;
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\r' || c == '\n') {
      // A break with the white space around it reads as one space, as an unfolded line does.
      while (!out.empty() && IsWhite(out.back())) out.pop_back();
      inBreak = true;
      continue;
    }
    if (inBreak && IsWhite(ch)) continue;
    if ((c < 32 && c != '\t') || c == 127) continue;
    // The space is written only once a kept character follows, so several breaks in a row still
    // give one: "a \r\n\r\n b" becomes "a b".
    if (inBreak && !out.empty()) out += ' ';
    inBreak = false;
    out += ch;
  }
  const std::size_t first = out.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = out.find_last_not_of(" \t");
  return out.substr(first, last - first + 1);
}

std::string MimeEncoding::HeaderField(std::string_view name, std::string_view value, Words words) {
  // Name and value are both cleaned before folding or encoding, so the CRLFs in the result are
  // only those added here.
  const std::string clean = HeaderValue(value);
  std::string line = HeaderValue(name) + ": ";
  line = words == Words::Allowed && NeedsWords(clean) ? EncodedWords(std::move(line), clean)
                                                     : Fold(std::move(line), clean);
  line += kCrlf;
  return line;
}

}  // namespace Engine
