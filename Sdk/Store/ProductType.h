/*
 * Tells consumable, non-consumable and subscription products apart by fixed numeric values.
 */
#pragma once

namespace Sdk::Store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

}  // namespace Sdk::Store
