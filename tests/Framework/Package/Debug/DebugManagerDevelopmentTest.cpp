// The debug panel in the Development build mode: registrations are kept, in order, with their callbacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Storage/Resources.h"
#include "Framework/Integrator/Admob/AdmobIntegrator.h"
#include "Framework/Integrator/Appsflyer/AppsflyerIntegrator.h"
#include "Framework/Integrator/EngineServices/EngineServicesIntegrator.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using Halvex::Framework::Core::QVR;
using namespace Halvex::Framework::Debug;

// Checks the registration list that a Development build keeps, reading it straight from the
// manager and never through the drawn panel. One test registers a control of several kinds and
// works the stored callbacks by hand. The other writes settings files, lets the integrators
// register their tabs and calls the stored getters. For the settings, the fixture makes its own
// temporary folder the resource root before a test body starts, so WriteSettings decides what the
// integrators find.
class DebugManagerDevelopmentTest : public Testing::EngineFixture {
 protected:
  // Members are built before this body runs, so settings_ already has a path to hand over.
  DebugManagerDevelopmentTest() { Engine::Resources::SetRoots({settings_.Path()}); }

  // Takes a resource path without its extension: "_Admob_/AdmobConfig" becomes
  // _Admob_/AdmobConfig.json under the temporary folder. Writing the same path again replaces the
  // content.
  void WriteSettings(const std::string& path, const std::string& json) {
    const std::filesystem::path file = settings_.File(path + ".json");
    // An output stream does not create folders, so the parent must exist before the file is
    // opened.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a getter reads it.
    std::ofstream(file) << json;
  }

  static std::vector<std::string> Captions(const std::string& tab) {
    std::vector<std::string> captions;
    for (const DebugRegistration* registration : QVR::Debug().RegistrationsIn(tab)) {
      captions.push_back(registration->caption);
    }
    return captions;
  }

  // Runs the getter of the first control with this caption, so each call yields a fresh value. A
  // matching control that is not an inspector makes std::get throw.
  static std::string Inspect(const std::string& tab, const std::string& caption) {
    for (const DebugRegistration* registration : QVR::Debug().RegistrationsIn(tab)) {
      if (registration->caption == caption) return std::get<DebugInspectorBinding>(registration->binding).valueGetter();
    }
    // ADD_FAILURE is used because the fatal assertions need a void function; the empty string only
    // lets the caller go on.
    ADD_FAILURE() << "no inspector " << caption << " in " << tab;
    return {};
  }

  Testing::TempFolder settings_{"debug-settings"};
};

