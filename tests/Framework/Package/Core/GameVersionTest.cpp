#include "Framework/Package/Core/GameVersion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Halvex::Framework::Core {
namespace {

struct VersionCase {
  std::string text;
  bool valid;
  int code;
};

TEST(GameVersionTest, VersionCodeAndValidity) {
  const std::vector<VersionCase> cases = {
      {"2.1.0.3.1", true, 201000310},
      {"0.0.1.0.0", true, 10000},
      {"1.0.0.0.0", true, 100000000},
      {"1.0.10.2.15", true, 100100350},  // the pattern matches its first nine characters
      {"2.1.0.3", false, 0},
      {"", false, 0},
      {"1.23.4.5.6", false, 0},          // the second number has two digits
      {"1a2b3c4d5", true, 0},            // the dots match any character, but no part is a number
      {"v1.2.3.4.5", true, 0},           // unanchored match, yet "v1" is not a number
      {"1.2.3.4.5.6", true, 102030450},  // parts after the fifth do not count
      {"1.2.3.4.x", false, 0},
      {"21.0.5000.0.0", true, -2144967296},  // 2150000000 wraps in 32 bits
      {"22.0.0.0.0", true, -2094967296},
      {"1.2.3.4.99999999999", true, 0},  // a part beyond 32 bits is not a number
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GameVersion::IsVersionValid(c.text), c.valid);
    EXPECT_EQ(GameVersion::GetVersionCode(c.text), c.code);
  }
}

TEST(GameVersionTest, VersionNumbers) {
  EXPECT_EQ(GameVersion::GetVersionNumber("2.1.0.3.1"), (std::vector<int>{2, 1, 0, 3, 1}));
  EXPECT_EQ(GameVersion::GetVersionNumber("1.0.10.2.15"), (std::vector<int>{1, 0, 10, 2, 15}));
  EXPECT_EQ(GameVersion::GetVersionNumber("2.1.0.3"), std::nullopt);
  EXPECT_EQ(GameVersion::GetVersionNumber("1a2b3c4d5"), std::nullopt);
  EXPECT_EQ(GameVersion::GetBuildVersion({2, 1, 0, 3, 1}), "2.1.0.3.1");
  EXPECT_EQ(GameVersion::GetBuildVersion({}), "");
}

struct PartsCase {
  std::string text;
  std::string appVersion;
  std::string buildNumber;
};

TEST(GameVersionTest, AppVersionAndBuildNumber) {
  const std::vector<PartsCase> cases = {
      {"1.4.2.0.7", "1.4.2", "1.4.2"},
      {"1.0.10.2.15", "1.0.10", "1.0.10"},
      {"2.1.0.3", "", "2.1.0"},  // the build number is not validated
      {"1.2", "", "1.2"},
      {"", "", ""},
      {"1a2b3c4d5", "1a2b3c4d5", "1a2b3c4d5"},
  };
  for (const PartsCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GameVersion::GetAppVersion(c.text), c.appVersion);
    EXPECT_EQ(GameVersion::GetBuildNumber(c.text), c.buildNumber);
  }
}

TEST(GameVersionTest, DefaultsDescribeTheFirstVersion) {
  const GameVersion version;
  EXPECT_EQ(version.buildVersion, "0.0.1.0.0");
  EXPECT_EQ(version.appVersion, GameVersion::GetAppVersion(version.buildVersion));
  EXPECT_EQ(version.versionCode, GameVersion::GetVersionCode(version.buildVersion));
}

}  // namespace
}  // namespace Halvex::Framework::Core
