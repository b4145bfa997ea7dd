/*
 * Checks the component that writes a localised text into an interface text or a text mesh. A label
 * looks up its StringType and StringID in the service, keeps the result in RawString and builds
 * the shown text by replacing tags. Markers such as [@Job_Name|0] are looked up in the service,
 * while free tags such as [gem] take the value given to SetTagValue; TagValueDict holds both
 * kinds. Labels follow the service's language and provider events, so tests often change the
 * service and simply read the label again.
 */
#include "Framework/Package/Localization/LocalizationObject.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/TextMesh.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "tests/Framework/Package/Localization/LocalizationFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Localization::Language;
using Halvex::Framework::Localization::LocalizationObject;

class LocalizationObjectTest : public Testing::LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // No row has the type Job_Title, so that marker has nothing to resolve to. The doubled
    // backslash in the lines entry is for JSON: the stored text has one backslash and an n, which
    // the service turns into a line break.
    WritePack("Packs/EN", {
                              {"Job_Name", "0", "Doctor"},
                              {"Job_Name", "1", "Nurse"},
                              {"Job_Tier", "0", "Junior"},
                              {"Label", "format", "[@Job_Name|0] ([@Job_Tier|0]) earns [gem] gems, [gem] more [@Job_Title|0]"},
                              {"Label", "shop", "Buy [gem] gems"},
                              {"Label", "lines", R"(One\\nTwo)"},
                              {"Label", "7", "Seven"},
                          });
    WritePack("Packs/ID", {{"Label", "shop", "Beli [gem] permata"}});
    // Comes after the packs because the loader registers its provider as it wakes, and registering
    // reads the packs at once.
    MakeLoader({MakeProvider("Game", {{Language::EN, "Packs/EN"}, {Language::ID, "Packs/ID"}})});
  }

  /// A label with an interface text, and a world label with a text mesh.
  LocalizationObject& MakeLabel(const std::string& stringId, bool world = false) {
    LocalizationObject* label = nullptr;
    Spawn("Label " + stringId, [&](Engine::GameObject& object) {
      if (world) {
        // The placeholder makes it visible whether the label wrote anything, as it stays when no
        // text is found.
        object.AddComponent<Engine::TextMesh>().SetText("placeholder");
      } else {
        object.AddComponent<Engine::Text>().SetText("placeholder");
      }
      label = &object.AddComponent<LocalizationObject>();
      // Set while the object is still inactive, so the first lookup on waking already has both
      // keys.
      label->StringType = "Label";
      label->StringID = stringId;
    });
    return *label;
  }

  // MakeLabel assigns neither target, so the label has picked up the component on its own object.
  // One of the two must be set, as the text mesh is dereferenced without a check.
  static std::string Shown(const LocalizationObject& label) {
    if (label.TargetText) return label.TargetText->text();
    return label.TargetTextMesh->text();
  }
};

TEST_F(LocalizationObjectTest, ShowsTheLocalisedTextWithFreeTagsAndAutoTagsReplaced) {
  LocalizationObject& label = MakeLabel("format");
  LocalizationObject& world = MakeLabel("format", /*world=*/true);
  const std::string raw = "[@Job_Name|0] ([@Job_Tier|0]) earns [gem] gems, [gem] more [@Job_Title|0]";
  EXPECT_EQ(Shown(label), "Doctor (Junior) earns [gem] gems, [gem] more [@Job_Title|0]")
      << "a marker without a text stays as written";
  EXPECT_EQ(Shown(world), Shown(label));

  // The tag occurs twice in the text and both places are replaced.
  label.SetTagValue("[gem]", "30");
  EXPECT_EQ(Shown(label), "Doctor (Junior) earns 30 gems, 30 more [@Job_Title|0]");

  label.SetTagValue("[@Job_Tier|0]", "Senior");
  EXPECT_EQ(Shown(label), "Doctor (Senior) earns 30 gems, 30 more [@Job_Title|0]") << "a set marker is not looked up";

  // The id changes for the type, not in the text: the marker still reads [@Job_Name|0], but its
  // lookup now uses id 1 and gives Nurse. The fresh lookups also turn Senior back into Junior,
  // while [gem] keeps 30.
  label.SetAutoTagID("Job_Name", "1");
  EXPECT_EQ(Shown(label), "Nurse (Junior) earns 30 gems, 30 more [@Job_Title|0]")
      << "every marker is looked up again, the one set by hand too";
  EXPECT_EQ(label.RawString, raw) << "the raw text is kept";
  // A refresh must keep the id set above, even though the raw text still names id 0.
  label.Refresh();
  EXPECT_EQ(Shown(label), "Nurse (Junior) earns 30 gems, 30 more [@Job_Title|0]");

  label.SetStringID("shop");
  EXPECT_EQ(Shown(label), "Buy 30 gems") << "a free tag survives a new string id";
  label.SetStringID(7);
  EXPECT_EQ(Shown(label), "Seven");
  EXPECT_EQ(label.StringID, "7");
  label.SetStringID("lines");
  EXPECT_EQ(Shown(label), "One\nTwo");
}

