// The debug panel in the Release build mode: every registration does nothing.
#include <gtest/gtest.h>

#include "Framework/Integrator/Admob/AdmobIntegrator.h"
#include "Framework/Integrator/Appsflyer/AppsflyerIntegrator.h"
#include "Framework/Integrator/EngineServices/EngineServicesIntegrator.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Debug::DebugInputType;

// Sends each kind of control through the Release manager and checks that nothing results: no
// stored entry, callback, canvas or panel object. Init still sets the initialised flag, which lets
// the second test see that the integrators reached the manager although they left no
// registrations.
class DebugManagerTest : public Testing::EngineFixture {};

// Fails the compile in another build mode, where the expectations of an empty list and a null
// panel would not hold.
static_assert(Halvex::Framework::Core::AppConfig::BUILD_MODE == Halvex::Framework::Core::BuildMode::Release,
              "these tests are for the Release framework");

TEST_F(DebugManagerTest, InReleaseRegistrationsAreIgnoredAndTheirCallbacksNeverRun) {
  auto& debug = QVR::Debug();
  EXPECT_FALSE(debug.IsInitialized());
  debug.Init();
  debug.Init();
  EXPECT_TRUE(debug.IsInitialized());

  // One counter serves all getters, setters and click handlers, so a final zero clears every one
  // of them at once.
  int calls = 0;
  debug.AddButton("Reset Data", "QVR/Package/UserData", [&] { ++calls; });
  debug.AddInspector("Error Count", "QVR/Package/Error", [&] {
    ++calls;
    return std::string("3");
  });
  debug.AddToggle(
      "Enable Auto Detect", "QVR/Package/Error",
      [&] {
        ++calls;
        return true;
      },
      [&](bool) { ++calls; });
  debug.AddSlider(
      "Set BGM Volume", "QVR/Package/Audio",
      [&] {
        ++calls;
        return 0.5f;
      },
      [&](float) { ++calls; }, 0, 1);
  debug.AddDropdown(
      "Permission Type", "QVR/Package/Permission",
      [&] {
        ++calls;
        return 0;
      },
      [&](int) { ++calls; }, {"Camera"});
  debug.AddInput(
      "String ID", "QVR/Package/Localization",
      [&] {
        ++calls;
        return std::string();
      },
      [&](const std::string&) { ++calls; }, DebugInputType::Standard);
  debug.AddImageViewer("Image", "QVR/Package/Asset/Asset Finder", [&] {
    ++calls;
    return static_cast<const Engine::Sprite*>(nullptr);
  });
  // Gives a polling panel frames in which to call the getters, both before and after Enable(true)
  // asks for it.
  StepFrames(2);
  debug.Enable(true);
  StepFrame();

  EXPECT_TRUE(debug.Registrations().empty());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(debug.Panel(), nullptr);
  EXPECT_EQ(Engine::UIDriver::Find("Debug Canvas"), nullptr) << "no canvas exists in a Release build";
  EXPECT_EQ(runtime().FindObjectOfType<Halvex::Framework::Debug::DebugPanel>(true), nullptr);
}

TEST_F(DebugManagerTest, IntegratorDebugStepsRunOnceAndRegisterNothingInRelease) {
  using Halvex::Framework::Integrator::Admob::AdmobIntegrator;
  using Halvex::Framework::Integrator::Appsflyer::AppsflyerIntegrator;
  using Halvex::Framework::Integrator::EngineServices::EngineServicesIntegrator;
  AdmobIntegrator::Instance().Init();
  AppsflyerIntegrator::Instance().Init();
  EngineServicesIntegrator::Instance().Init();
  // The test never calls the manager's Init itself, so the flag can only have been set from within
  // the integrators' Init.
  EXPECT_TRUE(QVR::Debug().IsInitialized()) << "each debug page makes sure the panel is initialised";
  EXPECT_TRUE(QVR::Debug().Registrations().empty());
}

}  // namespace
