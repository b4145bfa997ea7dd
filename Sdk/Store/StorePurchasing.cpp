/*
 * Passes the listener and the configuration straight on to StoreSimulator, keeping nothing itself.
 */
#include "Sdk/Store/StorePurchasing.h"

#include "Sdk/Store/StoreSimulator.h"

namespace Sdk::Store {

void StorePurchasing::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
  StoreSimulator::Start(listener, builder);
}

}  // namespace Sdk::Store
