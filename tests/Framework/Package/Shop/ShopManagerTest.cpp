/*
 * Initialises the shop twice with the same handler and checks that neither call reports anything
 * back to it, success or failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Shop/ShopManager.h"

namespace {

using Halvex::Framework::Shop::IShopHandler;
using Halvex::Framework::Shop::ShopItem;

class StrictShopHandler : public IShopHandler {
 public:
  MOCK_METHOD(void, OnInitializeSuccess, (const std::vector<ShopItem*>&), (override));
  MOCK_METHOD(void, OnInitializeFailed, (const std::string&), (override));
  MOCK_METHOD(void, OnPurchaseSuccess, (ShopItem&, ShopItem&), (override));
  MOCK_METHOD(void, OnPurchaseFailed, (ShopItem&, const std::string&), (override));
};

// StrictMock fails the test on a call that has no expectation. None is set here, so the absence of
// EXPECT_CALL is the assertion itself.
TEST(ShopManagerTest, InitCallsTheHandlerNever) {
  ::testing::StrictMock<StrictShopHandler> handler;
  Halvex::Framework::Core::QVR::Shop().Init(handler);
  Halvex::Framework::Core::QVR::Shop().Init(handler);
}

}  // namespace