TEST_F(LocalizationObjectTest, ShowsEnglishUntilTheServiceIsInitialisedAndFollowsALanguageSwitch) {
  WriteResource("_Localization_/LocalizationConfig", R"({"_autoDetectLanguage":false,"_defaultLanguage":1})");
  LocalizationObject& label = MakeLabel("shop");
  label.SetTagValue("[gem]", "5");
  EXPECT_EQ(QVR::Localization().GetLanguage(), Language::EN);
  EXPECT_EQ(Shown(label), "Buy 5 gems");

  QVR::Localization().Init();
  EXPECT_EQ(QVR::Localization().GetLanguage(), Language::ID);
  EXPECT_EQ(Shown(label), "Buy 5 gems") << "Init neither rebuilds the table nor announces a language";
  // A new label does its own lookup, so this tests the table and not just whether the older label
  // was told. No value was set on it, so [gem] stays.
  EXPECT_EQ(MakeLabel("shop").FormattedString, "Buy [gem] gems") << "the table is still English";

  // ID is already the current language, yet the call still rebuilds the table and announces it.
  // This is how texts loaded before Init catch up with the chosen language.
  QVR::Localization().SetLanguage(Language::ID);
  EXPECT_EQ(Shown(label), "Beli 5 permata");
  QVR::Localization().SetLanguage(Language::EN);
  EXPECT_EQ(Shown(label), "Buy 5 gems");
}

TEST_F(LocalizationObjectTest, AMissingTextKeepsWhatWasShownUntilAProviderBringsIt) {
  LocalizationObject& label = MakeLabel("later");
  EXPECT_EQ(Shown(label), "placeholder");
  EXPECT_EQ(label.FormattedString, "");

  label.SetStringID(7);
  EXPECT_EQ(Shown(label), "Seven");
  label.SetStringID("later");
  EXPECT_EQ(Shown(label), "Seven") << "nothing found: the last text stays";

  WritePack("Packs/Late", {{"Label", "later", "Arrived"}});
  // Registering the second provider raises the provider event. The label still holds the id that
  // found nothing, so it looks it up again without being touched by the test.
  MakeLoader({MakeProvider("Late", {{Language::EN, "Packs/Late"}})});
  EXPECT_EQ(Shown(label), "Arrived");
}

TEST_F(LocalizationObjectTest, ClearingTheRawTextDropsOnlyTheAutoTagValues) {
  LocalizationObject& label = MakeLabel("format");
  label.SetTagValue("[gem]", "9");
  EXPECT_TRUE(label.TagValueDict.contains("[@Job_Name|0]"));
  // The found markers decide which values go: entries for auto tags are removed from TagValueDict,
  // while [gem] is not a marker and keeps its 9.
  label.ClearRawString();
  EXPECT_EQ(label.RawString, "");
  EXPECT_FALSE(label.AutoTags.has_value());
  EXPECT_FALSE(label.TagValueDict.contains("[@Job_Name|0]"));
  EXPECT_FALSE(label.TagValueDict.contains("[@Job_Tier|0]"));
  // get returns a pointer that is null for an absent key, so it is asserted before being
  // dereferenced.
  ASSERT_NE(label.TagValueDict.get("[gem]"), nullptr);
  EXPECT_EQ(*label.TagValueDict.get("[gem]"), "9");
}

TEST_F(LocalizationObjectTest, ADestroyedLabelLeavesTheServiceEvents) {
  LocalizationObject& label = MakeLabel("shop");
  // The single listener is the label; the loader made in SetUp subscribes to neither event.
  EXPECT_EQ(QVR::Localization().OnLanguageChanged().Count(), 1u);
  EXPECT_EQ(QVR::Localization().OnProviderAdded().Count(), 1u);
  Engine::Object::Destroy(label.gameObject());
  StepFrame();
  EXPECT_EQ(QVR::Localization().OnLanguageChanged().Count(), 0u);
  EXPECT_EQ(QVR::Localization().OnProviderAdded().Count(), 0u);
  // Nothing is checked afterwards: the switch announces a language once more, which would reach
  // the destroyed label if it were still subscribed.
  QVR::Localization().SetLanguage(Language::ID);
}

}  // namespace
