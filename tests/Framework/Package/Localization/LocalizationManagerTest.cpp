/*
 * Exercises the service that keeps localised texts in a table looked up by type and id.
 * Registering a provider adds its texts, Init chooses the language and saves it, and SetLanguage
 * or RepopulateString rebuilds the table from the providers still listed. Init leaves the table
 * alone, so the order of registering, Init and switching decides which texts are seen. Some tests
 * use the shared instance from QVR::Localization(), others build their own managers to act as
 * fresh starts, linked only by what PlayerPrefs holds.
 */
#include "Framework/Package/Localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Localization/LocalizationSetting.h"
#include "tests/Framework/Package/Localization/LocalizationFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Localization::Language;
using Halvex::Framework::Localization::LocalizationManager;

// The choice is stored under this key as JSON, for example {"currentLanguage":1} for Language::ID.
// It has to equal the key the service writes to, or the checks below would look in the wrong
// place.
constexpr const char* kSettingKey = "_Localization_Setting_";

class LocalizationManagerTest : public Testing::LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // The farewell exists only in English, so looking it up after a switch to Indonesian shows
    // whether the old texts were really dropped.
    WritePack("Packs/EN", {{"Greeting", "hello", "Hello"}, {"Greeting", "bye", "Goodbye"}});
    WritePack("Packs/ID", {{"Greeting", "hello", "Halo"}});
    game_ = MakeProvider("Game", {{Language::EN, "Packs/EN"}, {Language::ID, "Packs/ID"}});
  }

  // The language is written as its number: WriteConfig(false, Language::ID) stores
  // {"_autoDetectLanguage":false,"_defaultLanguage":1}.
  void WriteConfig(bool autoDetect, Language defaultLanguage) {
    WriteResource("_Localization_/LocalizationConfig",
                  std::string(R"({"_autoDetectLanguage":)") + (autoDetect ? "true" : "false") +
                      R"(,"_defaultLanguage":)" + std::to_string(static_cast<int>(defaultLanguage)) + "}");
  }

  Provider game_;
};

TEST_F(LocalizationManagerTest, BeforeInitTheLanguageIsEnglishAndASwitchRebuildsInEnglishWithoutSaving) {
  LocalizationManager& service = QVR::Localization();
  service.RegisterProvider(game_);
  EXPECT_FALSE(service.IsInitialized());
  EXPECT_EQ(service.GetLanguage(), Language::EN);
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hello");

  std::vector<Language> announced;
  const Engine::Subscription subscription =
      service.OnLanguageChanged().Add([&announced](Language language) { announced.push_back(language); });
  // The event carries the requested language, ID, while GetLanguage still answers EN and the table
  // is still English. Before Init a listener's argument and the service's own state can therefore
  // differ.
  service.SetLanguage(Language::ID);
  EXPECT_EQ(announced, std::vector<Language>{Language::ID});
  EXPECT_EQ(service.GetLanguage(), Language::EN);
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hello");
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kSettingKey));
}

TEST_F(LocalizationManagerTest, InitTakesTheDefaultLanguageWithoutRebuildingAndASwitchPersistsAcrossARestart) {
  WriteConfig(false, Language::ID);
  LocalizationManager& service = QVR::Localization();
  service.RegisterProvider(game_);
  service.Init();
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_EQ(service.GetLanguage(), Language::ID);
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hello") << "texts registered before Init stay";
  // Init stores its choice at once, without a SetLanguage call.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kSettingKey), R"({"currentLanguage":1})");

  service.SetLanguage(Language::EN);
  // The rebuild starts from an empty table and reads only the Indonesian pack, so the greeting
  // turns into Halo and the farewell becomes empty instead of keeping Goodbye.
  service.SetLanguage(Language::ID);
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Halo");
  EXPECT_EQ(service.GetLocalizedString("Greeting", "bye"), "") << "the Indonesian pack has no farewell";
  service.SetLanguage(Language::EN);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kSettingKey), R"({"currentLanguage":0})");

  // A restart: the store is opened again and a new service chooses from what was saved.
  Engine::PlayerPrefs::Close();
  // The settings still name ID as the default with detection off, so English in this instance
  // comes from the stored 0.
  LocalizationManager restarted;
  restarted.Init();
  EXPECT_EQ(restarted.GetLanguage(), Language::EN) << "the saved choice wins over the default";
  restarted.SetLanguage(Language::ID);
  Engine::PlayerPrefs::Close();
  LocalizationManager again;
  again.Init();
  EXPECT_EQ(again.GetLanguage(), Language::ID);
}

