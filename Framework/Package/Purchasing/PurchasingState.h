/*
 * Names the states a store adapter passes through and pairs each with its text.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Purchasing {

/// A store adapter's state; ReadyToPurchase and above mean the store is up.
enum class PurchasingState {
  NotInitialized = 0,
  Initializing = 1,
  InitializeFailed = 2,
  // The numeric order carries meaning: Purchasing (4) counts as up and InitializeFailed (2) does
  // not, so a new state's number decides on which side it falls.
  ReadyToPurchase = 3,
  Purchasing = 4,
  PendingPurchase = 5,
  RestoringPurchase = 6,
};

// Holds one row for each state, in value order; the count must grow with the enum.
inline constexpr std::array<Core::EnumMember<PurchasingState>, 7> kPurchasingStateMembers = {{
    {"NotInitialized", PurchasingState::NotInitialized},
    {"Initializing", PurchasingState::Initializing},
    {"InitializeFailed", PurchasingState::InitializeFailed},
    {"ReadyToPurchase", PurchasingState::ReadyToPurchase},
    {"Purchasing", PurchasingState::Purchasing},
    {"PendingPurchase", PurchasingState::PendingPurchase},
    {"RestoringPurchase", PurchasingState::RestoringPurchase},
}};

constexpr std::span<const Core::EnumMember<PurchasingState>> EnumMembers(PurchasingState) {
  return kPurchasingStateMembers;
}

}  // namespace Halvex::Framework::Purchasing
