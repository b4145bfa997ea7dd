#include "Framework/Package/Parser/JSONStreamWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "Engine/Storage/JsonUtility.h"

namespace Halvex::Framework::Parser {

namespace {

// Bytes a string cannot copy as they stand: control characters, the quote, the backslash, and
// every byte of a multi-byte sequence (checked before it is copied).
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> special{};
  for (int byte = 0; byte < 256; ++byte) special[byte] = byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80;
  return special;
}();

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence that starts at `at`; 0 when it is not one, with
// `prefix` the bytes that began it before the byte (or the end) that broke it. The library's
// decoder stops at that same byte and reads it again as the start of what follows.
std::size_t SequenceLength(std::string_view text, std::size_t at, std::size_t& prefix) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t continuations = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    prefix = 0;
    return 0;
  }
  for (std::size_t k = 1; k <= continuations; ++k) {
    if (at + k >= text.size()) {
      prefix = k;
      return 0;
    }
    const auto byte = static_cast<unsigned char>(text[at + k]);
    if (byte < low || byte > high) {
      prefix = k;
      return 0;
    }
    low = 0x80;
    high = 0xBF;
  }
  return continuations + 1;
}

// A cheap filter before comparing keys: names in one record rarely share their length and both ends.
std::uint32_t HashOf(std::string_view text) {
  if (text.empty()) return 0;
  return static_cast<std::uint32_t>(text.size()) ^ (static_cast<std::uint32_t>(static_cast<unsigned char>(text.front())) << 16) ^
         (static_cast<std::uint32_t>(static_cast<unsigned char>(text.back())) << 24);
}

// The bytes before the first one that a string cannot copy as it stands, eight at a time.
std::size_t PlainPrefix(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  std::size_t at = from;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    // With every byte below 0x80, a subtraction borrows into a high bit only below 0x20 or at a
    // byte equal to the quote or the backslash.
    const std::uint64_t control = word - kOnes * 0x20;
    const std::uint64_t quote = (word ^ (kOnes * '"')) - kOnes;
    const std::uint64_t backslash = (word ^ (kOnes * '\\')) - kOnes;
    if (((word | control | quote | backslash) & kHighs) != 0) break;
  }
  while (at < text.size() && !kSpecial[static_cast<unsigned char>(text[at])]) ++at;
  return at;
}

template <class Whole>
void AppendWhole(std::string& out, Whole value) {
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, written.ptr);
}

}  // namespace

JSONStreamWriter::JSONStreamWriter(int indent) : indent_(indent) {}

JSONStreamWriter::~JSONStreamWriter() = default;

std::string JSONStreamWriter::Take() { return std::move(out_); }

