/*
 * Checks that the attribution SDK starts once with the key and app id found in the settings, and
 * stays off when there are none. Each test fills, or leaves empty, a temporary folder that serves
 * as the only resource root, then calls Init and reads what the SDK recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Storage/Resources.h"
#include "Framework/Integrator/Appsflyer/AppsflyerIntegrator.h"
#include "Sdk/Attribution/AppsFlyer.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using Halvex::Framework::Integrator::Appsflyer::AppsflyerIntegrator;
using Sdk::Attribution::AppsFlyer;

class AppsflyerIntegratorTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    AppsFlyer::Reset();
    Engine::Resources::SetRoots({settings_.Path()});
  }

  // The path may contain folders, so they are created first. The temporary stream closes at the
  // end of its statement, so the file is complete before Init can read it.
  void WriteSettings(const std::string& path, const std::string& json) {
    const std::filesystem::path file = settings_.File(path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  Testing::TempFolder settings_{"appsflyer-settings"};
};

TEST_F(AppsflyerIntegratorTest, StartsOnceWithTheAndroidKeyOfThisBuildsEnvironment) {
  // All four keys differ, so picking the wrong platform or environment would show up in DevKey.
  // The app id comes from the separate Core/AppConfig file.
  WriteSettings("_Appsflyer_/AppsflyerConfig", R"({
      "android": {"sandbox": {"devKey": "sandbox-key"}, "production": {"devKey": "production-key"}},
      "ios": {"sandbox": {"devKey": "ios-sandbox"}, "production": {"devKey": "ios-production"}}})");
  WriteSettings("Core/AppConfig", R"({"android": {"packageName": "com.halvex.pyrel"}})");
  AppsflyerIntegrator::Instance().Init();
  AppsflyerIntegrator::Instance().Init();
  EXPECT_EQ(AppsFlyer::InitCount(), 1);
  EXPECT_EQ(AppsFlyer::StartCount(), 1);
  EXPECT_EQ(AppsFlyer::DevKey(), "production-key");
  EXPECT_EQ(AppsFlyer::AppId(), "com.halvex.pyrel");
}

TEST_F(AppsflyerIntegratorTest, WithoutSettingsNothingStartsAndTheLogSaysWhy) {
  AppsflyerIntegrator::Instance().Init();
  EXPECT_EQ(AppsFlyer::InitCount(), 0);
  EXPECT_FALSE(AppsFlyer::IsStarted());
  EXPECT_TRUE(log_.Contains("Appsflyer settings not found"));
  EXPECT_TRUE(AppsflyerIntegrator::Instance().IsInitialized()) << "a later Init does not try again";
}

}  // namespace
