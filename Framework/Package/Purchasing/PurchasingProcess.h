/*
 * Names the steps of starting the store and of a purchase, and pairs each with its text.
 * PurchasingTracker logs that text and, in the default event format, appends it to "qvr.iap.", so
 * PurchaseSuccess is sent as "qvr.iap.PurchaseSuccess".
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Purchasing {

/// The steps the purchasing tracker reports.
enum class PurchasingProcess {
  Initialize = 0,
  InitializeSuccess = 1,
  InitializeFailed = 2,
  Purchase = 3,
  PurchaseSuccess = 4,
  PurchaseFailed = 5,
  PurchasePending = 6,
  ClaimPendingPurchase = 7,
  RestorePurchase = 8,
};

// Rows follow the enum's values 0 to 8; a new step needs a row here and a higher count.
inline constexpr std::array<Core::EnumMember<PurchasingProcess>, 9> kPurchasingProcessMembers = {{
    {"Initialize", PurchasingProcess::Initialize},
    {"InitializeSuccess", PurchasingProcess::InitializeSuccess},
    {"InitializeFailed", PurchasingProcess::InitializeFailed},
    {"Purchase", PurchasingProcess::Purchase},
    {"PurchaseSuccess", PurchasingProcess::PurchaseSuccess},
    {"PurchaseFailed", PurchasingProcess::PurchaseFailed},
    {"PurchasePending", PurchasingProcess::PurchasePending},
    {"ClaimPendingPurchase", PurchasingProcess::ClaimPendingPurchase},
    {"RestorePurchase", PurchasingProcess::RestorePurchase},
}};

constexpr std::span<const Core::EnumMember<PurchasingProcess>> EnumMembers(PurchasingProcess) {
  return kPurchasingProcessMembers;
}

}  // namespace Halvex::Framework::Purchasing
