#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Purchasing {

/// Why the store is delivering: a purchase just made (Pending) or a restore.
enum class PurchasingMode { Normal = 0, Pending = 1, Restore = 2 };

inline constexpr std::array<Core::EnumMember<PurchasingMode>, 3> kPurchasingModeMembers = {{
    {"Normal", PurchasingMode::Normal},
    {"Pending", PurchasingMode::Pending},
    {"Restore", PurchasingMode::Restore},
}};

constexpr std::span<const Core::EnumMember<PurchasingMode>> EnumMembers(PurchasingMode) {
  return kPurchasingModeMembers;
}

}  // namespace Halvex::Framework::Purchasing
