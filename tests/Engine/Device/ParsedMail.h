/*
 * ParseMail makes a single pass over the raw text, cuts it into lines and fills a ParsedMail with
 * headers, raw body, line lengths and a list of problems. Broken lines are recorded rather than
 * thrown, so a test can check all of them at once. Nothing is decoded at that stage: Subject and
 * Body decode on request, through static helpers that depend only on their argument.
 * Quoted-printable decoding is strict and throws on a bad escape, while the base64 decoder skips
 * whatever lies outside its alphabet.
 */
#pragma once
// Reads a message file back the way a mail client would, independently of the writer: splits
// and unfolds the header, decodes encoded-words and the body's transfer encoding, and notes
// every line that breaks the format.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

struct ParsedMail {
  std::vector<std::pair<std::string, std::string>> headers;  // unfolded, in file order
  std::string rawBody;
  std::vector<std::string> problems;
  std::size_t longestHeaderLine = 0;
  std::size_t longestBodyLine = 0;

  // Names compare without regard to case, so "subject" also counts "Subject". A repeated header
  // stays a separate entry, which is how a test can find duplicates.
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& [key, value] : headers) n += Same(key, name) ? 1 : 0;
    return n;
  }
  // Returns the first match in file order. A missing header and one with an empty value both give
  // an empty string; Count tells them apart.
  std::string Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
      if (Same(key, name)) return value;
    }
    return {};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& header : headers) names.push_back(header.first);
    return names;
  }

  /// The subject as text: encoded-words decoded, the white space between two of them dropped.
  std::string Subject() const { return DecodeWords(Header("Subject")); }
  /// The body after its transfer encoding, with LF line ends.
  std::string Body() const {
    // The encoding value must match exactly, including case. Any other value, or no such header,
    // leaves the body undecoded.
    const std::string encoding = Header("Content-Transfer-Encoding");
    std::string text;
    if (encoding == "quoted-printable") {
      text = DecodeQuotedPrintable(rawBody);
    } else if (encoding == "base64") {
      text = DecodeBase64(rawBody);
    } else {
      text = rawBody;
    }
    return ToLf(text);
  }

  static std::string ToLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // CRLF and a lone CR each become one LF, so "a\r\nb\rc" turns into "a\nb\nc". Skipping the
      // LF after a CR keeps a pair from counting as two breaks.
      if (text[i] == '\r') {
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  }

  static std::string DecodeBase64(const std::string& text) {
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
      int v = -1;
      if (c >= 'A' && c <= 'Z') v = c - 'A';
      if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
      if (c >= '0' && c <= '9') v = c - '0' + 52;
      if (c == '+') v = 62;
      if (c == '/') v = 63;
      // Line breaks and the '=' padding have no value and are skipped, so wrapped base64 needs no
      // unfolding first.
      if (v < 0) continue;
      buffer = (buffer << 6) | static_cast<unsigned>(v);
      bits += 6;
      // A byte is emitted as soon as eight bits are there, and the rest waits for the next
      // character. For "TW" the buffer is 19 * 64 + 22 = 1238 with 12 bits; shifted right by 4
      // that gives 77, 'M', and 4 bits remain. Bits left at the end are dropped. Old high bits may
      // shift out of the buffer, as the mask reads only the low ones.
      if (bits >= 8) {
        bits -= 8;
        out += static_cast<char>((buffer >> bits) & 0xFF);
      }
    }
    return out;
  }

  static std::string DecodeQuotedPrintable(const std::string& text) {
    // Only upper-case hex digits are accepted: "=C3" gives 12 * 16 + 3 = 195, while "=c3" throws.
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      throw std::runtime_error(std::string("bad quoted-printable digit ") + c);
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '=') {
        out += text[i];
      } else if (text.compare(i + 1, 2, "\r\n") == 0) {
        i += 2;  // soft line break
      } else if (i + 2 < text.size()) {
        out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
        i += 2;
      } else {
        throw std::runtime_error("quoted-printable text ends inside an escape");
      }
    }
    return out;
  }

  static std::string DecodeWords(const std::string& value) {
    std::string out;
    std::string pendingSpace;
    bool lastWasWord = false;
    std::size_t i = 0;
    while (i < value.size()) {
      if (value[i] == ' ' || value[i] == '\t') {
        pendingSpace += value[i++];
        continue;
      }
      const std::size_t end = value.find_first_of(" \t", i);
      const std::string token = value.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? value.size() : end;
      // The prefix takes 10 characters and the suffix 2, so a token longer than 12 has at least
      // one payload character. Other charsets or encodings, and lower-case spellings of the
      // prefix, pass through as plain text.
      const bool word = token.size() > 12 && token.rfind("=?UTF-8?B?", 0) == 0 && token.ends_with("?=");
      // White space is held back until the next token is known. Between two encoded-words it
      // vanishes, so two words that each decode to "Hi" give "HiHi"; next to plain text it is
      // kept.
      if (!(word && lastWasWord)) out += pendingSpace;
      pendingSpace.clear();
      out += word ? DecodeBase64(token.substr(10, token.size() - 12)) : token;
      lastWasWord = word;
    }
    return out + pendingSpace;
  }

 private:
  static bool Same(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // The casts matter because tolower is undefined for negative values other than EOF, which a
      // plain char can hold.
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
  }
};

inline ParsedMail ParseMail(const std::string& raw) {
  ParsedMail mail;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < raw.size()) {
    const std::size_t lf = raw.find('\n', start);
    std::string line = raw.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
    if (lf == std::string::npos) {
      lines.push_back(line);  // the last line may end without a break
      break;
    }
    // The CR is still on the line here, which is what tells CRLF from a bare LF. It is removed
    // next, so a CR found afterwards sits in the middle of the line, and the recorded lengths
    // exclude the line break.
    if (line.empty() || line.back() != '\r') mail.problems.push_back("bare LF after: " + line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\r') != std::string::npos) mail.problems.push_back("bare CR in: " + line);
    lines.push_back(line);
    start = lf + 1;
  }

  std::size_t i = 0;
  // The first empty line ends the header, and i stays on it for the checks below.
  for (; i < lines.size() && !lines[i].empty(); ++i) {
    const std::string& line = lines[i];
    mail.longestHeaderLine = std::max(mail.longestHeaderLine, line.size());
    if (line.front() == ' ' || line.front() == '\t') {
      if (mail.headers.empty()) {
        mail.problems.push_back("continuation before any header: " + line);
      } else {
        mail.headers.back().second += line;  // unfolding drops only the line break
      }
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) {
      mail.problems.push_back("not a header line: " + line);
      continue;
    }
    std::string value = line.substr(colon + 1);
    // Just one space after the colon is removed; any further white space belongs to the value.
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    mail.headers.emplace_back(line.substr(0, colon), value);
  }
  if (i == lines.size()) mail.problems.push_back("no blank line after the header");

  const std::size_t separator = raw.find("\r\n\r\n");
  // Cut from the raw text instead of joined from the lines, so the body keeps its line ends for
  // the decoders.
  if (separator != std::string::npos) mail.rawBody = raw.substr(separator + 4);
  // Starts after the blank line. If there was none, i is already at the end and the length stays
  // 0.
  for (++i; i < lines.size(); ++i) mail.longestBodyLine = std::max(mail.longestBodyLine, lines[i].size());
  return mail;
}

}  // namespace Testing
