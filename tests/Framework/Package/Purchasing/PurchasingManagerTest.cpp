/*
 * Drives the purchasing manager against the store simulator and checks what reaches the handler,
 * the manager's state, the saved progress and the analytics events. A typical test writes the
 * product settings and store listings, calls Init, steps frames until the store has answered, then
 * purchases and steps another frame for the result. Settings, listings and queued failures have to
 * be in place before the call that uses them. A paid purchase stays pending at the store until it
 * is confirmed, and several tests follow that pending purchase through rejection, restore and a
 * new run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Purchasing/PurchasingItemDefinition.h"
#include "Framework/Package/Purchasing/PurchasingProgress.h"
#include "Framework/Package/Purchasing/PurchasingState.h"
#include "Framework/Package/Purchasing/PurchasingTestBase.h"
#include "Sdk/EngineServices/Services.h"
#include "Sdk/Store/ConfigurationBuilder.h"
#include "Sdk/Store/StoreSimulator.h"

namespace {

using Halvex::Framework::Purchasing::Decimal;
using Halvex::Framework::Purchasing::PurchasingFailureReason;
using Halvex::Framework::Purchasing::PurchasingItem;
using Halvex::Framework::Purchasing::PurchasingItemDefinition;
using Halvex::Framework::Purchasing::PurchasingItemType;
using Halvex::Framework::Purchasing::PurchasingState;
using Sdk::Store::StoreSimulator;

class PurchasingManagerTest : public Testing::PurchasingTestBase {
 protected:
  /// Starts the store with two listed packs and lets it answer.
  void InitReadyStore() {
    WriteProducts({"com.halvex.pyrel.pack1", "com.halvex.pyrel.pack2"});
    ListInStore("com.halvex.pyrel.pack1", "Rp 15.000", 15'000'000'000);
    // The price text and the amount are given separately: 29'500'500'000 micros is 29500.5, and
    // the text is not parsed to get it.
    ListInStore("com.halvex.pyrel.pack2", "Rp 29.500,50", 29'500'500'000);
    Purchasing().Init(handler_);
    StepFrames(4);
    // A failed ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_EQ(handler_.initialized.size(), 1u);
  }

  // Needs a pack that Init has registered; the expectation reports a null item, but the reference
  // is still formed from it.
  PurchasingItem& Pack(int n) {
    PurchasingItem* item = Purchasing().GetPurchasingItem("com.halvex.pyrel.pack" + std::to_string(n));
    EXPECT_NE(item, nullptr);
    return *item;
  }
};

TEST_F(PurchasingManagerTest, TheStoreStartsOnceWithTheSettingsProductsAndFillsTheirListings) {
  EXPECT_EQ(Purchasing().State(), PurchasingState::NotInitialized);
  InitReadyStore();
  Testing::RecordingPurchasingHandler other;
  // The second Init brings its own handler and product list so that the checks below can show that
  // neither is taken up.
  Purchasing().Init(other, std::vector<PurchasingItemDefinition>{{"other", PurchasingItemType::Consumable}});
  StepFrames(4);

  EXPECT_TRUE(Purchasing().IsInitialized());
  EXPECT_EQ(StoreSimulator::InitializeCount(), 1);
  EXPECT_EQ(Sdk::EngineServices::Services::EnvironmentName(), "production");
  EXPECT_EQ(Purchasing().GetPurchasingItem("other"), nullptr) << "a second Init registers nothing";
  EXPECT_TRUE(other.initialized.empty());
  EXPECT_EQ(Purchasing().State(), PurchasingState::ReadyToPurchase);

  const std::vector<PurchasingItem*>& items = handler_.initialized.front();
  ASSERT_EQ(items.size(), 2u);
  // Compares addresses: callers may hold on to these pointers and compare them with what later
  // callbacks deliver.
  EXPECT_EQ(items[0], &Pack(1)) << "the handler gets the registered objects, in settings order";
  EXPECT_EQ(items[1]->Metadata().Title(), "Title of com.halvex.pyrel.pack2");
  EXPECT_EQ(items[1]->Metadata().PriceString(), "Rp 29.500,50");
  EXPECT_EQ(items[1]->Metadata().Currency(), "IDR");
  // The amount 29'500'500'000 micros and the text "29500.5" have to give the same Decimal.
  EXPECT_EQ(items[1]->Metadata().PriceValue(), *Decimal::Parse("29500.5"));
  EXPECT_EQ(Purchasing().GetPurchasingItem("COM.HALVEX.PYREL.PACK1"), nullptr) << "ids match exactly";
}

TEST_F(PurchasingManagerTest, AFailedStartReachesTheHandlerWithTheStoresReason) {
  WriteProducts({"com.halvex.pyrel.pack1"});
  // The failure is armed for the next start, so it has to be set before Init.
  StoreSimulator::FailNextInitialization(Sdk::Store::InitializationFailureReason::AppNotKnown, "no such app");
  Purchasing().Init(handler_);
  StepFrames(4);
  // The handler gets the name of the reason as text; the detail "no such app" is not part of it.
  EXPECT_EQ(handler_.initializeFailures, std::vector<std::string>{"AppNotKnown"});
  EXPECT_TRUE(handler_.initialized.empty());
  EXPECT_EQ(Purchasing().State(), PurchasingState::InitializeFailed);
}

TEST_F(PurchasingManagerTest, AFailedServicesStartLeavesTheStoreInitializingAndIsLogged) {
  WriteProducts({"com.halvex.pyrel.pack1"});
  Sdk::EngineServices::Services::FailNextInitialize("offline project");
  Purchasing().Init(handler_);
  StepFrames(6);
  // The store is started after the services, so when those fail it is not reached. Neither handler
  // callback runs and the state stays at Initializing; the log line is the one sign of the
  // failure.
  EXPECT_EQ(Purchasing().State(), PurchasingState::Initializing);
  EXPECT_EQ(StoreSimulator::InitializeCount(), 0);
  EXPECT_TRUE(handler_.initialized.empty() && handler_.initializeFailures.empty());
  EXPECT_TRUE(log_.Contains("offline project"));
}

TEST_F(PurchasingManagerTest, OfflineTheStoreStartsOnceTheNetworkIsBack) {
  WriteProducts({"com.halvex.pyrel.pack1"});
  SetConnected(false);
  Purchasing().Init(handler_);
  StepSeconds(5);
  // Offline, even the services that precede the store are not started.
  EXPECT_EQ(Sdk::EngineServices::Services::InitializeCount(), 0);
  SetConnected(true);
  // No second Init is needed: the first one is still waiting and goes on by itself within this
  // time after the network returns.
  StepSeconds(3.2);
  EXPECT_EQ(handler_.initialized.size(), 1u);
}

TEST_F(PurchasingManagerTest, APaidPurchaseIsCountedSavedAndPendingUntilConfirmed) {
  InitReadyStore();
  Purchasing().Purchase(Pack(1));
  EXPECT_EQ(Purchasing().State(), PurchasingState::Purchasing);
  StepFrame();

  ASSERT_EQ(handler_.purchased, std::vector<PurchasingItem*>{&Pack(1)});
  // The recording handler does not confirm, so the purchase stays open at the store and the
  // manager reports it as pending.
  EXPECT_EQ(Purchasing().State(), PurchasingState::PendingPurchase);
  EXPECT_EQ(Pack(1).Transaction().TransactionID(), "DESKTOP.1");
  EXPECT_NE(Pack(1).Transaction().Receipt().find("com.halvex.pyrel.pack1"), std::string::npos);
  EXPECT_EQ(Purchasing().Progress()->PurchaseCount(), 1);
  // Progress is written as soon as the purchase succeeds and does not wait for the confirmation.
  // The exact text matters because it is the saved format.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_Purchasing_Progress_"), "{\"_purchaseCount\":1}");
  EXPECT_EQ(StoreSimulator::PendingPurchases(), std::vector<std::string>{"com.halvex.pyrel.pack1"});

  Purchasing().ConfirmPendingPurchase(Pack(1));
  // Confirming takes effect a frame later, so the state must not change within the call.
  EXPECT_EQ(Purchasing().State(), PurchasingState::PendingPurchase) << "confirmed from the next frame";
  StepFrame();
  EXPECT_EQ(Purchasing().State(), PurchasingState::ReadyToPurchase);
  EXPECT_TRUE(StoreSimulator::PendingPurchases().empty());
  EXPECT_EQ(StoreSimulator::ConfirmedPurchases(), std::vector<std::string>{"com.halvex.pyrel.pack1"});
  // The prefix keeps other packages' events out. Confirming adds no event of its own, so the list
  // ends with the pending purchase.
  EXPECT_EQ(SentEvents("qvr.iap."), (std::vector<std::string>{"qvr.iap.Initialize", "qvr.iap.InitializeSuccess",
                                                              "qvr.iap.Purchase", "qvr.iap.PurchasePending"}));
}

TEST_F(PurchasingManagerTest, AStoreFailureKeepsItsReasonAndCountsNothing) {
  struct Case {
    Sdk::Store::PurchaseFailureReason store;
    PurchasingFailureReason reported;
  };
  const std::vector<Case> cases = {
      {Sdk::Store::PurchaseFailureReason::UserCancelled, PurchasingFailureReason::UserCancelled},
      {Sdk::Store::PurchaseFailureReason::DuplicateTransaction, PurchasingFailureReason::DuplicateTransaction},
      {Sdk::Store::PurchaseFailureReason::Unknown, PurchasingFailureReason::Unknown},
  };
  // One purchase succeeds first so that the pack holds a real transaction id. Without it, the
  // check for an empty id in the loop would pass even if failures left the old transaction in
  // place.
  InitReadyStore();
  Purchasing().Purchase(Pack(2));
  StepFrame();
  ASSERT_FALSE(Pack(2).Transaction().TransactionID().empty());
  for (const Case& c : cases) {
    StoreSimulator::QueuePurchaseFailure(c.store);
    // Emptied for each case, so exactly one new failure is expected.
    handler_.failed.clear();
    Purchasing().Purchase(Pack(2));
    StepFrame();
    ASSERT_EQ(handler_.failed.size(), 1u);
    EXPECT_EQ(handler_.failed.front().item, &Pack(2));
    EXPECT_EQ(handler_.failed.front().reason, c.reported);
    EXPECT_EQ(Purchasing().State(), PurchasingState::ReadyToPurchase);
    EXPECT_EQ(Pack(2).Transaction().TransactionID(), "") << "the failed result's empty receipt replaces the last one";
  }
  // The one purchase counted is the successful one before the loop; the three failures add
  // nothing.
  EXPECT_EQ(Purchasing().Progress()->PurchaseCount(), 1);
}

TEST_F(PurchasingManagerTest, AProductTheStoreDoesNotListFailsAsUnavailable) {
  // pack9 is in the settings but gets no listing. It is still registered, which is why it can be
  // looked up and passed to Purchase below.
  WriteProducts({"com.halvex.pyrel.pack1", "com.halvex.pyrel.pack9"});
  ListInStore("com.halvex.pyrel.pack1", "Rp 15.000", 15'000'000'000);
  Purchasing().Init(handler_);
  StepFrames(4);
  Purchasing().Purchase(*Purchasing().GetPurchasingItem("com.halvex.pyrel.pack9"));
  StepFrame();
  ASSERT_EQ(handler_.failed.size(), 1u);
  EXPECT_EQ(handler_.failed.front().reason, PurchasingFailureReason::ProductUnavailable);
}

TEST_F(PurchasingManagerTest, GivenDefinitionsReplaceTheSettingsListEvenWhenEmpty) {
  WriteProducts({"com.halvex.pyrel.pack1"});
  // An empty list counts as a given list and does not fall back to the settings, so pack1 is not
  // registered and the start succeeds with no items.
  Purchasing().Init(handler_, std::vector<PurchasingItemDefinition>{});
  StepFrames(4);
  EXPECT_EQ(Purchasing().GetPurchasingItem("com.halvex.pyrel.pack1"), nullptr);
  ASSERT_EQ(handler_.initialized.size(), 1u);
  EXPECT_TRUE(handler_.initialized.front().empty());
}

TEST_F(PurchasingManagerTest, WithoutAnyProductListTheStoreStillStarts) {
  // No items are configured and none are passed in, yet the start ends as a success with nothing
  // to sell, not as a failure.
  WriteSettings("Purchasing/PurchasingConfig", R"({"data": {"android": {}}})");
  Purchasing().Init(handler_);
  StepFrames(4);
  EXPECT_EQ(handler_.initialized.size(), 1u);
  EXPECT_EQ(Purchasing().State(), PurchasingState::ReadyToPurchase);
}

TEST_F(PurchasingManagerTest, APurchaseBeforeTheStoreIsReadyFailsAsUnavailableOnTheNextFrame) {
  WriteProducts({"com.halvex.pyrel.pack1"});
  ListInStore("com.halvex.pyrel.pack1", "Rp 15.000", 15'000'000'000);
  // Being offline holds the manager at Initializing, with the product registered but no store to
  // buy from.
  SetConnected(false);
  Purchasing().Init(handler_);
  StepFrame();
  Purchasing().Purchase("com.halvex.pyrel.pack1");
  EXPECT_TRUE(handler_.failed.empty()) << "the answer comes after the call, as a store's does";
  StepFrame();
  ASSERT_EQ(handler_.failed.size(), 1u);
  EXPECT_EQ(handler_.failed.front().item, &Pack(1));
  EXPECT_EQ(handler_.failed.front().reason, PurchasingFailureReason::PurchasingUnavailable);
  EXPECT_EQ(Purchasing().State(), PurchasingState::Initializing) << "a refused purchase does not pretend the store started";
  // The refusal comes from the manager itself; the store did not see the request.
  EXPECT_TRUE(StoreSimulator::PurchaseRequests().empty());

  Purchasing().Purchase("com.halvex.pyrel.unknown");
  StepFrame();
  // The count is still 1 from the refusal above, since there is no item that a failure callback
  // could be given.
  EXPECT_EQ(handler_.failed.size(), 1u) << "an unregistered id is only logged";
  EXPECT_EQ(Purchasing().GetPurchasingItems(), std::vector<PurchasingItem*>{&Pack(1)});
}

TEST_F(PurchasingManagerTest, ARejectedPurchaseStaysAtTheStoreAndARestoreDeliversItOnceMore) {
  InitReadyStore();
  Purchasing().Purchase(Pack(2));
  StepFrame();
  ASSERT_EQ(handler_.purchased.size(), 1u);
  const std::string transaction = Pack(2).Transaction().TransactionID();
  Purchasing().RejectPendingPurchase(Pack(2));
  // Rejecting returns the manager to ready within the call, unlike confirming, but the store keeps
  // the purchase so that it can be delivered again.
  EXPECT_EQ(Purchasing().State(), PurchasingState::ReadyToPurchase);
  EXPECT_EQ(StoreSimulator::PendingPurchases(), std::vector<std::string>{"com.halvex.pyrel.pack2"});

  Purchasing().RestorePurchase();
  EXPECT_EQ(Purchasing().State(), PurchasingState::RestoringPurchase);
  StepFrame();
  ASSERT_EQ(handler_.purchased.size(), 2u);
  EXPECT_EQ(handler_.purchased.back(), &Pack(2));
  EXPECT_EQ(Pack(2).Transaction().TransactionID(), transaction) << "the same transaction, not a new one";
  // The handler has now been called twice for this purchase. The count has to go by transaction,
  // or every restore would raise it.
  EXPECT_EQ(Purchasing().Progress()->PurchaseCount(), 1) << "one transaction counts once";
  EXPECT_EQ(Purchasing().State(), PurchasingState::ReadyToPurchase);

  // Confirming ends the purchase at the store, so the second restore finds nothing and the
  // handler's total stays at 2.
  Purchasing().ConfirmPendingPurchase(Pack(2));
  StepFrame();
  Purchasing().RestorePurchase();
  StepFrame();
  EXPECT_EQ(handler_.purchased.size(), 2u) << "a confirmed purchase is not delivered again";
  EXPECT_TRUE(StoreSimulator::PendingPurchases().empty());
}

TEST_F(PurchasingManagerTest, ASwitchToTheSimulatedStoreAfterInitRefusesPurchasesUntilItStarts) {
  InitReadyStore();
  Purchasing().EnableSimulationMode(true);
  // The simulated store has not been started, so the switch drops the manager from ready to
  // Initializing and the purchase is refused as it would be before a first start.
  EXPECT_EQ(Purchasing().State(), PurchasingState::Initializing);
  Purchasing().Purchase(Pack(1));
  StepFrame();
  ASSERT_EQ(handler_.failed.size(), 1u);
  EXPECT_EQ(handler_.failed.front().reason, PurchasingFailureReason::PurchasingUnavailable);
  // The platform store was started earlier, so switching back is ready at once, without a frame or
  // a new Init.
  Purchasing().EnableSimulationMode(false);
  EXPECT_EQ(Purchasing().State(), PurchasingState::ReadyToPurchase);
}

// The store stand-in as a new run meets it: what the last run left unconfirmed comes right
// after the start, with its own receipt, and transaction ids go on from where they were.
TEST_F(PurchasingManagerTest, AnUnconfirmedPurchaseOfAnEarlierRunComesBackAfterTheNextStart) {
  InitReadyStore();
  Purchasing().Purchase(Pack(1));
  StepFrame();
  ASSERT_EQ(Pack(1).Transaction().TransactionID(), "DESKTOP.1");

  // Talks to the simulator directly, bypassing the manager, and keeps the controller it is handed
  // together with the transaction ids delivered to it.
  struct Listener : Sdk::Store::IStoreListener {
    void OnInitialized(Sdk::Store::IStoreController& c) override { controller = &c; }
    void OnInitializeFailed(Sdk::Store::InitializationFailureReason, const std::optional<std::string>&) override {}
    Sdk::Store::PurchaseProcessingResult ProcessPurchase(Sdk::Store::Product& product) override {
      delivered.push_back(product.transactionID);
      // Pending leaves the purchase open at the store; it is closed only by
      // ConfirmPendingPurchase, which the second run calls.
      return Sdk::Store::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(Sdk::Store::Product&, Sdk::Store::PurchaseFailureReason) override {}
    Sdk::Store::IStoreController* controller = nullptr;
    std::vector<std::string> delivered;
  };
  Sdk::Store::ConfigurationBuilder builder;
  builder.AddProduct("com.halvex.pyrel.pack1", Sdk::Store::ProductType::Consumable);
  builder.AddProduct("com.halvex.pyrel.pack2", Sdk::Store::ProductType::Consumable);
  // The first run receives DESKTOP.1 and leaves it open, so the second run must receive it again.
  // The second run then confirms it and buys pack2.
  for (int run = 0; run < 2; ++run) {
    StoreSimulator::Reset();
    // The listings are set up again after the reset, while the unconfirmed purchase has to survive
    // it.
    ListInStore("com.halvex.pyrel.pack1", "Rp 15.000", 15'000'000'000);
    ListInStore("com.halvex.pyrel.pack2", "Rp 29.500,50", 29'500'500'000);
    Listener listener;
    StoreSimulator::Start(listener, builder);
    StepFrame();
    ASSERT_NE(listener.controller, nullptr);
    EXPECT_EQ(listener.delivered, std::vector<std::string>{"DESKTOP.1"}) << "run " << run;
    if (run == 1) {
      // Products come in the order they were added to the builder, so index 0 is pack1 and index 1
      // is pack2.
      listener.controller->ConfirmPendingPurchase(listener.controller->Products()[0]);
      listener.controller->InitiatePurchase(listener.controller->Products()[1]);
      StepFrame();
      // The number continues from DESKTOP.1 across the resets; starting over would give two
      // purchases the same id.
      EXPECT_EQ(listener.delivered.back(), "DESKTOP.2");
      listener.controller->ConfirmPendingPurchase(listener.controller->Products()[1]);
    }
  }
  StoreSimulator::Reset();
  Listener last;
  StoreSimulator::Start(last, builder);
  StepFrame();
  EXPECT_TRUE(last.delivered.empty()) << "confirmed purchases are gone for good";
}

}  // namespace
