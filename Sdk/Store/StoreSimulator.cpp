#include "Sdk/Store/StoreSimulator.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "Engine/Core/MainThreadQueue.h"

namespace Sdk::Store {

namespace {

struct PurchaseOutcome {
  bool paid = true;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

struct InitializationFailure {
  InitializationFailureReason reason;
  std::optional<std::string> message;
};

class DesktopController;

struct State {
  std::map<std::string, ProductMetadata> listings;
  std::optional<InitializationFailure> initializationFailure;
  std::deque<PurchaseOutcome> outcomes;
  int initializeCount = 0;
  int transactionCount = 0;
  std::vector<ProductDefinition> configured;
  std::vector<std::string> purchaseRequests;
  std::vector<std::string> pending;
  std::vector<std::string> confirmed;
  std::unique_ptr<DesktopController> controller;
};

State& TheState() {
  static State state;
  return state;
}

class DesktopController final : public IStoreController {
 public:
  DesktopController(IStoreListener& listener, std::vector<Product> products)
      : listener_(listener), products_(std::move(products)) {}

  std::vector<Product>& Products() override { return products_; }

  void InitiatePurchase(Product& product) override {
    TheState().purchaseRequests.push_back(product.definition.id);
    const std::string id = product.definition.id;
    // Answers go through the queue, so they reach the listener after the call, as on the phone.
    Engine::MainThreadQueue::Post([id] {
      if (DesktopController* controller = TheState().controller.get()) controller->Answer(id);
    });
  }

  void ConfirmPendingPurchase(Product& product) override {
    State& state = TheState();
    state.confirmed.push_back(product.definition.id);
    const auto pending = std::find(state.pending.begin(), state.pending.end(), product.definition.id);
    if (pending != state.pending.end()) state.pending.erase(pending);
  }

  void Answer(const std::string& id);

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
  if (!state.outcomes.empty()) {
    outcome = state.outcomes.front();
    state.outcomes.pop_front();
  }
  Product* product = Find(id);
  if (product == nullptr) return;
  if (!product->availableToPurchase) outcome = {false, PurchaseFailureReason::ProductUnavailable};
  if (!outcome.paid) {
    product->transactionID.clear();
    product->receipt.clear();
    listener_.OnPurchaseFailed(*product, outcome.reason);
    return;
  }
  product->transactionID = "DESKTOP." + std::to_string(++state.transactionCount);
  product->receipt =
      "{\"Store\":\"Desktop\",\"TransactionID\":\"" + product->transactionID + "\",\"Payload\":\"" + id + "\"}";
  if (listener_.ProcessPurchase(*product) == PurchaseProcessingResult::Pending) state.pending.push_back(id);
}

}  // namespace

void StoreSimulator::SetListing(const std::string& productId, ProductMetadata metadata) {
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

void StoreSimulator::Reset() { TheState() = State{}; }

void StoreSimulator::Start(IStoreListener& listener, const ConfigurationBuilder& builder) {
  State& state = TheState();
  ++state.initializeCount;
  state.configured = builder.Products();
  std::optional<InitializationFailure> failure = std::exchange(state.initializationFailure, std::nullopt);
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
      const auto listing = current.listings.find(definition.id);
      if (listing != current.listings.end()) {
        product.metadata = listing->second;
        product.availableToPurchase = true;
      }
      products.push_back(std::move(product));
    }
    current.controller = std::make_unique<DesktopController>(listener, std::move(products));
    listener.OnInitialized(*current.controller);
  });
}

}  // namespace Sdk::Store
