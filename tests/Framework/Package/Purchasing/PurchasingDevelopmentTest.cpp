// The purchasing package's user property and log lines, as a Development build writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Purchasing/PurchasingTestBase.h"

namespace {

class PurchasingDevelopmentTest : public Testing::PurchasingTestBase {};

TEST_F(PurchasingDevelopmentTest, TheCountIsPushedAtInitAndAfterEverySuccess) {
  WriteProducts({"com.halvex.pyrel.pack1"});
  ListInStore("com.halvex.pyrel.pack1", "Rp 15.000", 15'000'000'000);
  Purchasing().Init(handler_);
  // The store has to be started before the purchase, and the frame after the purchase brings its
  // answer.
  StepFrames(4);
  Purchasing().Purchase(*Purchasing().GetPurchasingItem("com.halvex.pyrel.pack1"));
  StepFrame();

  std::vector<std::string> pushes;
  for (const auto& entry : log_.entries()) {
    // The log also holds other lines, so the pushes of this one property are picked out and
    // compared in order: 0 from the start, then 1 once the purchase has succeeded.
    if (entry.message.find("Track User Property qvr.iapPurchased") != std::string::npos)
      pushes.push_back(entry.message);
  }
  EXPECT_EQ(pushes, (std::vector<std::string>{"QVR Analytic => Track User Property qvr.iapPurchased : 0",
                                              "QVR Analytic => Track User Property qvr.iapPurchased : 1"}));
}

TEST_F(PurchasingDevelopmentTest, WithoutAnyItemSourceTheMissingDataIsLogged) {
  // The android section is there but has no item list, and no definitions are passed to Init
  // either, so both sources of products are lacking.
  WriteSettings("Purchasing/PurchasingConfig", R"({"data": {"android": {}}})");
  Purchasing().Init(handler_);
  EXPECT_TRUE(log_.Contains("QVR Purchasing => No IAP data found. Initialization Error"));
}

}  // namespace
