// The locator and the framework logs as the Release build (the default framework target) has them.
#include "Framework/Package/Core/QVR.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/UI/UILegacyManager.h"
#include "Framework/Package/UI/UIManager.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "support/LogRecorder.h"

namespace Halvex::Framework::Core {
namespace {

// A manager that counts what runs, to show that creation is only construction.
struct ProbeManager : BaseManager<ProbeManager> {
  // The counters are static and nothing sets them back, so the exact count expected below holds as
  // long as the manager is built once in the whole process.
  inline static int constructed = 0;
  inline static int initialised = 0;
  ProbeManager() { ++constructed; }
  void Init() { ++initialised; }
};

class QVRTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
  Testing::LogRecorder log_;
};

TEST_F(QVRTest, LocatorReturnsTheSameManagerEveryTime) {
  EXPECT_EQ(&QVR::Time(), &QVR::Time());
  // The locator must hand out the manager's own singleton; a second instance would split the state
  // between callers of the two routes.
  EXPECT_EQ(&QVR::Time(), &Time::TimeManager::Instance());
  EXPECT_EQ(&QVR::UserData(), &UserData::UserDataManager::Instance());
  // The two interface packages are distinct managers.
  EXPECT_NE(static_cast<void*>(&QVR::UI()), static_cast<void*>(&QVR::UILegacy()));
}

TEST_F(QVRTest, CreatingAManagerRunsOnlyItsConstructor) {
  ProbeManager& first = ProbeManager::Instance();
  ProbeManager& second = ProbeManager::Instance();
  EXPECT_EQ(&first, &second);
  // Two Instance calls give one construction, and Init stays at zero because running it is left to
  // the caller.
  EXPECT_EQ(ProbeManager::constructed, 1);
  EXPECT_EQ(ProbeManager::initialised, 0);
}

TEST_F(QVRTest, ReleaseBuildWritesNoFrameworkLog) {
  // Asserted rather than expected: in another build mode the calls below would write entries and
  // the rest of the test would mean nothing.
  ASSERT_EQ(AppConfig::BUILD_MODE, BuildMode::Release);
  // Init is called after the recorder exists, so anything it logged would also break the empty-log
  // check at the end.
  QVR::Init();
  QVR::Log("plain");
  QVR::LogWarning("plain");
  QVR::LogError("plain");
  QVR::LogFormat("plain {0}", 1);
  QVR::LogWarningFormat("plain {0}", 1);
  QVR::LogErrorFormat("plain {0}", 1);
  QVR::Log(PackageType::Time, "package");
  QVR::LogWarning(PackageType::Time, "package");
  QVR::LogError(PackageType::Time, "package");
  QVR::LogFormat(PackageType::Time, "synced at {0}", 1767225600000LL);
  QVR::LogWarningFormat(PackageType::Time, "synced at {0}", "now");
  QVR::LogErrorFormat(PackageType::Time, "synced at {0}", "now");
  // The same three severities again through a manager's forwarding methods, which must stay as
  // silent as the direct calls.
  ProbeManager::Log(PackageType::Time, "manager");
  ProbeManager::LogWarning(PackageType::Time, "manager");
  ProbeManager::LogError(PackageType::Time, "manager");
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(QVRTest, ReleaseBuildStillComposesFormatArguments) {
  // A broken format is the caller's fault in every build mode, not only where logs show.
  EXPECT_THROW(QVR::LogFormat(PackageType::Time, "missing {1}", "only one"), std::invalid_argument);
  // The item is opened but not closed. It throws although a Release build would write nothing, so
  // formatting runs before the message is dropped. In the case above, index 1 is out of range
  // because a single argument has index 0.
  EXPECT_THROW(QVR::LogErrorFormat("unclosed {0", 1), std::invalid_argument);
}

TEST_F(QVRTest, EnableLoggerWritesTheSameWarningEitherWay) {
  QVR::EnableLogger(true);
  QVR::EnableLogger(false);
  const auto warnings = log_.OfType(Engine::LogType::Warning);
  // The total and the number of warnings are both 2, so neither call wrote an entry of another
  // severity.
  ASSERT_EQ(log_.entries().size(), 2u);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].message, warnings[1].message);
  EXPECT_EQ(warnings[0].message,
            "Can't enable or disable Brimlock Log, because this feature didn't work on Release mode.\n Brimlock Log "
            "is automatically disabled in Release mode. Your build mode is <color=green>RELEASE.</color>");
}

}  // namespace
}  // namespace Halvex::Framework::Core
