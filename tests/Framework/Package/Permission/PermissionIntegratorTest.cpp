// Runtime permissions in a build without the runtime-permission plug-in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/Package/Permission/CommonPermission.h"
#include "Framework/Package/Permission/PermissionIntegrator.h"
#include "Framework/Package/Permission/PermissionState.h"
#include "support/LogRecorder.h"

namespace {

using Halvex::Framework::Permission::CommonPermission;
using Halvex::Framework::Permission::PermissionIntegrator;
using Halvex::Framework::Permission::PermissionState;
using P = PermissionState;

// Compared as a whole, so a change to the logged wording must be made here as well.
const std::string kMissingPlugin =
    "QVR => ERROR: Package QVR_SDK_RUNTIMEPERMISSION Not Defined, contact Brimlock maintainer if you need help "
    "setting up your game";

class NoPluginTest : public ::testing::Test {
 protected:
  // Silences the console only; the recorder still has to receive the lines, as the helper below
  // counts them.
  void SetUp() override { Engine::Log::SetConsoleEnabled(false); }

  // The missing-plug-in line was written exactly once since the last call, as information.
  void ExpectOneMissingPluginLine() {
    // Has to be an ASSERT, because the next lines read entry 0. It leaves only this helper, and
    // the calling test goes on.
    ASSERT_EQ(log_.entries().size(), 1u);
    EXPECT_EQ(log_.entries()[0].message, kMissingPlugin);
    EXPECT_EQ(log_.entries()[0].type, Engine::LogType::Log) << "not an error, so the error service ignores it";
    // Starts the count again, so each use covers just the calls made since the one before.
    log_.Clear();
  }

