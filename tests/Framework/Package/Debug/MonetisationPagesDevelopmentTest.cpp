// The debug tabs of the advertisement, analytics and purchasing packages in a Development build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Advertisement/AdvertisementDebug.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Analytic/AnalyticDebug.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "tests/Framework/Package/Debug/DebugRows.h"
#include "Framework/Package/Purchasing/PurchasingDebug.h"
#include "tests/Framework/Package/Purchasing/PurchasingTestBase.h"

namespace {

using namespace Halvex::Framework;
using Core::QVR;

class MonetisationPagesDevelopmentTest : public Testing::PurchasingTestBase {};

TEST_F(MonetisationPagesDevelopmentTest, EachPackageInitLaysOutItsTabs) {
  Purchasing().Init(handler_);
  QVR::Analytic().Init();
  QVR::Advertisement().Init();
  struct Case {
    std::string tab;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {Advertisement::AdvertisementDebug::STATE_TAB, {"Set Ad Type", "Is Available"}},
      {Advertisement::AdvertisementDebug::PROGRESS_TAB, {"Banner Ad Shown", "Interstitial Ad Shown", "Video Ad Watched"}},
      {Analytic::AnalyticDebug::PROGRESS_TAB,
       {"Install Version", "Day Since Install", "Session Count", "Current Session", "Total Session"}},
      {Purchasing::PurchasingDebug::STATE_TAB, {"Purchasing State"}},
      {Purchasing::PurchasingDebug::PROGRESS_TAB, {"Purchase Count"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Testing::DebugCaptions(c.tab), c.rows) << c.tab;
  EXPECT_EQ(Testing::DebugInspect(Purchasing::PurchasingDebug::PROGRESS_TAB, "Purchase Count"), "0");
  EXPECT_EQ(Testing::DebugInspect(Advertisement::AdvertisementDebug::PROGRESS_TAB, "Video Ad Watched"), "0");
}

}  // namespace
