// The simulated store, reached through a vendor value that names no store of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Purchasing/Config/PurchasingConfig.h"
#include "Framework/Package/Purchasing/Implementor/FakePurchasingImplementor.h"
#include "Framework/Package/Purchasing/PurchasingProgress.h"
#include "Framework/Package/Purchasing/PurchasingTestBase.h"
#include "Sdk/Store/StoreSimulator.h"

namespace {

using Halvex::Framework::Core::GeneralUtility;
using Halvex::Framework::Purchasing::Decimal;
using Halvex::Framework::Purchasing::PurchasingFailureReason;
using Halvex::Framework::Purchasing::PurchasingItem;
using Halvex::Framework::Purchasing::Config::PurchasingConfig;
using Halvex::Framework::Purchasing::Config::SimulationMode;
using Halvex::Framework::Purchasing::Implementor::FakePurchasingImplementor;

class FakePurchasingImplementorTest : public Testing::PurchasingTestBase {
 protected:
  // Vendor value 1 selects the simulated store. The order of the ids matters, since titles and
  // prices are numbered by position.
  void SetUp() override { WriteProducts({"pack.a", "pack.b", "pack.c"}, 1); }

  // Use it only after Init has registered the products: an unknown id gives a null pointer, which
  // this dereferences.
  PurchasingItem& Item(const std::string& id) { return *Purchasing().GetPurchasingItem(id); }
};

TEST_F(FakePurchasingImplementorTest, ListsNumberedProductsFourSecondsAfterTheStart) {
  Purchasing().Init(handler_);
  // 3.9 seconds and then 0.2 more bracket the four-second start from both sides.
  StepSeconds(3.9);
  EXPECT_TRUE(handler_.initialized.empty());
  StepSeconds(0.2);
  ASSERT_EQ(handler_.initialized.size(), 1u);
  EXPECT_EQ(Sdk::Store::StoreSimulator::InitializeCount(), 0) << "the platform store is not involved";
  const PurchasingItem& third = Item("pack.c");
  EXPECT_EQ(third.Metadata().Title(), "Title 3");
  EXPECT_EQ(third.Metadata().Description(), "Desc 3");
  EXPECT_EQ(third.Metadata().Currency(), "IDR");
  EXPECT_EQ(third.Metadata().PriceString(), "Rp 3000");
  // The price is 1000 times the product's position, so the third one costs 3000.
  EXPECT_EQ(third.Metadata().PriceValue(), Decimal::FromInteger(3000));
  EXPECT_EQ(Item("pack.a").Metadata().Title(), "Title 1");
}

TEST_F(FakePurchasingImplementorTest, PurchasesAnswerTwoSecondsLaterAsTheModeSays) {
  Purchasing().Init(handler_);
  StepSeconds(4.1);

  PurchasingConfig::simulation.simulationMode = SimulationMode::AlwaysSuccess;
  Purchasing().Purchase(Item("pack.a"));
  // Device time is in milliseconds, so this is the earliest moment at which the answer two seconds
  // later can be stamped.
  const std::int64_t boughtAt = GeneralUtility::GetCurrentDeviceTime() + 2000;
  StepSeconds(1.9);
  EXPECT_TRUE(handler_.purchased.empty());
  StepSeconds(0.2);
  ASSERT_EQ(handler_.purchased.size(), 1u);
  EXPECT_EQ(Item("pack.a").Transaction().TransactionID(), "Transaction pack.a");
  // rfind with start position 0 tests for a prefix.
  EXPECT_EQ(Item("pack.a").Transaction().Receipt().rfind("Receipt pack.a ", 0), 0u);
  // "Receipt pack.a " is 15 characters long, so the rest of the receipt is the time stamp.
  EXPECT_GE(std::stoll(Item("pack.a").Transaction().Receipt().substr(15)), boughtAt);

  // The mode is shared static state. A purchase gets its full two seconds before the mode changes,
  // so its answer cannot be affected by the mode of the next one.
  PurchasingConfig::simulation.simulationMode = SimulationMode::AlwaysFail;
  Purchasing().Purchase(Item("pack.b"));
  StepSeconds(2.1);
  PurchasingConfig::simulation.simulationMode = SimulationMode::AlwaysPending;
  Purchasing().Purchase(Item("pack.c"));
  StepSeconds(2.1);

  ASSERT_EQ(handler_.failed.size(), 2u);
  EXPECT_EQ(handler_.failed[0].reason, PurchasingFailureReason::Unknown);
  // A pending purchase also arrives through the failure callback, told apart by its reason, and
  // its id is kept in the preferences for a later start.
  EXPECT_EQ(handler_.failed[1].reason, PurchasingFailureReason::ExistingPurchasePending);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(FakePurchasingImplementor::FAKE_PENDING), "pack.c");
  EXPECT_EQ(Purchasing().Progress()->PurchaseCount(), 1) << "only the paid purchase counts";
}

TEST_F(FakePurchasingImplementorTest, AKeptPendingPurchaseIsDeliveredRightAfterTheStart) {
  // Written before Init, this stands for a purchase that an earlier run left pending.
  Engine::PlayerPrefs::SetString(FakePurchasingImplementor::FAKE_PENDING, "pack.b");
  Purchasing().Init(handler_);
  StepSeconds(4.1);
  ASSERT_EQ(handler_.initialized.size(), 1u);
  ASSERT_EQ(handler_.purchased, std::vector<PurchasingItem*>{&Item("pack.b")});
  // A kept purchase has a receipt without the time stamp that a fresh one carries.
  EXPECT_EQ(Item("pack.b").Transaction().Receipt(), "Receipt pack.b");
  // The key has to go on delivery, or the next start would deliver the purchase again.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(FakePurchasingImplementor::FAKE_PENDING));
  EXPECT_EQ(Purchasing().Progress()->PurchaseCount(), 1);
}

}  // namespace
