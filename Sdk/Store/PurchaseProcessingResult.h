#pragma once

namespace Sdk::Store {

/// The listener's answer to a paid purchase: delivered, or kept pending until confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

}  // namespace Sdk::Store
