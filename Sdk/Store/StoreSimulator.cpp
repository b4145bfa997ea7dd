/*
 * Runs a store inside the process, with its script, records and running controller in one State
 * object. Start posts its answer to the main-thread queue; there the products get their listings,
 * the controller is created, and the listener hears of it and then of purchases still pending. A
 * purchase request is posted too and takes the next scripted outcome. A paid purchase is saved to
 * disk before the listener is told, and is removed once the listener completes or confirms it.
 */
#include "Sdk/Store/StoreSimulator.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Reflect.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/JsonUtility.h"
#include "Engine/Storage/Resources.h"

namespace Sdk::Store {

namespace {

// The default is a paid purchase, which is what a request gets when nothing is queued. `reason`
// matters only when `paid` is false.
struct PurchaseOutcome {
  bool paid = true;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

struct InitializationFailure {
  InitializationFailureReason reason;
  std::optional<std::string> message;
};

class DesktopController;

/// A paid purchase the listener kept pending, with the receipt it was paid with.
struct PendingPurchase {
  std::string id;
  std::string transactionID;
  std::string receipt;

  // These names are the keys in the state file, so changing one breaks the match with files
  // already on disk.
  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("transactionID", transactionID);
    v("receipt", receipt);
  }
};

/// What the store keeps on disk between runs.
struct StoredState {
  // Kept on disk so that transaction ids carry on after a relaunch: a stored 7 makes the next one
  // DESKTOP.8.
  int transactionCount = 0;
  std::vector<PendingPurchase> pending;

  template <class V>
  void Reflect(V& v) {
    v("transactionCount", transactionCount);
    v("pending", pending);
  }
};

/// One listing of the shipped catalogue.
struct CatalogueEntry {
  std::string id;
  ProductMetadata metadata;

  // Lists the metadata members beside `id`, so each listing is a flat JSON object without a nested
  // metadata part.
  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("localizedTitle", metadata.localizedTitle);
    v("localizedDescription", metadata.localizedDescription);
    v("localizedPriceString", metadata.localizedPriceString);
    v("isoCurrencyCode", metadata.isoCurrencyCode);
    v("localizedPriceMicros", metadata.localizedPriceMicros);
  }
};

struct Catalogue {
  std::vector<CatalogueEntry> products;

  template <class V>
  void Reflect(V& v) {
    v("products", products);
  }
};

// The listings the store answers with when the script gives none: the shipped catalogue.
std::optional<ProductMetadata> CatalogueListing(const std::string& productId) {
  // Loaded on the first lookup and kept for the life of the process, Reset included. A missing or
  // unreadable catalogue does not stop the store.
  static const Catalogue catalogue = [] {
    Catalogue loaded;
    if (const std::optional<std::string> text = Engine::Resources::LoadText(StoreSimulator::CATALOGUE)) {
      try {
        Engine::JsonUtility::FromJsonOverwrite(*text, loaded);
      } catch (const std::exception& error) {
        Engine::Log::Error(std::string("The desktop store's catalogue is unreadable: ") + error.what());
      }
    }
    return loaded;
  }();
  for (const CatalogueEntry& entry : catalogue.products) {
    if (entry.id == productId) return entry.metadata;
  }
  return std::nullopt;
}

struct State {
  std::map<std::string, ProductMetadata> listings;
  std::optional<InitializationFailure> initializationFailure;
  std::deque<PurchaseOutcome> outcomes;
  int initializeCount = 0;
  std::vector<ProductDefinition> configured;
  std::vector<std::string> purchaseRequests;
  /// Ids of `stored.pending`, for the recorder.
  std::vector<std::string> pending;
  std::vector<std::string> confirmed;
  StoredState stored;
  // Empty until a start succeeds and again after Reset, so queued purchase and restore answers
  // look it up and test it instead of holding a pointer.
  std::unique_ptr<DesktopController> controller;
};

State& TheState() {
  static State state;
  return state;
}

std::filesystem::path StateFile() {
  return std::filesystem::path(Engine::DataFolder::Path()) / StoreSimulator::STATE_FILE;
}

// Must follow every change to `stored.pending`. A product with two pending purchases appears
// twice, in stored order.
void SyncPendingIds(State& state) {
  state.pending.clear();
  for (const PendingPurchase& entry : state.stored.pending) state.pending.push_back(entry.id);
}

// A failed write is logged and goes no further, so the purchase continues with the list in memory.
void SaveStored(const State& state) {
  try {
    Engine::WriteFileAtomic(StateFile().string(), Engine::JsonUtility::ToJson(state.stored));
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("The desktop store could not keep its purchases: ") + error.what());
  }
}

