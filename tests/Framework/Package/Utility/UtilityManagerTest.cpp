/*
 * Checks which store page the utility manager opens, and that it opens none without an application
 * id. A test that needs its own id writes an AppConfig into a temporary resource root; the others
 * use the default roots. Opened addresses are read back from Application's record instead of from
 * a browser.
 */
#include "Framework/Package/Utility/UtilityManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Application.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Utility/Config/UtilityConfig.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

namespace Halvex::Framework::Utility {
namespace {

class UtilityManagerTest : public ::testing::Test {
 protected:
  // Reset empties the record of opened addresses, which the tests expect to hold one entry or
  // none.
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::Reset();
  }
  // Runs before the members are destroyed, so the resource roots stop pointing at the temporary
  // folder while it still exists.
  void TearDown() override { Engine::Resources::ResetRoots(); }

  // A resource root whose only settings are the given project AppConfig.
  void UseAppConfig(const std::string& json) {
    std::filesystem::create_directories(root_.File("Core"));
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // roots are switched.
    std::ofstream(root_.File("Core/AppConfig.json")) << json;
    Engine::Resources::SetRoots({root_.Path()});
  }

  Testing::TempFolder root_{"utility"};
  Testing::LogRecorder log_;
};

TEST_F(UtilityManagerTest, VisitAppStoreOpensThisApplicationsStorePage) {
  EXPECT_EQ(&Core::QVR::Utility(), &UtilityManager::Instance());
  Core::QVR::Utility().VisitAppStore();
  ASSERT_EQ(Engine::Application::OpenedURLs().size(), 1u);
  EXPECT_EQ(Engine::Application::OpenedURLs()[0],
            "https://play.google.com/store/apps/details?id=com.halvex.vadozu.pyrel");
}

// Unescaped, "&x=1" would become a second query parameter. Instead & turns into %26, = into %3D
// and the space into %20.
TEST_F(UtilityManagerTest, ApplicationIdIsEscapedIntoTheQuery) {
  UseAppConfig(R"({"android": {"packageName": "com.example.app&x=1 y"}})");
  UtilityManager::Instance().VisitAppStore();
  ASSERT_EQ(Engine::Application::OpenedURLs().size(), 1u);
  EXPECT_EQ(Engine::Application::OpenedURLs()[0],
            "https://play.google.com/store/apps/details?id=com.example.app%26x%3D1%20y");
}

// An empty id logs one error and opens nothing, instead of a page address with no id.
TEST_F(UtilityManagerTest, WithoutAnApplicationIdNothingOpens) {
  UseAppConfig(R"({"android": {"packageName": ""}})");
  UtilityManager::Instance().VisitAppStore();
  EXPECT_TRUE(Engine::Application::OpenedURLs().empty());
  ASSERT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
  EXPECT_TRUE(log_.Contains("application id"));
}

TEST(UtilityConfigTest, ShippedFrameworkCopy) {
  const Config::UtilityConfig* config = Config::UtilityConfig::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->appId, "");
}

}  // namespace
}  // namespace Halvex::Framework::Utility
