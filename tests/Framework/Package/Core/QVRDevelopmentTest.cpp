// The framework logs as a Development build writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "support/LogRecorder.h"

namespace Halvex::Framework::Core {
namespace {

class QVRDevelopmentTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
  // A new fixture object is built for each test, so the recorder starts without the entries of the
  // test before.
  Testing::LogRecorder log_;
};

struct Expected {
  std::string message;
  Engine::LogType type;
};

// Compares messages and severities in the order they were written. The size is asserted first
// because the loop indexes the log by the expected list; on a mismatch the assertion leaves this
// helper, but the calling test carries on.
void ExpectEntries(const Testing::LogRecorder& log, const std::vector<Expected>& expected) {
  ASSERT_EQ(log.entries().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log.entries()[i].message, expected[i].message);
    EXPECT_EQ(log.entries()[i].type, expected[i].type);
  }
}

TEST_F(QVRDevelopmentTest, BuildModeIsDevelopment) {
  // The other tests here expect log output, so they depend on the framework being compiled in this
  // mode.
  EXPECT_EQ(AppConfig::BUILD_MODE, BuildMode::Development);
}

TEST_F(QVRDevelopmentTest, PackageFormsWriteTheTaggedLineAtTheirSeverity) {
  QVR::Log(PackageType::Time, "sync started");
  QVR::LogWarning(PackageType::Time, "sync slow");
  QVR::LogError(PackageType::Time, "sync failed");
  // The wide integer must appear digit for digit, with no grouping or exponent. The suffix keeps
  // it a 64-bit value where int is narrower.
  QVR::LogFormat(PackageType::Time, "now {0}", 1767225600000LL);
  QVR::LogWarningFormat(PackageType::Time, "{0} of {1}", 2, 3);
  QVR::LogErrorFormat(PackageType::Prefab, "missing {0}", "Prefabs/UI/Main Canvas");
  ExpectEntries(log_, {
                          {"QVR Time => sync started", Engine::LogType::Log},
                          {"QVR Time => sync slow", Engine::LogType::Warning},
                          {"QVR Time => sync failed", Engine::LogType::Error},
                          {"QVR Time => now 1767225600000", Engine::LogType::Log},
                          {"QVR Time => 2 of 3", Engine::LogType::Warning},
                          {"QVR Prefab => missing Prefabs/UI/Main Canvas", Engine::LogType::Error},
                      });
}

TEST_F(QVRDevelopmentTest, PlainFormsWriteTheMessageAsItIs) {
  QVR::Log("hello");
  // Items are chosen by index, not by position: {1} takes "b" and {0} takes "a", which gives
  // "b-a".
  QVR::LogWarningFormat("{1}-{0}", "a", "b");
  // LogError without Format does no brace handling, so a message that happens to contain {0} is
  // written unchanged and cannot fail as a bad format.
  QVR::LogError("braces {0} stay when not formatted");
  ExpectEntries(log_, {
                          {"hello", Engine::LogType::Log},
                          {"b-a", Engine::LogType::Warning},
                          {"braces {0} stay when not formatted", Engine::LogType::Error},
                      });
}

TEST_F(QVRDevelopmentTest, ManagersForwardToThePackageForms) {
  // These are static calls made without an Init, and the tag comes from the package argument, not
  // from the manager they are called on.
  Time::TimeManager::Log(PackageType::Time, "a");
  Time::TimeManager::LogWarning(PackageType::Time, "b");
  Time::TimeManager::LogError(PackageType::Time, "c");
  ExpectEntries(log_, {
                          {"QVR Time => a", Engine::LogType::Log},
                          {"QVR Time => b", Engine::LogType::Warning},
                          {"QVR Time => c", Engine::LogType::Error},
                      });
}

TEST_F(QVRDevelopmentTest, EnableLoggerNamesThisBuildMode) {
  QVR::EnableLogger(true);
  // Asking to enable the logger still writes exactly one entry, and at Warning severity. The size
  // is asserted before the entry is indexed.
  ASSERT_EQ(log_.entries().size(), 1u);
  EXPECT_EQ(log_.entries()[0].type, Engine::LogType::Warning);
  EXPECT_TRUE(log_.Contains("Your build mode is <color=green>DEVELOPMENT.</color>"));
}

}  // namespace
}  // namespace Halvex::Framework::Core
