#pragma once

namespace Halvex::Framework::Purchasing {

/// The stores the settings can name: the engine's own purchasing package.
enum class Vendor { EnginePurchasing = 0 };

}  // namespace Halvex::Framework::Purchasing