TEST_F(DebugManagerDevelopmentTest, KeepsEveryControlInOrderWithItsBindings) {
  auto& debug = QVR::Debug();
  debug.Init();
  // Init registered the panel's own tabs; these six follow them.
  const std::size_t defaults = debug.Registrations().size();
  // The callbacks below capture these locals by reference, so they may run only while this body is
  // active.
  int clicks = 0;
  bool flag = false;
  float volume = 0.0f;
  int choice = -1;
  std::string text;
  debug.AddButton("Reset Data", "QVR/Package/UserData", [&] { ++clicks; });
  debug.AddToggle(
      "Enable Auto Detect", "QVR/Package/Error", [&] { return flag; }, [&](bool v) { flag = v; });
  debug.AddSlider(
      "Set BGM Volume", "QVR/Package/Audio", [&] { return volume; }, [&](float v) { volume = v; }, 0, 1);
  // Gives both a fixed list and an options getter, to show which of the two is kept.
  debug.AddDropdown(
      "Permission Type", "QVR/Package/Permission", [&] { return choice; }, [&](int v) { choice = v; },
      {"Camera", "Storage"}, [] { return std::vector<std::string>{"never used"}; });
  // Null value callbacks are accepted here; this entry is used only for its options getter.
  debug.AddDropdown("Current Language", "QVR/Package/Localization", nullptr, nullptr, {}, [] {
    return std::vector<std::string>{"EN", "ID"};
  });
  debug.AddInput(
      "String ID", "QVR/Package/Localization", [&] { return text; }, [&](const std::string& v) { text = v; },
      DebugInputType::IntegerNumber);

  const auto& registrations = debug.Registrations();
  // Fatal on a wrong count, since the indexing below would otherwise run past the end.
  ASSERT_EQ(registrations.size(), defaults + 6u);
  // Counts from the first control added here: with 20 default entries, all(3) is entry 23, the
  // "Permission Type" dropdown.
  const auto all = [&](std::size_t k) -> const DebugRegistration& { return registrations[defaults + k]; };
  std::get<DebugButtonBinding>(all(0).binding).onClick();
  std::get<DebugToggleBinding>(all(1).binding).valueSetter(true);
  const auto& slider = std::get<DebugSliderBinding>(all(2).binding);
  slider.valueSetter(0.25f);
  const auto& fixed = std::get<DebugDropdownBinding>(all(3).binding);
  fixed.valueSetter(1);
  const auto& listed = std::get<DebugDropdownBinding>(all(4).binding);
  const auto& input = std::get<DebugInputBinding>(all(5).binding);
  input.valueSetter("42");

  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(std::get<DebugToggleBinding>(all(1).binding).valueGetter());
  EXPECT_EQ(slider.valueGetter(), 0.25f);
  EXPECT_EQ(slider.maxValue, 1.0f);
  EXPECT_EQ(fixed.options, (std::vector<std::string>{"Camera", "Storage"}));
  EXPECT_FALSE(fixed.optionsGetter) << "fixed options win over a getter";
  EXPECT_EQ(fixed.valueGetter(), 1);
  EXPECT_EQ(listed.optionsGetter(), (std::vector<std::string>{"EN", "ID"}));
  EXPECT_EQ(input.valueGetter(), "42");
  EXPECT_EQ(input.inputType, DebugInputType::IntegerNumber);
  EXPECT_EQ(Captions("QVR/Package/Localization"), (std::vector<std::string>{"Current Language", "String ID"}));
}

// Only Admob is initialised twice, so its caption list would show each name doubled if Init
// registered again.
TEST_F(DebugManagerDevelopmentTest, IntegratorTabsReadTheirSettingsLiveAndNeverShowTheKey) {
  WriteSettings("_Admob_/AdmobConfig", R"({"android": {"production": {"appName": "Pyrel", "appID": "app-1",
      "videoRewardedID": "video-1"}, "sandbox": {"appName": "Pyrel Sandbox"}}})");
  WriteSettings("_Appsflyer_/AppsflyerConfig",
                R"({"android": {"production": {"appName": "Pyrel", "devKey": "s3cr3t"}}})");
  Halvex::Framework::Integrator::Admob::AdmobIntegrator::Instance().Init();
  Halvex::Framework::Integrator::Admob::AdmobIntegrator::Instance().Init();
  Halvex::Framework::Integrator::Appsflyer::AppsflyerIntegrator::Instance().Init();
  Halvex::Framework::Integrator::EngineServices::EngineServicesIntegrator::Instance().Init();

  // Banner ID and Interstitial ID are listed although the JSON lacks them, so the rows do not
  // depend on which values are set.
  EXPECT_EQ(Captions("QVR/Thirdparty/Admob"),
            (std::vector<std::string>{"App Name", "App ID", "Banner ID", "Interstitial ID", "Video Rewarded ID"}))
      << "registered once";
  EXPECT_EQ(Inspect("QVR/Thirdparty/Admob", "App Name"), "Pyrel") << "the production block in this build";
  EXPECT_EQ(Inspect("QVR/Thirdparty/Admob", "Video Rewarded ID"), "video-1");
  EXPECT_EQ(Captions("QVR/Thirdparty/Appsflyer"), (std::vector<std::string>{"App Name", "Dev Key"}));
  // The row tells that a key is present without giving its text.
  EXPECT_EQ(Inspect("QVR/Thirdparty/Appsflyer", "Dev Key"), "True");
  EXPECT_EQ(Captions("QVR/Thirdparty/Engine Services"),
            (std::vector<std::string>{"Company Name", "Project Name", "Project ID"}));

  // Both files now exist, and the one in the folder without underscores wins. No Init follows, so
  // the getter stored earlier must look the settings up again.
  WriteSettings("Admob/AdmobConfig", R"({"android": {"production": {"appName": "Project copy"}}})");
  EXPECT_EQ(Inspect("QVR/Thirdparty/Admob", "App Name"), "Project copy") << "read anew each time";
}

}  // namespace
