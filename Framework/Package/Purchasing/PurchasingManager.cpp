/*
 * Runs the purchasing service: Init loads the settings, builds the counter and the tracker,
 * registers the products and creates two store adapters, then starts the one the simulation flag
 * selects. Purchases, restores, confirmations and rejections afterwards go through _implementor,
 * which points at the active adapter, and results come back through the handler given to Init.
 * Until Init has run that pointer is null, and each of these calls checks for it.
 */
#include "Framework/Package/Purchasing/PurchasingManager.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Purchasing/Implementor/PurchasingImplementor.h"
#include "Framework/Package/Purchasing/Implementor/PurchasingVendor.h"
#include "Framework/Package/Purchasing/PurchasingDebug.h"
#include "Framework/Package/Purchasing/PurchasingProgress.h"
#include "Framework/Package/Purchasing/PurchasingTracker.h"

namespace Halvex::Framework::Purchasing {

using Implementor::PurchasingVendor;

// Defined here, where the adapter, tracker and counter types are complete; the header only
// declares them, and unique_ptr needs the full type to delete its object.
PurchasingManager::PurchasingManager() = default;
PurchasingManager::~PurchasingManager() = default;

const Config::PurchasingConfig& PurchasingManager::LoadConfig() {
  if (const Config::PurchasingConfig* config = Config::PurchasingConfig::Instance()) return *config;
  // Every build ships the framework's copy, so this is a broken install: say so, go on with defaults.
  Engine::Log::Error(std::string("Purchasing settings not found at \"") +
                     std::string(Config::PurchasingConfig::CUSTOM) + "\" or \"" +
                     std::string(Config::PurchasingConfig::DEFAULT) + "\"; defaults are used");
  // Kept in a member because _config and the objects built in Init hold on to the settings by
  // address.
  fallbackConfig_.emplace();
  return *fallbackConfig_;
}

void PurchasingManager::Init(IPurchasingHandler& purchaseHandler,
                             std::optional<std::vector<PurchasingItemDefinition>> itemDefinitions) {
  if (_isInitialized) return;
  // Set before the work starts, so a call to Init made from inside one of the steps below returns
  // at once.
  _isInitialized = true;
  Core::QVR::Connectivity().Init();
  _handler = &purchaseHandler;
  _config = &LoadConfig();

  // The counter comes first because the tracker is handed a reference to it, and both are passed
  // on to the adapters below.
  _progress = std::make_unique<PurchasingProgress>(*_config);
  _progress->Init();
  _tracker = std::make_unique<PurchasingTracker>();
  _tracker->Init(*_config, *_progress);

  RegisterItems(itemDefinitions);
  std::vector<PurchasingItem*> items;
  // Plain pointers stay valid even if the vector grows, as each item has its own allocation.
  for (const auto& item : _purchasingItems) items.push_back(item.get());
  _tracker->TrackInitialize(PurchasingProcess::Initialize, items, "");

  _simulated = PurchasingVendor::GetSimulatedIntegrator();
  _simulated->Init(*_handler, *_tracker, *_config, *_progress);
  _vendor = PurchasingVendor::GetVendorIntegrator(_config->vendorUsed);
  _vendor->Init(*_handler, *_tracker, *_config, *_progress);
  // Passing the stored flag back leaves the setting unchanged and just points _implementor at an
  // adapter. Both adapters must exist by now, or the next call would go through a null pointer.
  EnableSimulationMode(Config::PurchasingConfig::simulation.enableSimulation);
  _implementor->Initialize(items);
  // Last, so that the tab's item picker lists the registered items.
  PurchasingDebug().Init(items, _progress.get());
}

// A given list replaces the configured products entirely; the two sources are not merged. Repeated
// ids are not filtered out, so each entry becomes an item of its own.
void PurchasingManager::RegisterItems(const std::optional<std::vector<PurchasingItemDefinition>>& itemDefinitions) {
  if (itemDefinitions) {
    for (const PurchasingItemDefinition& definition : *itemDefinitions) {
      _purchasingItems.push_back(std::make_unique<PurchasingItem>(definition));
    }
    return;
  }
  if (const auto& configured = _config->data.GetData()) {
    for (const Config::PurchasingConfigItem& entry : *configured) {
      _purchasingItems.push_back(std::make_unique<PurchasingItem>(entry.iapID, entry.type));
    }
    return;
  }
  // Init carries on after this with no items, so lookups by id return null.
  Log(Core::PackageType::Purchasing, "No IAP data found. Initialization Error");
}

// Before Init both adapters are null, so _implementor stays null, but the flag is still written to
// the shared setting that Init reads.
void PurchasingManager::EnableSimulationMode(bool isEnable) {
  Config::PurchasingConfig::simulation.enableSimulation = isEnable;
  _implementor = isEnable ? _simulated.get() : _vendor.get();
}

PurchasingState PurchasingManager::State() const {
  return _implementor != nullptr ? _implementor->State() : PurchasingState::NotInitialized;
}

// Walks the items in registration order and compares the ids exactly, case included; with a
// repeated id the first one registered is returned.
PurchasingItem* PurchasingManager::GetPurchasingItem(const std::string& iapID) const {
  for (const auto& item : _purchasingItems) {
    if (item->Definition().IapID() == iapID) return item.get();
  }
  return nullptr;
}

std::vector<PurchasingItem*> PurchasingManager::GetPurchasingItems() const {
  std::vector<PurchasingItem*> items;
  items.reserve(_purchasingItems.size());
  for (const auto& item : _purchasingItems) items.push_back(item.get());
  return items;
}

// Finds the item and hands it to the overload below. Before Init no item is registered, so the
// call ends here with the "not registered" message.
void PurchasingManager::Purchase(const std::string& iapID) {
  PurchasingItem* item = GetPurchasingItem(iapID);
  if (item == nullptr) {
    Log(Core::PackageType::Purchasing, "IAP ID is not registered, Purchase Failed");
    return;
  }
  Purchase(*item);
}

void PurchasingManager::RestorePurchase() {
  if (_implementor == nullptr) return;
  _implementor->RestoreAllPurchasedItem();
}

void PurchasingManager::RejectPendingPurchase(PurchasingItem& item) {
  if (_implementor == nullptr) return;
  _implementor->RejectPendingPurchase(item);
}

void PurchasingManager::Purchase(PurchasingItem& item) {
  if (_implementor == nullptr) {
    Log(Core::PackageType::Purchasing, "Purchase asked before Init; nothing is bought");
    return;
  }
  _implementor->PurchaseItem(item);
}

void PurchasingManager::ConfirmPendingPurchase(PurchasingItem& item) {
  if (_implementor == nullptr) return;
  _implementor->ProcessConfirmPendingPurchase(item);
}

}  // namespace Halvex::Framework::Purchasing
