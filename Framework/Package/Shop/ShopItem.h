#pragma once

namespace Halvex::Framework::Shop {

/// A shop entry; the shop package is a placeholder with nothing in it yet.
class ShopItem {};

}  // namespace Halvex::Framework::Shop
