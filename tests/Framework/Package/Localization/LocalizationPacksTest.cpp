// The shipped Indonesian and English packs of the game and the settings that go with them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Localization/Config/LocalizationConfig.h"
#include "Framework/Package/Localization/LocalizationLoader.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Framework/Package/Localization/LocalizationProvider.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Localization::Language;
using Halvex::Framework::Localization::LocalizationLoader;
using Halvex::Framework::Localization::LocalizationProvider;
using Halvex::Framework::Localization::Config::LocalizationConfig;

constexpr const char* kProvider = "Localization/Providers/Pyrel";

using Keys = std::set<std::pair<std::string, std::string>>;

class LocalizationPacksTest : public Testing::EngineFixture {};

// Keys are compared as (Type, Id) pairs, so the same Id under two types counts as two keys, while
// a repeat inside one type is a duplicate.
TEST_F(LocalizationPacksTest, BothLanguagesLoadTheSameKeysOnceEachWithText) {
  const auto provider = LocalizationProvider::FromResource(kProvider);
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(LocalizationProvider::FromResource(kProvider), provider) << "one asset, one object";
  EXPECT_EQ(provider->GetProviderID(), "Pyrel");

  std::vector<Keys> keysByLanguage;
  // The order of this list fixes what the comparison at the end sees: index 0 holds the EN keys
  // and index 1 the ID keys.
  for (const Language language : {Language::EN, Language::ID}) {
    SCOPED_TRACE(static_cast<int>(language));
    // A fatal check, because a language that failed to load leaves the test here, before
    // keysByLanguage is indexed with a set missing.
    ASSERT_EQ(provider->GetPackLanguage(language).size(), 1u);
    Keys keys;
    for (const auto& data : provider->GetLocalizationDatas(language)) {
      EXPECT_FALSE(data.Value.empty()) << data.Type << "/" << data.Id;
      // emplace returns false in second when the pair is already in the set, which is how a
      // repeated key shows up.
      EXPECT_TRUE(keys.emplace(data.Type, data.Id).second) << "duplicate " << data.Type << "/" << data.Id;
    }
    // Two packs without any entry would compare equal below, so emptiness has to be ruled out for
    // each language.
    EXPECT_FALSE(keys.empty());
    keysByLanguage.push_back(std::move(keys));
  }
  EXPECT_EQ(keysByLanguage[0], keysByLanguage[1]);
  EXPECT_TRUE(log_.OfType(Engine::LogType::Error).empty());
}

// The texts are read through the shared service here, not from the provider, so this covers the
// path from a loader component to QVR::Localization().
TEST_F(LocalizationPacksTest, TheGameFindsTheTextsItAsksForThroughALoader) {
  Engine::GameObject& object = Engine::GameObject::Create("Localization Loader");
  object.SetActive(false);
  // The component is added while its object is inactive, so the provider list is already filled in
  // when SetActive(true) switches the loader on.
  object.AddComponent<LocalizationLoader>().providers = {LocalizationProvider::FromResource(kProvider)};
  object.SetActive(true);
  auto& service = QVR::Localization();

  // Mission descriptions by the stored (base) category names, with their placeholders.
  for (const char* category : {"Tap", "OwnBuilding", "OwnStaffLevel", "OwnRoom", "UpgradeRoom", "CollectFacility",
                               "UpgradeFacility", "InviteTenant", "CollectTenant", "UpgradeTenant", "EarnMoney",
                               "SpentMoney"}) {
    SCOPED_TRACE(category);
    EXPECT_NE(service.GetLocalizedString("Mission_Description", category).find("{count}"), std::string::npos);
  }
  EXPECT_NE(service.GetLocalizedString("Mission_Description", "UpgradeRoom").find("{target}"), std::string::npos);
  // Rank titles by tier number from 1, with no gap.
  const int tiers = service.GetLocalizedStringCount("Rank");
  // With a count of 0 the loop below would not run at all and the rank check would pass without
  // looking at anything.
  EXPECT_GE(tiers, 1);
  // The count is used as the highest tier, which exposes gaps: entries 1, 2 and 4 give a count of
  // 3, and the loop then asks for "3", which has no text.
  for (int tier = 1; tier <= tiers; ++tier) EXPECT_NE(service.GetLocalizedString("Rank", std::to_string(tier)), "");
  // Shop block titles by reward type name in lower case.
  for (const char* reward : {"amountofmoney", "amountofgem", "incomemultiplier", "tapspeedmultiplier", "facilitypack",
                             "goldfacilitypack", "wallpaper", "timeskip"}) {
    SCOPED_TRACE(reward);
    EXPECT_NE(service.GetLocalizedString("Shop_Category", reward), "");
  }
}

TEST_F(LocalizationPacksTest, TheGameSettingsOfferEveryStringTypeOfThePacks) {
  const LocalizationConfig* config = LocalizationConfig::Instance();
  ASSERT_NE(config, nullptr);
  const std::vector<std::string> offered = LocalizationConfig::GetStringType();
  const auto provider = LocalizationProvider::FromResource(kProvider);
  ASSERT_NE(provider, nullptr);
  std::set<std::string> types;
  // Reading EN alone is enough, since the first test holds both languages to the same keys and
  // therefore to the same types.
  for (const auto& data : provider->GetLocalizationDatas(Language::EN)) types.insert(data.Type);
  // Equality of sets checks both directions: a type in the packs that the settings do not offer
  // fails, and so does an offered type without a text. Order and repeats in the offered list do
  // not matter.
  EXPECT_EQ(types, std::set<std::string>(offered.begin(), offered.end()));
  EXPECT_TRUE(LocalizationConfig::Instance()->AutoDetectLanguage());
}

}  // namespace
