// The analytics package's log lines, as a Development build writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Framework/Package/Core/QVR.h"

namespace {

using Halvex::Framework::Analytic::UserProperties;
using Halvex::Framework::Core::QVR;

class AnalyticDevelopmentTest : public Testing::MonetisationFixture {
 protected:
  // Picks the package's own lines out of everything the fixture logged, in the order they were
  // written, so that other log output cannot disturb the exact comparison.
  std::vector<std::string> AnalyticLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test; a line that merely mentions the prefix further on is left out.
      if (entry.message.rfind("QVR Analytic => ", 0) == 0) lines.push_back(entry.message);
    }
    return lines;
  }
};

TEST_F(AnalyticDevelopmentTest, LogsVendorsEventsAndEveryUserProperty) {
  WriteEngineOnlyAnalytics(false);
  QVR::Analytic().Init();
  // The second Init must log nothing: the expected list holds the three start-up lines once.
  QVR::Analytic().Init();
  QVR::Analytic().TrackEvent("game.start");
  UserProperties properties;
  properties.Add("qvr.sessionCount", 3);
  properties.Add("qvr.adRemoved", false);
  // Logs one line per property in the order they were added, with the boolean written as "False".
  QVR::Analytic().TrackUserProperties(properties);

  EXPECT_EQ(AnalyticLines(), (std::vector<std::string>{
                                 "QVR Analytic => Initialize Analytic Vendor Engine",
                                 "QVR Analytic => Add Analytic Vendor Engine",
                                 "QVR Analytic => Analytic has been initialized",
                                 "QVR Analytic => Track Event : game.start",
                                 "QVR Analytic => Track User Property qvr.sessionCount : 3",
                                 "QVR Analytic => Track User Property qvr.adRemoved : False",
                             }));
}

}  // namespace
