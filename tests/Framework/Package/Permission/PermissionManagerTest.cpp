// Runtime permissions as this desktop build answers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Permission/DesktopPermissions.h"
#include "Framework/Package/Permission/PermissionManager.h"
#include "support/LogRecorder.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Permission::CommonPermission;
using Halvex::Framework::Permission::DesktopPermissions;
using Halvex::Framework::Permission::PermissionManager;
using Halvex::Framework::Permission::PermissionState;
using P = PermissionState;

const std::string kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
const std::string kRead = "android.permission.READ_EXTERNAL_STORAGE";
const std::string kPhone = "android.permission.READ_PHONE_STATE";

class PermissionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // DesktopPermissions is reached through static calls, so what one test sets would still be
    // there for the next. Resetting here and again in TearDown starts a test with granted
    // permissions, no requests and a settings count of 0.
    DesktopPermissions::Reset();
  }
  void TearDown() override {
    // The message reads front() although the list may be empty. GoogleTest evaluates the streamed
    // part only when the expectation fails, and then there is an entry to show. A new test that
    // provokes any log line fails here.
    EXPECT_TRUE(log_.entries().empty()) << "the desktop answers without the missing-plug-in line: "
                                        << log_.entries().front().message;
    DesktopPermissions::Reset();
  }
  Testing::LogRecorder log_;
};

TEST_F(PermissionManagerTest, EveryPermissionIsGrantedOnTheDesktopEvenBeforeInit) {
  PermissionManager& permission = QVR::Permission();
  // Checked before Init, so the states read in the loop come from a manager that has not been
  // initialised.
  EXPECT_FALSE(permission.IsInitialized());
  for (const CommonPermission p : {CommonPermission::WRITE_EXTERNAL_STORAGE, CommonPermission::READ_EXTERNAL_STORAGE,
                                   CommonPermission::READ_PHONE_STATE}) {
    EXPECT_EQ(permission.GetPermissionState(p), P::GRANTED);
  }
  permission.Init();
  // The second Init must leave the manager initialised and stay silent, because TearDown rejects
  // any log entry.
  permission.Init();
  EXPECT_TRUE(permission.IsInitialized());
  EXPECT_EQ(permission.GetPermissionState(std::string("android.permission.CAMERA")), P::GRANTED);
  EXPECT_EQ(permission.GetPermissionState(static_cast<CommonPermission>(7)), P::ERROR) << "names no permission";
}

TEST_F(PermissionManagerTest, StatesAreReadPerPermissionAndSummarisedInOrder) {
  // States are set by Android permission name and read back below by enum value, which also pins
  // how the enum maps to the names.
  DesktopPermissions::SetState(kRead, P::DENIED);
  DesktopPermissions::SetState(kPhone, P::SHOULDASK);
  PermissionManager& permission = QVR::Permission();
  const std::vector<CommonPermission> all = {CommonPermission::WRITE_EXTERNAL_STORAGE,
                                             CommonPermission::READ_EXTERNAL_STORAGE,
                                             CommonPermission::READ_PHONE_STATE};
  EXPECT_EQ(permission.GetPermissionStates(all), (std::vector<PermissionState>{P::GRANTED, P::DENIED, P::SHOULDASK}));
  EXPECT_EQ(permission.GetPermissionStates(std::vector<std::string>{kPhone, kWrite}),
            (std::vector<PermissionState>{P::SHOULDASK, P::GRANTED}));
  // The summary is the first state in list order that is not GRANTED, not the worst one. Here
  // write is granted and read is denied, so DENIED wins; in the next call phone comes before read,
  // so SHOULDASK wins.
  EXPECT_EQ(permission.GetPermissionState(all), P::DENIED);
  EXPECT_EQ(permission.GetPermissionState(std::vector<std::string>{kWrite, kPhone, kRead}), P::SHOULDASK);
  // With nothing to ask for, the summary is GRANTED.
  EXPECT_EQ(permission.GetPermissionState(std::vector<std::string>{}), P::GRANTED);
}

TEST_F(PermissionManagerTest, ARequestRunsTheOneCallbackItsAnswerPicks) {
  struct Case {
    const char* name;
    PermissionState phoneState;
    const char* callback;
  };
  // ERROR has no callback of its own and shares the denied one.
  const std::vector<Case> cases = {
      {"granted", P::GRANTED, "granted"},
      {"should ask", P::SHOULDASK, "prompted"},
      {"denied", P::DENIED, "denied"},
      {"error", P::ERROR, "denied"},
  };
  PermissionManager& permission = QVR::Permission();
  permission.Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected request list below is the same in each case, so requests recorded by the
    // previous case have to be dropped first.
    DesktopPermissions::Reset();
    DesktopPermissions::SetState(kPhone, c.phoneState);
    std::vector<std::string> ran;
    const auto granted = [&] { ran.push_back("granted"); };
    const auto prompted = [&] { ran.push_back("prompted"); };
    const auto denied = [&] { ran.push_back("denied"); };

    permission.RequestPermission(CommonPermission::READ_PHONE_STATE, granted, prompted, denied);
    permission.RequestPermission(kPhone, granted, prompted, denied);
    // Write and read stay granted, so the phone state decides both list requests whether it stands
    // second, as here, or first, as in the next one.
    permission.RequestPermissions({CommonPermission::WRITE_EXTERNAL_STORAGE, CommonPermission::READ_PHONE_STATE},
                                  granted, prompted, denied);
    permission.RequestPermissions(std::vector<std::string>{kPhone, kRead}, granted, prompted, denied);
    // No frame is stepped before this check, so the callbacks have to run inside the request
    // calls, one for each of the four.
    EXPECT_EQ(ran, std::vector<std::string>(4, c.callback));
    // Lists are recorded one permission at a time in the order given: 1 + 1 + 2 + 2 makes six
    // entries.
    EXPECT_EQ(DesktopPermissions::Requests(), (std::vector<std::string>{kPhone, kPhone, kWrite, kPhone, kPhone, kRead}));
  }
}

TEST_F(PermissionManagerTest, MissingCallbacksAreSkippedAndSettingsOpenOnTheDesktop) {
  PermissionManager& permission = QVR::Permission();
  DesktopPermissions::SetState(kRead, P::DENIED);
  permission.RequestPermission(CommonPermission::WRITE_EXTERNAL_STORAGE, nullptr, nullptr, nullptr);
  // Write takes the granted path and read the denied path, so a null callback is tried on both;
  // the requests are still recorded.
  permission.RequestPermission(CommonPermission::READ_EXTERNAL_STORAGE, nullptr, nullptr, nullptr);
  EXPECT_EQ(DesktopPermissions::Requests(), (std::vector<std::string>{kWrite, kRead}));
  EXPECT_EQ(DesktopPermissions::SettingsOpenCount(), 0);
  permission.OpenSetting();
  EXPECT_EQ(DesktopPermissions::SettingsOpenCount(), 1);
}

}  // namespace