  // Built before the recorder, as members are constructed in the order they are declared, so the
  // counts cover calls made by the tests and not the construction.
  PermissionIntegrator integrator_;
  Testing::LogRecorder log_;
};

TEST_F(NoPluginTest, CommonPermissionsMapToTheirPlatformStrings) {
  EXPECT_EQ(PermissionIntegrator::GetPermissionCode(CommonPermission::WRITE_EXTERNAL_STORAGE),
            "android.permission.WRITE_EXTERNAL_STORAGE");
  EXPECT_EQ(PermissionIntegrator::GetPermissionCode(CommonPermission::READ_EXTERNAL_STORAGE),
            "android.permission.READ_EXTERNAL_STORAGE");
  EXPECT_EQ(PermissionIntegrator::GetPermissionCode(CommonPermission::READ_PHONE_STATE),
            "android.permission.READ_PHONE_STATE");
  // A value without a known code gives an empty string and no exception.
  EXPECT_EQ(PermissionIntegrator::GetPermissionCode(static_cast<CommonPermission>(3)), "");
  EXPECT_EQ(PermissionIntegrator::GetPermissionCode(static_cast<CommonPermission>(-1)), "");
  // The list form keeps positions and duplicates: the unknown value 9 leaves an empty string at
  // index 1, and the repeated permission appears twice.
  EXPECT_EQ(PermissionIntegrator::GetPermissionCode(
                {CommonPermission::READ_PHONE_STATE, static_cast<CommonPermission>(9), CommonPermission::READ_PHONE_STATE}),
            (std::vector<std::string>{"android.permission.READ_PHONE_STATE", "", "android.permission.READ_PHONE_STATE"}));
}

// Order decides, not severity: {GRANTED, DENIED, ERROR} gives DENIED, while {ERROR, DENIED} gives
// ERROR. With nothing to object to, an empty list counts as GRANTED.
TEST_F(NoPluginTest, SummaryIsTheFirstStateThatIsNotGranted) {
  struct Case {
    std::vector<PermissionState> states;
    PermissionState summary;
  };
  const std::vector<Case> cases = {
      {{P::GRANTED, P::DENIED, P::ERROR}, P::DENIED},
      {{P::GRANTED, P::SHOULDASK, P::DENIED}, P::SHOULDASK},
      {{P::ERROR, P::DENIED}, P::ERROR},
      {{P::GRANTED, P::GRANTED}, P::GRANTED},
      {{}, P::GRANTED},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(PermissionIntegrator::GetPermissionSummary(cases[i].states), cases[i].summary) << "case " << i;
  }
  // Gives one ERROR for each name whatever the name is, so an empty list stays empty.
  EXPECT_EQ(PermissionIntegrator::SetErrorStates({"a", "b"}), (std::vector<PermissionState>{P::ERROR, P::ERROR}));
  EXPECT_TRUE(PermissionIntegrator::SetErrorStates({}).empty());
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(NoPluginTest, EveryQueryAnswersErrorAndWritesTheLineOnce) {
  const std::vector<CommonPermission> three = {CommonPermission::WRITE_EXTERNAL_STORAGE,
                                               CommonPermission::READ_EXTERNAL_STORAGE,
                                               CommonPermission::READ_PHONE_STATE};
  // Must not log anything itself, or the first count below would be two.
  const std::vector<std::string> strings = PermissionIntegrator::GetPermissionCode(three);

  EXPECT_EQ(integrator_.GetPermissionState(CommonPermission::READ_PHONE_STATE), P::ERROR);
  ExpectOneMissingPluginLine();
  EXPECT_EQ(integrator_.GetPermissionState(std::string("android.permission.CAMERA")), P::ERROR);
  ExpectOneMissingPluginLine();
  EXPECT_EQ(integrator_.GetPermissionState(three), P::ERROR);
  ExpectOneMissingPluginLine();
  // The spelled-out type selects the string overload, which a bare pair of braces would not do.
  EXPECT_EQ(integrator_.GetPermissionState(std::vector<std::string>{}), P::ERROR) << "not the GRANTED of an empty summary";
  ExpectOneMissingPluginLine();
  // Three permissions still give one line, so it is written for each call and not for each entry.
  EXPECT_EQ(integrator_.GetPermissionStates(three), (std::vector<PermissionState>{P::ERROR, P::ERROR, P::ERROR}));
  ExpectOneMissingPluginLine();
  EXPECT_EQ(integrator_.GetPermissionStates(strings), (std::vector<PermissionState>{P::ERROR, P::ERROR, P::ERROR}));
  ExpectOneMissingPluginLine();
}

TEST_F(NoPluginTest, EveryRequestRunsOnlyTheDenialCallbackAndWritesTheLineOnce) {
  struct Case {
    const char* name;
    // Takes the granted, prompted and denied callbacks in that order. Each row wraps a different
    // overload, so one loop can put them all through the same checks.
    std::function<void(PermissionIntegrator&, PermissionIntegrator::Action, PermissionIntegrator::Action,
                       PermissionIntegrator::Action)>
        request;
  };
  const std::vector<Case> cases = {
      {"one common permission",
       [](auto& i, auto g, auto p, auto d) { i.RequestPermission(CommonPermission::READ_EXTERNAL_STORAGE, g, p, d); }},
      {"one string",
       [](auto& i, auto g, auto p, auto d) { i.RequestPermission(std::string("android.permission.CAMERA"), g, p, d); }},
      {"common permissions",
       [](auto& i, auto g, auto p, auto d) {
         i.RequestPermissions({CommonPermission::READ_PHONE_STATE, CommonPermission::WRITE_EXTERNAL_STORAGE}, g, p, d);
       }},
      {"strings", [](auto& i, auto g, auto p, auto d) { i.RequestPermissions(std::vector<std::string>{}, g, p, d); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Collects the callbacks in the order they run. Comparing the whole list also catches a denial
    // reported twice, and the row with an empty list of strings must still report one.
    std::vector<std::string> ran;
    c.request(
        integrator_, [&] { ran.push_back("granted"); }, [&] { ran.push_back("prompted"); },
        [&] { ran.push_back("denied"); });
    // Checked straight after the call, so the callback has to run before the request returns.
    EXPECT_EQ(ran, std::vector<std::string>{"denied"});
    ExpectOneMissingPluginLine();

    // All three callbacks may be null: the request must skip the missing denial callback and still
    // write its line.
    c.request(integrator_, nullptr, nullptr, nullptr);  // as the debug tab asks
    ExpectOneMissingPluginLine();
  }
  // Unlike the queries and requests, this call is expected to leave the log empty.
  integrator_.OpenSettings();
  EXPECT_TRUE(log_.entries().empty());
}

}  // namespace
