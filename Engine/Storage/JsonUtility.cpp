/*
 * Implements the text and number rules that the header's templates share. The integer readers
 * accept each of the three number forms the parser produces, bring the value to 64 bits without
 * loss and then compare it with the field's own limits. A fraction or a non-number raises a type
 * error, a whole number beyond the limits an out-of-range error.
 */
#include "Engine/Storage/JsonUtility.h"

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// The 64-bit integer bounds as doubles: powers of two, so comparisons against them are exact.
constexpr double TwoPow63 = 9223372036854775808.0;
constexpr double TwoPow64 = 18446744073709551616.0;

// Infinity equals its own truncation, so it needs the finiteness test to be refused.
bool IsWhole(double value) { return std::isfinite(value) && std::trunc(value) == value; }

}  // namespace

bool JsonUtility::IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

JsonUtility::Json JsonUtility::Parse(const std::string& text) { return Json::parse(text); }

std::string JsonUtility::Dump(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void JsonUtility::ThrowTypeError(const Json& json, std::string_view expected) {
  throw Json::type_error::create(302, std::string("expected ") + std::string(expected) + ", found " + json.type_name(),
                                 &json);
}

void JsonUtility::ThrowOutOfRange(const Json& json, std::string_view expected) {
  throw Json::out_of_range::create(406, "number " + json.dump() + " does not fit " + std::string(expected), &json);
}

JsonUtility::Json JsonUtility::FloatToJson(float value) { return Json(ShortestDouble(value)); }

// Widening 0.1f directly gives about 0.100000001490116, which would print with all those digits;
// going through the text "0.1" gives the double that prints as 0.1.
double JsonUtility::ShortestDouble(float value) {
  if (!std::isfinite(value)) return value;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = value;
  std::from_chars(buffer, written.ptr, shortest);
  return shortest;
}

std::int64_t JsonUtility::ReadSigned(const Json& json, std::int64_t min, std::int64_t max) {
  std::int64_t result = 0;
  // This test must come first: is_number_integer is also true for unsigned numbers, and one of
  // 2^63 or more would turn negative when read as signed.
  if (json.is_number_unsigned()) {
    const auto raw = json.get<std::uint64_t>();
    if (raw > static_cast<std::uint64_t>(max)) ThrowOutOfRange(json, "the integer field");
    result = static_cast<std::int64_t>(raw);
  } else if (json.is_number_integer()) {
    result = json.get<std::int64_t>();
  } else if (json.is_number_float()) {
    // Text such as 5.0 or 1e3 arrives here and reads as 5 or 1000.
    const double raw = json.get<double>();
    if (!IsWhole(raw)) ThrowTypeError(json, "an integer");
    // The upper bound is excluded because 2^63 is one above the largest signed value, and casting
    // it would be undefined.
    if (raw < -TwoPow63 || raw >= TwoPow63) ThrowOutOfRange(json, "the integer field");
    result = static_cast<std::int64_t>(raw);
  } else {
    ThrowTypeError(json, "an integer");
  }
  // Catches narrow fields: for an 8-bit field, 200.0 passes the float branch but exceeds 127.
  if (result < min || result > max) ThrowOutOfRange(json, "the integer field");
  return result;
}

std::uint64_t JsonUtility::ReadUnsigned(const Json& json, std::uint64_t max) {
  std::uint64_t result = 0;
  if (json.is_number_unsigned()) {
    result = json.get<std::uint64_t>();
  } else if (json.is_number_integer()) {
    // Parsed text gets here only when negative, but a value built in code from a signed type may
    // hold 5.
    const auto raw = json.get<std::int64_t>();
    if (raw < 0) ThrowOutOfRange(json, "the unsigned field");
    result = static_cast<std::uint64_t>(raw);
  } else if (json.is_number_float()) {
    const double raw = json.get<double>();
    if (!IsWhole(raw)) ThrowTypeError(json, "an integer");
    if (raw < 0 || raw >= TwoPow64) ThrowOutOfRange(json, "the unsigned field");
    result = static_cast<std::uint64_t>(raw);
  } else {
    ThrowTypeError(json, "an integer");
  }
  if (result > max) ThrowOutOfRange(json, "the unsigned field");
  return result;
}

}  // namespace Engine
