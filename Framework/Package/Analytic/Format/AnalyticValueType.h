/*
 * Sorts payload values by how the GameAnalytics formatter sends or drops them.
 */
#pragma once

namespace Halvex::Framework::Analytic::Format {

enum class AnalyticValueType { Invalid = 0, Numeric = 1, String = 2 };

}  // namespace Halvex::Framework::Analytic::Format
