/*
 * Checks the exact error lines for a missing integrator or dependency, and that they are written
 * in release mode too. Each row runs one logger call under a recorder of its own and compares type
 * and text.
 */
#include "Framework/Package/Core/GeneralLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/Package/Core/AppConfig.h"
#include "support/LogRecorder.h"

namespace Halvex::Framework::Core {
namespace {

TEST(GeneralLoggerTest, WritesItsErrorLinesEvenInRelease) {
  // Stops the test at once in another build mode, where passing would say nothing about release.
  ASSERT_EQ(AppConfig::BUILD_MODE, BuildMode::Release);
  Engine::Log::SetConsoleEnabled(false);
  struct Case {
    std::function<void()> log;
    std::string expected;
  };
  // LogMissingDependency picks its wording by argument types: two vendors warn of a crash, two
  // packages of features that may fail, and a package with a vendor names a "Plugin" without which
  // it cannot work at all.
  const std::vector<Case> cases = {
      {[] { GeneralLogger::LogIntegratorNotFound(ThirdpartyVendor::GooglePlayGames); },
       "Integrator Not Found. You are using GooglePlayGames without including its Integrator. Please include "
       "Integrator to Initialize SDK correctly"},
      {[] { GeneralLogger::LogMissingDependency(ThirdpartyVendor::AdmobMediation, ThirdpartyVendor::Admob); },
       "Missing Dependency : AdmobMediation Integrator require Admob to work correctly. Otherwise it might cause "
       "crash"},
      {[] { GeneralLogger::LogMissingDependency(PackageType::CloudSave, PackageType::Storage); },
       "Missing Dependency : CloudSave Package require Storage to work correctly. Otherwise some feature cannot "
       "work correctly, or it might not work at all"},
      {[] { GeneralLogger::LogMissingDependency(PackageType::Share, ThirdpartyVendor::NativeShare); },
       "Missing Dependency : Share Package require NativeShare Plugin to work correctly. Otherwise it cannot work "
       "at all"},
      {[] { GeneralLogger::LogIntegratorNotFound(ThirdpartyVendor::EngineServices); },
       "Integrator Not Found. You are using EngineServices without including its Integrator. Please include "
       "Integrator to Initialize SDK correctly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Created per row, so the expected count of one excludes lines from earlier rows.
    Testing::LogRecorder log;
    c.log();
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].type, Engine::LogType::Error);
    EXPECT_EQ(log.entries()[0].message, c.expected);
  }
}

}  // namespace
}  // namespace Halvex::Framework::Core
