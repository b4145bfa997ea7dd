#pragma once
#include "Sdk/Store/ConfigurationBuilder.h"
#include "Sdk/Store/IStoreListener.h"

namespace Sdk::Store {

/// Entry point of the store: starts it with the products of `builder`. The answer reaches
/// `listener` on the main thread at the start of the next frame. `listener` must outlive the store.
class StorePurchasing {
 public:
  StorePurchasing() = delete;
  static void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);
};

}  // namespace Sdk::Store
