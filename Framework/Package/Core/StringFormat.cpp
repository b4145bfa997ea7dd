/*
 * Expands composite format strings in a single left-to-right pass, copying plain characters and
 * replacing each item with its argument's text. Every error ends in Fail, which throws, so a
 * caller never receives partly built output.
 */
#include "Framework/Package/Core/StringFormat.h"

#include <stdexcept>

namespace Halvex::Framework::Core {

namespace {

[[noreturn]] void Fail(std::string_view format, std::string_view why) {
  throw std::invalid_argument("Input string was not in a correct format (" + std::string(why) + "): \"" +
                              std::string(format) + "\"");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a non-negative number at `pos`; leaves `pos` after it.
std::size_t ReadNumber(std::string_view format, std::size_t& pos) {
  if (pos >= format.size() || !IsDigit(format[pos])) Fail(format, "expected a number");
  std::size_t value = 0;
  while (pos < format.size() && IsDigit(format[pos])) {
    value = value * 10 + static_cast<std::size_t>(format[pos] - '0');
    // Checked after each digit, which keeps the value far from overflow however long the number
    // is; 1000000 itself still passes. The same limit bounds the padding one item can request.
    if (value > 1000000) Fail(format, "number too large");
    ++pos;
  }
  return value;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
  while (pos < format.size() && format[pos] == ' ') ++pos;
}

}  // namespace

std::string StringFormat::Format(std::string_view format, std::span<const std::string> args) {
  std::string out;
  out.reserve(format.size());
  std::size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos];
    // Doubled braces are consumed as pairs, so "{{0}}" yields the literal text "{0}" and looks up
    // no argument.
    if (c == '}') {
      if (pos + 1 < format.size() && format[pos + 1] == '}') {
        out += '}';
        pos += 2;
        continue;
      }
      Fail(format, "unmatched '}'");
    }
    if (c != '{') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 < format.size() && format[pos + 1] == '{') {
      out += '{';
      pos += 2;
      continue;
    }

    ++pos;
    SkipSpaces(format, pos);
    const std::size_t index = ReadNumber(format, pos);
    SkipSpaces(format, pos);
    bool leftAlign = false;
    std::size_t width = 0;
    if (pos < format.size() && format[pos] == ',') {
      ++pos;
      SkipSpaces(format, pos);
      if (pos < format.size() && format[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      width = ReadNumber(format, pos);
      SkipSpaces(format, pos);
    }
    // Arguments arrive as texts, so a numeric specifier could not be honoured; refusing it
    // beats printing the number unformatted.
    if (pos < format.size() && format[pos] == ':') Fail(format, "format specifiers are not supported");
    if (pos >= format.size() || format[pos] != '}') Fail(format, "unclosed format item");
    ++pos;
    // Only indexes that the format uses are checked; surplus arguments are ignored without an
    // error.
    if (index >= args.size()) Fail(format, "argument index out of range");

    const std::string& text = args[index];
    // Width is a minimum counted in bytes: "abc" in "{0,5}" gets two leading spaces, while longer
    // text is kept whole. The comparison also prevents the unsigned subtraction from wrapping.
    const std::size_t padding = text.size() < width ? width - text.size() : 0;
    if (!leftAlign) out.append(padding, ' ');
    out += text;
    if (leftAlign) out.append(padding, ' ');
  }
  return out;
}

}  // namespace Halvex::Framework::Core
