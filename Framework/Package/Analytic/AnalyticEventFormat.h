/*
 * Lists the ways events can be named, with their texts; EnumMembers ignores the value it gets and
 * uses its type to pick the table. AnalyticManager tests for Default.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Analytic {

/// How the framework's own events are named.
enum class AnalyticEventFormat { Default = 0, BigQuery = 1 };

inline constexpr std::array<Core::EnumMember<AnalyticEventFormat>, 2> kAnalyticEventFormatMembers = {{
    {"Default", AnalyticEventFormat::Default},
    {"BigQuery", AnalyticEventFormat::BigQuery},
}};

constexpr std::span<const Core::EnumMember<AnalyticEventFormat>> EnumMembers(AnalyticEventFormat) {
  return kAnalyticEventFormatMembers;
}

}  // namespace Halvex::Framework::Analytic
