// The two shared integrators' debug tabs, as a Development build registers them.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Framework/Integrator/Facebook/FacebookIntegrator.h"
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Debug::DebugInspectorBinding;
using Halvex::Framework::Integrator::Facebook::FacebookIntegrator;
using Halvex::Framework::Integrator::Firebase::FirebaseIntegrator;

class IntegratorDebugTest : public Testing::OnlineFixture {
 protected:
  /// Caption and current text of every row of `tab`, in registration order.
  static std::vector<std::pair<std::string, std::string>> Rows(const std::string& tab) {
    // Each value getter runs during this call, so the result is a snapshot; call again after a
    // state change. std::get throws if a row in the tab has another kind of binding, so the helper
    // suits tabs made up of inspector rows alone.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto* registration : QVR::Debug().RegistrationsIn(tab)) {
      const auto& inspector = std::get<DebugInspectorBinding>(registration->binding);
      rows.emplace_back(registration->caption, inspector.valueGetter());
    }
    return rows;
  }
};

TEST_F(IntegratorDebugTest, TheTabsShowThisBuildsSettingsAndTheLiveState) {
  // Both environments are filled in with different values, so the rows below prove that this build
  // reads the production block: "pyrel", not "sand". The files are written before Init so that
  // they are in place whenever the settings are first read.
  WriteSettings("Firebase/FirebaseConfig",
                R"({"android":{"sandbox":{"projectName":"sand","projectID":"s-1"},)"
                R"("production":{"projectName":"pyrel","projectID":"pyrel-42"}}})");
  WriteSettings("Facebook/FacebookConfig", R"({"android":{"production":{"appName":"Pyrel","appId":"777"}}})");
  FirebaseIntegrator::Instance().Init();
  FacebookIntegrator::Instance().Init();
  using Rows_ = std::vector<std::pair<std::string, std::string>>;
  // No frame has passed since the two Init calls. Firebase is therefore initialised but not ready
  // and its instance ID is still empty, while Facebook, with no latency scripted, is ready at
  // once.
  EXPECT_EQ(Rows("QVR/Thirdparty/Firebase"), (Rows_{{"Project Name", "pyrel"},
                                                    {"Project ID", "pyrel-42"},
                                                    {"Is Initialized", "True"},
                                                    {"Is Ready", "False"},
                                                    {"Instance ID", ""}}));
  EXPECT_EQ(Rows("QVR/Thirdparty/Facebook"),
            (Rows_{{"App Name", "Pyrel"}, {"App ID", "777"}, {"Is Initialized", "True"}, {"Is Ready", "True"}}));

  ASSERT_TRUE(StepUntil([] { return FirebaseIntegrator::Instance().IsReady(); }));
  const Rows_ ready = Rows("QVR/Thirdparty/Firebase");
  // The indices follow the registration order checked above: 3 is "Is Ready" and 4 is "Instance
  // ID". A row added before them shifts both.
  EXPECT_EQ(ready[3].second, "True");
  EXPECT_EQ(ready[4].second.size(), 22u) << "the installation id arrives with the open gate";
}

}  // namespace