TEST_F(LocalizationManagerTest, WithAutoDetectionAFirstStartTakesTheDeviceLanguage) {
  WriteConfig(true, Language::EN);
  struct Case {
    Engine::DeviceLocale locale;
    Language language;
  };
  // Only the language part of the locale counts. The pair in and ID ends in English although its
  // region is ID, because in is not an accepted language code.
  const std::vector<Case> cases = {
      {{"id", "ID"}, Language::ID}, {{"in", "ID"}, Language::EN}, {{"en", "US"}, Language::EN}, {{"fr", "FR"}, Language::EN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.language);
    // Each row has to look like a first start. Without this, the ID saved by the first row would
    // win over detection and the second row would not come out as English.
    Engine::PlayerPrefs::DeleteAll();
    Engine::DeviceBridge::SetLocale(c.locale);
    LocalizationManager service;
    service.Init();
    EXPECT_EQ(service.GetLanguage(), c.language);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kSettingKey),
              R"({"currentLanguage":)" + std::to_string(static_cast<int>(c.language)) + "}");
  }
}

TEST_F(LocalizationManagerTest, FirstStartFallsBackToEnglishWhenSettingsAreMissingOrTheSavedValueIsUnknown) {
  // No settings resource has been written yet, so there is neither a default nor a detection flag
  // to go by.
  LocalizationManager missing;
  missing.Init();
  EXPECT_EQ(missing.GetLanguage(), Language::EN);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kSettingKey), R"({"currentLanguage":0})");

  WriteConfig(false, Language::ID);
  // 7 is neither EN (0) nor ID (1), so the stored value is set aside. The default was just made ID
  // so that the result differs from the English fallback checked above.
  Engine::PlayerPrefs::SetString(kSettingKey, R"({"currentLanguage":7})");
  LocalizationManager unknown;
  unknown.Init();
  EXPECT_EQ(unknown.GetLanguage(), Language::ID) << "chosen again as on a first start";
}

TEST_F(LocalizationManagerTest, AProviderRegisteredTwiceAddsItsTextsOnceAndStaysUntilBothRegistrationsAreUndone) {
  LocalizationManager& service = QVR::Localization();
  int added = 0;
  const Engine::Subscription subscription = service.OnProviderAdded().Add([&added] { ++added; });
  service.RegisterProvider(game_);
  service.RegisterProvider(game_);
  // The second registration is only counted: the event stays at one call. The 2 texts are the
  // greeting and the farewell.
  EXPECT_EQ(added, 1);
  EXPECT_EQ(service.GetLocalizedStringCount("Greeting"), 2);

  // The same loader live in two scenes during a scene load: the old copy goes first.
  service.UnregisterProvider(game_);
  // SetLanguage rebuilds from the listed providers even before Init, so finding Hello afterwards
  // shows that one registration is left and not just that old texts linger.
  service.SetLanguage(Language::EN);
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hello") << "still listed for the other copy";

  service.UnregisterProvider(game_);
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hello") << "texts stay until the next rebuild";
  service.RepopulateString();
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "");
  EXPECT_EQ(service.GetLocalizedStringCount("Greeting"), 0);
  // Unregistering a provider that is no longer listed must not push its count below zero. The
  // registration that follows is again a first one: it raises `added` from 1 to 2 and puts the
  // texts back without a rebuild.
  service.UnregisterProvider(game_);
  service.RegisterProvider(game_);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hello");
}

TEST_F(LocalizationManagerTest, TheFirstTextOfATypeAndIdWinsInRegistrationAndPackOrder) {
  WritePack("Packs/Extra", {{"Greeting", "hello", "Hi"}, {"Greeting", "new", "First"}, {"Greeting", "new", "Second"}});
  const Provider extra = MakeProvider("Extra", {{Language::EN, "Packs/Extra"}});
  LocalizationManager& service = QVR::Localization();
  // Registered before game_, so its Hi is kept and the later Hello is dropped. Within the pack,
  // First beats Second in the same way. The count of 3 is hello, new and bye, as dropped
  // duplicates are not counted.
  service.RegisterProvider(extra);
  service.RegisterProvider(game_);
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hi");
  EXPECT_EQ(service.GetLocalizedString("Greeting", "new"), "First");
  EXPECT_EQ(service.GetLocalizedString("Greeting", "bye"), "Goodbye");
  EXPECT_EQ(service.GetLocalizedStringCount("Greeting"), 3);
  // An unknown type gives zero and an empty string instead of an error.
  EXPECT_EQ(service.GetLocalizedStringCount("Absent"), 0);
  EXPECT_EQ(service.GetLocalizedString("Absent", "hello"), "");
  service.RepopulateString();
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hi") << "a rebuild keeps the list order";
}