void JSONStreamWriter::NewLine(std::size_t depth) {
  out_ += '\n';
  out_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

void JSONStreamWriter::BeginObject(bool checkKeys) {
  out_ += '{';
  Frame frame;
  frame.isObject = true;
  frame.checkKeys = checkKeys;
  frame.firstMember = members_.size();
  frame.firstKey = keys_.size();
  frames_.push_back(frame);
}

void JSONStreamWriter::BeginArray() {
  out_ += '[';
  frames_.push_back(Frame{});
}

void JSONStreamWriter::EndObject() {
  const Frame& frame = frames_.back();
  const bool empty = frame.count == 0;
  members_.resize(frame.firstMember);
  keys_.resize(frame.firstKey);
  frames_.pop_back();
  if (!empty && indent_ >= 0) NewLine(frames_.size());
  out_ += '}';
}

void JSONStreamWriter::EndArray() {
  const bool empty = frames_.back().count == 0;
  frames_.pop_back();
  if (!empty && indent_ >= 0) NewLine(frames_.size());
  out_ += ']';
}

void JSONStreamWriter::Open(std::size_t mark) {
  Frame& frame = frames_.back();
  frame.pendingMark = mark;
  if (frame.count > 0) out_ += ',';
  if (indent_ >= 0) NewLine(frames_.size());
}

void JSONStreamWriter::Key(std::string_view key) {
  Open(out_.size());
  out_ += '"';
  Escaped(key);
  out_.append(indent_ >= 0 ? std::string_view("\": ") : std::string_view("\":"));
  Frame& frame = frames_.back();
  frame.pendingValue = out_.size();
  if (frame.checkKeys) {
    frame.pendingKey = keys_.size();
    frame.pendingHash = HashOf(key);
    keys_.append(key);
  }
}

void JSONStreamWriter::Element() {
  Open(out_.size());
  frames_.back().pendingValue = out_.size();
}

void JSONStreamWriter::Commit() {
  Frame& frame = frames_.back();
  if (frame.isObject && frame.checkKeys) {
    const std::string_view key = std::string_view(keys_).substr(frame.pendingKey);
    for (std::size_t i = frame.firstMember; i < members_.size(); ++i) {
      const Member& member = members_[i];
      if (member.hash == frame.pendingHash && std::string_view(keys_).substr(member.keyOffset, member.keyLength) == key) {
        Replace(i);
        return;
      }
    }
    members_.push_back(Member{frame.pendingHash, frame.pendingKey, key.size(), frame.pendingValue, out_.size()});
  }
  ++frame.count;
}

void JSONStreamWriter::Drop() {
  Frame& frame = frames_.back();
  out_.resize(frame.pendingMark);
  if (frame.isObject && frame.checkKeys) keys_.resize(frame.pendingKey);
}

void JSONStreamWriter::Replace(std::size_t earlier) {
  Frame& frame = frames_.back();
  scratch_.assign(out_, frame.pendingValue, out_.size() - frame.pendingValue);
  out_.resize(frame.pendingMark);
  keys_.resize(frame.pendingKey);
  Member& member = members_[earlier];
  const std::size_t oldLength = member.valueEnd - member.valueStart;
  out_.replace(member.valueStart, oldLength, scratch_);
  member.valueEnd = member.valueStart + scratch_.size();
  // The members after it move by the difference in length.
  for (std::size_t i = earlier + 1; i < members_.size(); ++i) {
    members_[i].valueStart = members_[i].valueStart + scratch_.size() - oldLength;
    members_[i].valueEnd = members_[i].valueEnd + scratch_.size() - oldLength;
  }
}

void JSONStreamWriter::Null() { out_ += "null"; }

void JSONStreamWriter::Bool(bool value) { out_ += value ? "true" : "false"; }

void JSONStreamWriter::Integer(std::int64_t value) { AppendWhole(out_, value); }

void JSONStreamWriter::Unsigned(std::uint64_t value) { AppendWhole(out_, value); }

void JSONStreamWriter::Double(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  // The library's own shortest round-trip form ("1.0", "1e+42"), so the text matches its dump.
  char buffer[64];
  const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, static_cast<std::size_t>(end - buffer));
}

void JSONStreamWriter::String(std::string_view value) {
  out_ += '"';
  Escaped(value);
  out_ += '"';
}

void JSONStreamWriter::Escaped(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t run = PlainPrefix(text, i);
    out_.append(text.data() + i, run - i);
    i = run;
    if (i == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      std::size_t prefix = 0;
      if (const std::size_t length = SequenceLength(text, i, prefix); length > 0) {
        out_.append(text.data() + i, length);
        i += length;
      } else {
        out_ += kReplacement;
        i += prefix > 0 ? prefix : 1;
      }
      continue;
    }
    switch (byte) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\b': out_ += "\\b"; break;
      case '\t': out_ += "\\t"; break;
      case '\n': out_ += "\\n"; break;
      case '\f': out_ += "\\f"; break;
      case '\r': out_ += "\\r"; break;
      default: {
        constexpr const char* kHex = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        out_.append(escape, sizeof escape);
      }
    }
    ++i;
  }
}

void JSONStreamWriter::Value(const Json& value) {
  const std::string text = Engine::JsonUtility::Dump(value, indent_);
  if (indent_ < 0 || frames_.empty()) {
    out_ += text;
    return;
  }
  // A dump's only raw line breaks are its own layout (strings escape theirs), so each line
  // moves in by the depth the value stands at.
  const std::size_t depth = frames_.size();
  std::size_t start = 0;
  for (std::size_t newline = text.find('\n'); newline != std::string::npos; newline = text.find('\n', start)) {
    out_.append(text, start, newline - start);
    NewLine(depth);
    start = newline + 1;
  }
  out_.append(text, start, std::string::npos);
}

}  // namespace Halvex::Framework::Parser
