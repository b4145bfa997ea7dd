/*
 * Names the kinds of product and pairs each with its text for code that lists or prints them.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Purchasing {

enum class PurchasingItemType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

inline constexpr std::array<Core::EnumMember<PurchasingItemType>, 3> kPurchasingItemTypeMembers = {{
    {"Consumable", PurchasingItemType::Consumable},
    {"NonConsumable", PurchasingItemType::NonConsumable},
    {"Subscription", PurchasingItemType::Subscription},
}};

// The argument's value is ignored; the span views a constant with static lifetime, so it can be
// kept.
constexpr std::span<const Core::EnumMember<PurchasingItemType>> EnumMembers(PurchasingItemType) {
  return kPurchasingItemTypeMembers;
}

}  // namespace Halvex::Framework::Purchasing
