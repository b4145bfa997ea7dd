/*
 * Checks how a settings type is found on disk, turned into an object and held. The fixture points
 * the resource roots at a temporary folder, where tests write JSON files for a small sample type
 * and then load them by explicit path or through Instance, which prefers the project copy to the
 * framework copy. The closing tests use no fixture and read the shipped application settings from
 * the normal roots.
 */
#include "Framework/Package/Core/SettingsAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/AppConfig.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

namespace Halvex::Framework::Core {
namespace {

// A minimal settings type: two resource paths without extension, and a Reflect method that pairs
// JSON names with fields. The initial values are what a field keeps when the asset does not
// mention it.
struct SampleConfig {
  static constexpr std::string_view CUSTOM = "Sample/SampleConfig";
  static constexpr std::string_view DEFAULT = "_Sample_/SampleConfig";

  std::string source = "built-in";
  int retries = 3;
  GameVersion version;

  template <class V>
  void Reflect(V& v) {
    v("source", source);
    v("retries", retries);
    v("version", version);
  }
};

class SettingsAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // With the temporary folder as the sole root, a lookup sees just the files the test has
    // written, so "neither copy exists" can be tested.
    Engine::Resources::SetRoots({root_.Path()});
  }
  // The roots are shared by the process. Without the reset, the AppConfigTest cases that follow
  // would look for shipped assets in a deleted folder.
  void TearDown() override { Engine::Resources::ResetRoots(); }

  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = root_.File(path + ".json");
    // An ofstream does not create folders, so the parent must exist first. The temporary stream
    // closes at the end of its statement, which puts the text on disk before the test loads it.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  Testing::TempFolder root_{"settings"};
  Testing::LogRecorder log_;
};

TEST_F(SettingsAssetTest, ProjectCopyWinsOverFrameworkCopy) {
  Write("Sample/SampleConfig", R"({"source": "custom"})");
  Write("_Sample_/SampleConfig", R"({"source": "default"})");
  const SampleConfig* config = SettingsAsset<SampleConfig>::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->source, "custom");
}

TEST_F(SettingsAssetTest, FrameworkCopyWhenNoProjectCopy) {
  Write("_Sample_/SampleConfig", R"({"source": "default", "version": {"buildVersion": "2.1.0.3.1"}})");
  const SampleConfig* config = SettingsAsset<SampleConfig>::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->source, "default");
  // Fields the asset leaves out keep their defaults, nested ones too.
  EXPECT_EQ(config->retries, 3);
  EXPECT_EQ(config->version.buildVersion, "2.1.0.3.1");
  EXPECT_EQ(config->version.appVersion, "0.0.1");
}

TEST_F(SettingsAssetTest, NeitherCopyGivesNullAndALaterFileIsFound) {
  // The lookup is made twice because a miss must not be remembered. Absence is also no error, so
  // the log stays empty.
  EXPECT_EQ(SettingsAsset<SampleConfig>::Instance(), nullptr);
  EXPECT_EQ(SettingsAsset<SampleConfig>::Instance(), nullptr);
  EXPECT_TRUE(log_.entries().empty());

  Write("_Sample_/SampleConfig", R"({"retries": 5})");
  const SampleConfig* config = SettingsAsset<SampleConfig>::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->retries, 5);

  // Once found, the settings are held: a project copy added later changes nothing.
  Write("Sample/SampleConfig", R"({"retries": 9})");
  // Pointer equality shows that the same object is returned, not a reloaded one with equal
  // contents.
  EXPECT_EQ(SettingsAsset<SampleConfig>::Instance(), config);
  EXPECT_EQ(config->retries, 5);
}

TEST_F(SettingsAssetTest, MalformedCopyIsReportedAndCountsAsAbsent) {
  struct BadCase {
    const char* name;
    const char* text;
  };
  // Three ways to fail: text that ends too early, a known field of the wrong type, and valid JSON
  // whose root is an array.
  const BadCase cases[] = {
      {"syntax", R"({"source": )"},
      {"wrong type", R"({"retries": "many"})"},
      {"not an object", R"([1, 2])"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing per case lets the count of one error below apply to this case alone.
    log_.Clear();
    Write("Sample/SampleConfig", c.text);
    const std::optional<SampleConfig> loaded = SettingsAsset<SampleConfig>::Load("Sample/SampleConfig");
    EXPECT_FALSE(loaded.has_value());
    ASSERT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log_.Contains("Settings asset \"Sample/SampleConfig\" is malformed"));
  }

  // The project copy still holds the last malformed text. Instance must pass over it and fall back
  // to the framework copy.
  Write("_Sample_/SampleConfig", R"({"source": "default"})");
  const SampleConfig* config = SettingsAsset<SampleConfig>::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->source, "default");
}

TEST(AppConfigTest, ShippedProjectCopyAndBuildSwitches) {
  Engine::Log::SetConsoleEnabled(false);
  const AppConfig* config = AppConfig::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->android.packageName, "com.halvex.vadozu.pyrel");
  EXPECT_TRUE(GameVersion::IsVersionValid(config->version.buildVersion));
  // The app version and version code are stored next to the build version but have to match what
  // is derived from it, so changing one of the three alone fails here.
  EXPECT_EQ(config->version.appVersion, GameVersion::GetAppVersion(config->version.buildVersion));
  EXPECT_EQ(config->version.versionCode, GameVersion::GetVersionCode(config->version.buildVersion));
  static_assert(AppConfig::ENVIRONMENT == Environment::Production);
  EXPECT_EQ(AppConfig::BUILD_MODE, BuildMode::Release);
}

TEST(AppConfigTest, ShippedFrameworkCopyIsReadable) {
  Engine::Log::SetConsoleEnabled(false);
  Testing::LogRecorder log;
  // Naming the default path directly reaches the framework copy, which Instance would not return
  // while a project copy exists.
  const std::optional<AppConfig> config = SettingsAsset<AppConfig>::Load(std::string(AppConfig::DEFAULT));
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->version.buildVersion, "0.0.1.0.0");
  EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace Halvex::Framework::Core
