#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Analytic/AnalyticValue.h"
#include "Framework/Package/Analytic/Format/AnalyticValueType.h"

namespace Halvex::Framework::Analytic::Format {

/// Case and value helpers shared by the vendors' name rules.
class AnalyticFormat {
 public:
  AnalyticFormat() = delete;

  /// The first character upper-cased (ASCII), the rest unchanged.
  static std::string ToCapitalizedCase(std::string_view text);
  /// The first character lower-cased (ASCII), the rest unchanged.
  static std::string ToCamelCase(std::string_view text);
  /// ToCamelCase of every '.'-separated segment.
  static std::string ToCamelCaseFormat(std::string_view text);
  /// None: Invalid; int, float, double: Numeric; flags, texts and enumeration names: String;
  /// anything else (a long among them): Invalid.
  static AnalyticValueType GetAnalyticValueType(const AnalyticValue& value);
  /// A Numeric value as a float; 0 otherwise.
  static float GetNumericAnalyticValue(const AnalyticValue& value);
  /// A String value's text; empty otherwise.
  static std::string GetStringAnalyticValue(const AnalyticValue& value);

  /// Split at every character of `separators`, empty segments kept.
  static std::vector<std::string> Split(std::string_view text, std::string_view separators);
  /// Split at '.' and '_', every segment capitalised, joined with '_'.
  static std::string CapitalizedSegments(std::string_view text);
};

}  // namespace Halvex::Framework::Analytic::Format
