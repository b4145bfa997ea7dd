#pragma once

namespace Halvex::Framework::Debug {

/// What a debug text field accepts.
enum class DebugInputType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2 };

}  // namespace Halvex::Framework::Debug
