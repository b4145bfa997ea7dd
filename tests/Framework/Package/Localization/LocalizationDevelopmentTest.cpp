// The localisation package as a Development build runs it: its log lines and its debug page.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Localization/LocalizationDebug.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "tests/Framework/Package/Localization/LocalizationFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Localization::Language;
using Halvex::Framework::Localization::LocalizationDebug;
using namespace Halvex::Framework::Debug;

// Shares one provider with a pack for each language, plus helpers that pick out the package's log
// lines and debug rows. The provider is only built here, so each test decides whether and when to
// register it relative to Init.
class LocalizationDevelopmentTest : public Testing::LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // Job_Name 0 appears twice, so each time the English texts are added one duplicate is logged,
    // and the first value, Doctor, is kept.
    WritePack("Packs/EN", {{"Job_Name", "0", "Doctor"}, {"Job_Name", "0", "Surgeon"}});
    WritePack("Packs/ID", {{"Job_Name", "0", "Dokter"}});
    provider_ = MakeProvider("Jobs", {{Language::EN, "Packs/EN"}, {Language::ID, "Packs/ID"}});
  }

  std::vector<std::string> LocalizationLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      // rfind with position 0 only tests the start of the message. The prefix is 20 characters
      // long, which is what substr cuts off, so the two must change together.
      if (entry.message.rfind("QVR Localization => ", 0) == 0) lines.push_back(entry.message.substr(20));
    }
    return lines;
  }

  static std::vector<const DebugRegistration*> Rows() { return QVR::Debug().RegistrationsIn(LocalizationDebug::TAB); }

  Provider provider_;
};

TEST_F(LocalizationDevelopmentTest, ChoicesProvidersAndDuplicatesAreLogged) {
  WriteResource("_Localization_/LocalizationConfig", R"({"_autoDetectLanguage":true,"StringType":["Job_Name"]})");
  Engine::DeviceBridge::SetLocale({"id", "ID"});
  auto& service = QVR::Localization();
  service.RegisterProvider(provider_);
  service.RegisterProvider(provider_);
  service.Init();
  service.SetLanguage(Language::EN);
  service.UnregisterProvider(provider_);
  service.UnregisterProvider(provider_);
  // The duplicate is reported twice because the English pack is read twice: on the first
  // registration, before Init, and again when SetLanguage rebuilds the table. Init logs its choice
  // of ID but reads no texts. Two unregistrations give a single unloaded line, since the provider
  // was registered twice and only the last one removes it.
  EXPECT_EQ(LocalizationLines(), (std::vector<std::string>{
                                     "Provider Jobs has been loaded",
                                     "Found Duplicate Localized String Type : Job_Name ID : 0",
                                     "Provider Jobs is already loaded",
                                     "Auto Detect Device Language : ID",
                                     "Found Duplicate Localized String Type : Job_Name ID : 0",
                                     "Language Set to EN",
                                     "Provider Jobs has been unloaded",
                                 }));
}

TEST_F(LocalizationDevelopmentTest, TheDebugPageSwitchesTheLanguageAndLooksTextsUp) {
  // Auto detection is not switched on here, so the id device locale does not decide the starting
  // language and the dropdown begins at 0.
  WriteResource("_Localization_/LocalizationConfig", R"({"_defaultLanguage":0,"StringType":["Job_Name","Job_Tier"]})");
  Engine::DeviceBridge::SetLocale({"id", "ID"});
  auto& service = QVR::Localization();
  service.RegisterProvider(provider_);
  service.Init();
  std::vector<std::string> captions;
  for (const DebugRegistration* row : Rows()) captions.push_back(row->caption);
  // ASSERT guards the fixed indices below: with fewer rows, rows[4] would read past the end, and
  // with another order std::get would throw on the wrong binding type.
  ASSERT_EQ(captions, (std::vector<std::string>{"Current Language", "Device Language Code", "String Type", "String ID",
                                                "String Value"}));
  // Copies: the rows' callbacks may register other pages (the device page), moving the rows.
  const auto rows = Rows();
  const auto language = std::get<DebugDropdownBinding>(rows[0]->binding);
  const auto deviceCode = std::get<DebugInspectorBinding>(rows[1]->binding);
  const auto type = std::get<DebugDropdownBinding>(rows[2]->binding);
  const auto id = std::get<DebugInputBinding>(rows[3]->binding);
  const auto value = std::get<DebugInspectorBinding>(rows[4]->binding);

  EXPECT_EQ(language.options, (std::vector<std::string>{"EN", "ID"}));
  EXPECT_EQ(language.valueGetter(), 0);
  // The dropdown works with option indices, which line up with the Language values: 0 is EN and 1
  // is ID.
  language.valueSetter(1);
  EXPECT_EQ(service.GetLanguage(), Language::ID);
  EXPECT_EQ(language.valueGetter(), 1);
  EXPECT_EQ(deviceCode.valueGetter(), "id");

  EXPECT_EQ(type.options, (std::vector<std::string>{"Job_Name", "Job_Tier"}));
  // The value row combines the chosen type with the typed id. The type starts at index 0,
  // Job_Name, so id 0 gives Dokter from the Indonesian pack. Moving to index 1, Job_Tier, keeps
  // the id but finds no text, so the row is empty.
  id.valueSetter("0");
  EXPECT_EQ(value.valueGetter(), "Dokter");
  type.valueSetter(1);
  EXPECT_EQ(value.valueGetter(), "");
}

TEST_F(LocalizationDevelopmentTest, WithoutStringTypesTheLookUpRowsAreLeftOut) {
  // The settings hold no StringType list, so there is nothing to offer in the type dropdown and
  // only two of the five rows remain.
  WriteResource("_Localization_/LocalizationConfig", R"({"_defaultLanguage":1})");
  QVR::Localization().Init();
  EXPECT_EQ(Rows().size(), 2u);
}

}  // namespace
