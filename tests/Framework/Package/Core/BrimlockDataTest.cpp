/*
 * Checks the version text built from the fields of BrimlockData, and that the shared instance is
 * loaded from an asset. The first test edits fresh records and the second reads the real one, so
 * neither depends on the other.
 */
#include "Framework/Package/Core/BrimlockData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Halvex::Framework::Core {
namespace {

struct VersionCase {
  const char* name;
  std::function<void(BrimlockData&)> edit;
  std::string expected;
};

// The progress part, such as "-beta.4", needs both a non-empty progressVersion and showProgress.
// Turning off showMetadata drops the build number and the extra metadata together, leaving
// "0.0.0-rc.2".
TEST(BrimlockDataTest, VersionText) {
  const std::vector<VersionCase> cases = {
      {"defaults", [](BrimlockData&) {}, "0.0.0+Build0"},
      {"full",
       [](BrimlockData& d) {
         d.majorVersion = 1, d.minorVersion = 2, d.patchVersion = 3;
         d.progressVersion = "beta", d.progressIteration = 4, d.buildID = 56;
       },
       "1.2.3-beta.4+Build56"},
      {"extra metadata",
       [](BrimlockData& d) {
         d.buildID = 7;
         d.extraMetadata = "sha.abc";
       },
       "0.0.0+Build7.sha.abc"},
      {"progress hidden",
       [](BrimlockData& d) {
         d.progressVersion = "rc";
         d.showProgress = false;
       },
       "0.0.0+Build0"},
      {"metadata hidden",
       [](BrimlockData& d) {
         d.progressVersion = "rc", d.progressIteration = 2, d.extraMetadata = "x";
         d.showMetadata = false;
       },
       "0.0.0-rc.2"},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.name);
    BrimlockData data;
    c.edit(data);
    EXPECT_EQ(data.GetBrimlockVersion(), c.expected);
  }
}

TEST(BrimlockDataTest, ShippedAssetIsFound) {
  Engine::Log::SetConsoleEnabled(false);
  const BrimlockData* data = BrimlockData::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data, BrimlockData::Instance());
  EXPECT_EQ(data->environment, "no data");
  // A default record would give "0.0.0+Build0", so the leading 1 shows that the values came from
  // the asset.
  EXPECT_EQ(data->GetBrimlockVersion(), "1.0.0+Build0");
}

}  // namespace
}  // namespace Halvex::Framework::Core