TEST_F(LocalizationManagerTest, ALanguageJoinsItsPacksInBundleOrderAndSkipsMissingOrBrokenOnes) {
  WritePack("Packs/Second", {{"Greeting", "late", "Late"}});
  // Valid JSON without a Data list: it adds no rows and is not reported as an error.
  WriteResource("Packs/Empty", R"({"Language":1})");
  // The Id is a number and there is no Value, so the row lacks the shape WritePack produces and
  // the pack is reported and skipped.
  WriteResource("Packs/Broken", R"({"Data":[{"Type":"Greeting","Id":5}]})");
  const Provider provider = MakeProvider("Many", {{Language::EN, "Packs/EN"},
                                                  {Language::ID, "Packs/ID"},
                                                  {Language::EN, "Packs/Missing"},
                                                  {Language::EN, "Packs/Empty"},
                                                  {Language::EN, "Packs/Broken"},
                                                  {Language::EN, "Packs/Second"}});
  const auto datas = provider->GetLocalizationDatas(Language::EN);
  std::vector<std::string> ids;
  for (const auto& data : datas) ids.push_back(data.Id);
  // Packs/EN gives the first two rows and Packs/Second the last. Packs/ID is left out by its
  // language, and the three packs in between that yield nothing do not stop the join.
  EXPECT_EQ(ids, (std::vector<std::string>{"hello", "bye", "late"}));
  EXPECT_EQ(provider->GetPackLanguage(Language::ID), std::vector<std::string>{"Packs/ID"});
  EXPECT_FALSE(provider->ReadPackFromSource("Packs/Missing").has_value());
  // The missing pack was asked for twice, in the join and directly, yet only one error is logged:
  // a pack that is not there is not an error, a broken one is.
  EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u) << "the broken pack is reported";
  EXPECT_TRUE(MakeProvider("None", {})->GetLocalizationDatas(Language::EN).empty());
}

TEST_F(LocalizationManagerTest, BackslashNInAStoredTextBecomesALineBreak) {
  struct Case {
    std::string stored;
    std::string shown;
  };
  // In the raw literals the backslash and the n are two characters. Each backslash directly
  // followed by n becomes a line break, so of two backslashes before an n the first stays and the
  // second is used up. A backslash at the end has no n after it and stays.
  const std::vector<Case> cases = {
      {R"(Baris satu\nBaris dua)", "Baris satu\nBaris dua"},
      {R"(\n\n)", "\n\n"},
      {R"(akhir\)", R"(akhir\)"},
      {R"(\\n)", "\\\n"},
      {"n\\", "n\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(LocalizationManager::FormatLocalizedString(c.stored), c.shown);
  }
  LocalizationManager& service = QVR::Localization();
  // Added straight to the table without a provider, and converted by the time it is read back.
  service.AddLocalizedString("Dialog", "two_lines", R"(Satu\nDua)");
  EXPECT_EQ(service.GetLocalizedString("Dialog", "two_lines"), "Satu\nDua");
}

TEST_F(LocalizationManagerTest, ALoaderRegistersItsProvidersWhileItsObjectLives) {
  LocalizationManager& service = QVR::Localization();
  // The null entry stands for an empty slot in the list: it must be skipped without stopping game_
  // from being registered.
  auto& loader = MakeLoader({game_, nullptr});
  EXPECT_TRUE(loader.IsLoaded());
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "Hello");
  EXPECT_FALSE(service.IsInitialized()) << "a provider registers without initialising the service";

  Engine::Object::Destroy(loader.gameObject());
  // The frame step lets the destruction take effect, which unregisters the provider. The rebuild
  // is still needed, since unregistering alone leaves the texts in the table.
  StepFrame();
  service.RepopulateString();
  EXPECT_EQ(service.GetLocalizedString("Greeting", "hello"), "");
}

}  // namespace