// What an earlier run left: unconfirmed purchases and the transaction counter.
void LoadStored(State& state) {
  std::ifstream file(StateFile());
  // A first run has no file; the state in memory then stays as it is.
  if (!file) return;
  std::stringstream text;
  text << file.rdbuf();
  // Parsed into a separate object, so that a failure halfway leaves `state` untouched.
  StoredState stored;
  try {
    Engine::JsonUtility::FromJsonOverwrite(text.str(), stored);
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("The desktop store's file is unreadable and is ignored: ") + error.what());
    return;
  }
  state.stored = std::move(stored);
  SyncPendingIds(state);
}

class DesktopController final : public IStoreController {
 public:
  DesktopController(IStoreListener& listener, std::vector<Product> products)
      : listener_(listener), products_(std::move(products)) {}

  std::vector<Product>& Products() override { return products_; }

  void InitiatePurchase(Product& product) override {
    TheState().purchaseRequests.push_back(product.definition.id);
    // The id is copied instead of the product's address, because a new start or a Reset may
    // replace the controller and its products before the queue runs.
    const std::string id = product.definition.id;
    // Answers go through the queue, so they reach the listener after the call, as on the phone.
    Engine::MainThreadQueue::Post([id] {
      if (DesktopController* controller = TheState().controller.get()) controller->Answer(id);
    });
  }

  void ConfirmPendingPurchase(Product& product) override {
    State& state = TheState();
    // Recorded even when nothing is pending for this product; in that case the file is left alone.
    state.confirmed.push_back(product.definition.id);
    auto& pending = state.stored.pending;
    // Matches by product id and finds the oldest entry, as new ones are appended. Two pending
    // purchases of one product therefore take two confirmations.
    const auto entry = std::find_if(pending.begin(), pending.end(),
                                    [&](const PendingPurchase& p) { return p.id == product.definition.id; });
    if (entry == pending.end()) return;
    pending.erase(entry);
    SyncPendingIds(state);
    SaveStored(state);
  }

  void RestoreTransactions(std::function<void(bool)> onComplete) override {
    Engine::MainThreadQueue::Post([onComplete = std::move(onComplete)] {
      // Delivery finishes before `onComplete` runs, so the listener has heard of the restored
      // purchases by then.
      if (DesktopController* controller = TheState().controller.get()) controller->DeliverPending();
      if (onComplete) onComplete(true);
    });
  }

  void Answer(const std::string& id);

  /// Hands every kept purchase to the listener again, with its own receipt; one the listener
  /// now calls complete is forgotten.
  void DeliverPending() {
    State& state = TheState();
    // A copy, because the listener may confirm purchases from inside ProcessPurchase, which erases
    // from the live list and would upset a loop over it.
    const std::vector<PendingPurchase> kept = state.stored.pending;
    for (const PendingPurchase& entry : kept) {
      Product* product = Find(entry.id);
      // A purchase whose product is not configured in this start keeps its entry, ready for a
      // start that lists it.
      if (product == nullptr) continue;
      product->transactionID = entry.transactionID;
      product->receipt = entry.receipt;
      if (listener_.ProcessPurchase(*product) == PurchaseProcessingResult::Complete) {
        auto& pending = state.stored.pending;
        // Searched afresh by transaction id: the listener may have confirmed the entry already,
        // and the product id could match another purchase of the same product.
        const auto done = std::find_if(pending.begin(), pending.end(), [&](const PendingPurchase& p) {
          return p.transactionID == entry.transactionID;
        });
        if (done != pending.end()) pending.erase(done);
        SyncPendingIds(state);
        SaveStored(state);
      }
    }
  }

 private:
  Product* Find(const std::string& id) {
    for (Product& product : products_) {
      if (product.definition.id == id) return &product;
    }
    return nullptr;
  }

  IStoreListener& listener_;
  std::vector<Product> products_;
};

