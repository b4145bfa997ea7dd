/*
 * Lists the reasons a purchase can fail and pairs each value with its name, so that code can turn
 * a reason into text.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Purchasing {

enum class PurchasingFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  ReceiptValidationFailed = 7,
  // Stands apart from the run 0 to 7, so a value is not an index into the member table: Unknown is
  // 99 but sits at position 8 there.
  Unknown = 99,
};

// The size is written out, so a new reason needs both a row and a higher count; a count above the
// number of rows leaves a blank entry at the end.
inline constexpr std::array<Core::EnumMember<PurchasingFailureReason>, 9> kPurchasingFailureReasonMembers = {{
    {"PurchasingUnavailable", PurchasingFailureReason::PurchasingUnavailable},
    {"ExistingPurchasePending", PurchasingFailureReason::ExistingPurchasePending},
    {"ProductUnavailable", PurchasingFailureReason::ProductUnavailable},
    {"SignatureInvalid", PurchasingFailureReason::SignatureInvalid},
    {"UserCancelled", PurchasingFailureReason::UserCancelled},
    {"PaymentDeclined", PurchasingFailureReason::PaymentDeclined},
    {"DuplicateTransaction", PurchasingFailureReason::DuplicateTransaction},
    {"ReceiptValidationFailed", PurchasingFailureReason::ReceiptValidationFailed},
    {"Unknown", PurchasingFailureReason::Unknown},
}};

// Only the argument's type matters, as it picks the overload.
constexpr std::span<const Core::EnumMember<PurchasingFailureReason>> EnumMembers(PurchasingFailureReason) {
  return kPurchasingFailureReasonMembers;
}

}  // namespace Halvex::Framework::Purchasing