void DesktopController::Answer(const std::string& id) {
  State& state = TheState();
  PurchaseOutcome outcome;
  // Taken before the product is checked, so an unavailable product also uses up an outcome: with a
  // success queued, its purchase fails as ProductUnavailable and the next request gets the outcome
  // after it.
  if (!state.outcomes.empty()) {
    outcome = state.outcomes.front();
    state.outcomes.pop_front();
  }
  Product* product = Find(id);
  if (product == nullptr) return;
  if (!product->availableToPurchase) outcome = {false, PurchaseFailureReason::ProductUnavailable};
  if (!outcome.paid) {
    // Clears what an earlier purchase left, so that its receipt is not taken for this one's.
    product->transactionID.clear();
    product->receipt.clear();
    listener_.OnPurchaseFailed(*product, outcome.reason);
    return;
  }
  // The counter is raised before use, so the first id is DESKTOP.1, and the new count is saved
  // together with the pending entry.
  product->transactionID = "DESKTOP." + std::to_string(++state.stored.transactionCount);
  product->receipt =
      "{\"Store\":\"Desktop\",\"TransactionID\":\"" + product->transactionID + "\",\"Payload\":\"" + id + "\"}";
  // Kept before the listener hears it: a process that dies while granting finds it again.
  state.stored.pending.push_back({id, product->transactionID, product->receipt});
  SyncPendingIds(state);
  SaveStored(state);
  if (listener_.ProcessPurchase(*product) == PurchaseProcessingResult::Complete) {
    // Goes by transaction id, so older pending purchases of the same product stay. On a Pending
    // answer the entry waits for ConfirmPendingPurchase.
    std::erase_if(state.stored.pending,
                  [&](const PendingPurchase& p) { return p.transactionID == product->transactionID; });
    SyncPendingIds(state);
    SaveStored(state);
  }
}

}  // namespace

void StoreSimulator::SetListing(const std::string& productId, ProductMetadata metadata) {
  // Listings are read when the queued start runs, so one set just after Start still counts. A
  // second call for the same product replaces the first.
  TheState().listings[productId] = std::move(metadata);
}

void StoreSimulator::FailNextInitialization(InitializationFailureReason reason, std::optional<std::string> message) {
  TheState().initializationFailure = InitializationFailure{reason, std::move(message)};
}

void StoreSimulator::QueuePurchaseSuccess() { TheState().outcomes.push_back({true, PurchaseFailureReason::Unknown}); }

void StoreSimulator::QueuePurchaseFailure(PurchaseFailureReason reason) {
  TheState().outcomes.push_back({false, reason});
}

int StoreSimulator::InitializeCount() { return TheState().initializeCount; }
const std::vector<ProductDefinition>& StoreSimulator::ConfiguredProducts() { return TheState().configured; }
const std::vector<std::string>& StoreSimulator::PurchaseRequests() { return TheState().purchaseRequests; }
const std::vector<std::string>& StoreSimulator::PendingPurchases() { return TheState().pending; }
const std::vector<std::string>& StoreSimulator::ConfirmedPurchases() { return TheState().confirmed; }

// Destroys the controller, so references to it or its products must not be used afterwards. The
// next Start reads the pending purchases back from the file.
void StoreSimulator::Reset() { TheState() = State{}; }

void StoreSimulator::Start(IStoreListener& listener, const ConfigurationBuilder& builder) {
  State& state = TheState();
  LoadStored(state);
  ++state.initializeCount;
  state.configured = builder.Products();
  // Taking the failure also clears it, so it affects this start and not the one after.
  std::optional<InitializationFailure> failure = std::exchange(state.initializationFailure, std::nullopt);
  // Copied for the callback, since `builder` may be gone when the queue runs; the listener is
  // captured by reference and must still exist.
  std::vector<ProductDefinition> definitions = builder.Products();
  Engine::MainThreadQueue::Post([&listener, failure = std::move(failure), definitions = std::move(definitions)] {
    if (failure) {
      listener.OnInitializeFailed(failure->reason, failure->message);
      return;
    }
    State& current = TheState();
    std::vector<Product> products;
    for (const ProductDefinition& definition : definitions) {
      Product product{definition, {}, false, {}, {}};
      // A scripted listing goes before the catalogue's. With neither, the product stays in the
      // list but buying it fails.
      const auto listing = current.listings.find(definition.id);
      if (listing != current.listings.end()) {
        product.metadata = listing->second;
        product.availableToPurchase = true;
      } else if (std::optional<ProductMetadata> shipped = CatalogueListing(definition.id)) {
        product.metadata = std::move(*shipped);
        product.availableToPurchase = true;
      }
      products.push_back(std::move(product));
    }
    // The state owns the controller before the listener receives the reference, which thus stays
    // valid after the callback. A controller from an earlier start is destroyed here.
    current.controller = std::make_unique<DesktopController>(listener, std::move(products));
    listener.OnInitialized(*current.controller);
    // As a platform store does, unconfirmed purchases of earlier runs come right after the start.
    current.controller->DeliverPending();
  });
}

}  // namespace Sdk::Store
