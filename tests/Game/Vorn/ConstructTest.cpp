/*
 * Exercises a building site from sale through countdown to built, plus the gem price and sound
 * volume worked out by two static functions. The first fixture writes a four-row building table to
 * disk, loads it and opens the save records. Its tests then place a site, tap it through
 * IsRaycasted and compare the money, progress list and flags in the shared save data with the
 * table. Save data has to be set before a site is placed or a complex generated, because that is
 * when it is read. The last fixture generates a full complex, so that the site has clips, labels
 * and content objects to check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioResources.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Shell/Formatter.h"
#include "Game/Vorn/VornBooster.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornValueGetter.h"
#include "tests/Game/Vorn/VornFixture.h"
#include "Engine/Input/BoxCollider.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Vorn::BoosterType;
using Halvex::Vadozu::Pyrel::Vorn::VornBooster;
using Halvex::Vadozu::Pyrel::Vorn::VornBuildingConstruct;
using Halvex::Vadozu::Pyrel::Vorn::VornValueGetter;

// The two columns that differ between buildings. The constructor gives the remaining JSON fields
// the same values in every row.
struct Row {
  double builtPrice;
  std::int64_t builtTime;
};

// Building 0 is the first, building 2 is built at once, the others count down.
const std::vector<Row> kRows = {{0, 0}, {300, 5}, {120, 0}, {900, 7}};

// Ties building ids to row indexes: building b has the price and time of kRows[b], and the save
// holds as many buildings as there are rows.
class ConstructTest : public VornTesting::VornFixture {
 protected:
  ConstructTest() {
    std::string rows = "[";
    for (std::size_t b = 0; b < kRows.size(); ++b) {
      // The comma goes before every row but the first, so the array has no trailing comma.
      // to_string writes the double with six decimals, so 300 becomes 300.000000, which is still a
      // valid JSON number.
      rows += (b ? "," : "") + std::string(R"({"id":")") + std::to_string(b) +
              R"(","placeholder":"House","builtTime":)" + std::to_string(kRows[b].builtTime) +
              R"(,"builtPrice":)" + std::to_string(kRows[b].builtPrice) +
              R"(,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":0})";
    }
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before LoadDatabase reads it.
    std::ofstream(shipped_.File("Database/Building.json"), std::ios::binary) << rows + "]";
    database_->LoadDatabase();
    main_->gameObject().AddComponent<VornValueGetter>();
    UserDataManager::data.buildings.resize(kRows.size());
    for (auto& building : UserDataManager::data.buildings) {
      building.isReadyToUnlock = true;
      building.rooms.resize(5);
    }
    UserDataManager::data.buildings[0].isBuilt = true;
  }

  // Gives null both for an id outside the list and for an entry that holds no site. A negative id
  // turns into a huge unsigned value and so also fails the range check.
  VornBuildingConstruct* Site(int id) {
    if (static_cast<std::size_t>(id) >= modifier_->constructElements.size()) return nullptr;
    return modifier_->constructElements[static_cast<std::size_t>(id)].control.Get();
  }

  // The result is dereferenced unchecked, so id must be a building that can take a site. For one
  // already built, Site gives null.
  VornBuildingConstruct& PlaceSite(int id) {
    main_->AddBuildingConstruct(id);
    StepFrame();
    return *Site(id);
  }

  // True while the id is in the saved progress list. Paying for a building with a build time puts
  // it there, and the tap that finishes the building takes it out.
  bool Running(int id) const {
    const auto& ids = UserDataManager::data.buildProgressId;
    return std::ranges::find(ids, id) != ids.end();
  }

  VornBooster& Booster(VornBuildingConstruct& site, BoosterType type) {
    VornBooster& booster = Engine::GameObject::Create("Booster").AddComponent<VornBooster>();
    booster.type = type;
    booster.SetControl(&site);
    return booster;
  }
};

TEST_F(ConstructTest, SiteGoesFromSaleThroughCountdownToBuilt) {
  const double start = 1000;
  UserDataManager::data.money = start;
  VornBuildingConstruct& site = PlaceSite(1);
  EXPECT_DOUBLE_EQ(site.builtPrice(), kRows[1].builtPrice);
  EXPECT_TRUE(site.contentSaleActive);

  // IsRaycasted is both the tap and its answer: true means the site used the tap, false means it
  // is passed on. The price goes at once, so 1000 - 300 leaves 700.
  ASSERT_TRUE(site.IsRaycasted());
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, start - kRows[1].builtPrice);
  EXPECT_TRUE(Running(1));
  EXPECT_EQ(UserDataManager::data.buildings[1].buildingTime, kRows[1].builtTime);
  EXPECT_TRUE(site.isConstructing());
  EXPECT_FALSE(site.contentSaleActive);
  EXPECT_TRUE(site.contentConstructActive);

  // Constructing but not ready: the tap is passed on and nothing is charged again.
  EXPECT_FALSE(site.IsRaycasted());
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, start - kRows[1].builtPrice);

  // Runs for s = 1 to 4, so four of the five seconds pass and one is left. That is the last moment
  // at which a tap must still be refused.
  for (std::int64_t s = 1; s < kRows[1].builtTime; ++s) modifier_->ReduceBuildingProgress(1);
  StepFrame();
  EXPECT_EQ(site.constructTime, Halvex::Vadozu::Pyrel::Shell::Formatter::SecondToDigitalTime(1.0f));
  EXPECT_FALSE(site.contentBuildingFinishActive);
  EXPECT_FALSE(site.IsRaycasted());
  // The fifth second brings the countdown to 0, and the marker is raised inside this call, without
  // a frame in between.
  modifier_->ReduceBuildingProgress(1);
  EXPECT_TRUE(site.contentBuildingFinishActive);

  // This second accepted tap finishes the building: it opens room 0, drops the id from the
  // progress list and costs nothing more.
  ASSERT_TRUE(site.IsRaycasted());
  EXPECT_TRUE(UserDataManager::data.buildings[1].isBuilt);
  EXPECT_TRUE(UserDataManager::data.buildings[1].rooms[0].isUnlocked);
  EXPECT_FALSE(Running(1));
  EXPECT_FALSE(site.IsRaycasted());
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, start - kRows[1].builtPrice);
  // After this frame Site(1) gives null, so the site reference must not be used any more. Building
  // 2 is now the first unbuilt one and has the next site.
  StepFrame();
  EXPECT_EQ(Site(1), nullptr);
  EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{2});
}

TEST_F(ConstructTest, ShortMoneyPassesTheTapOnAndChargesNothing) {
  // One unit below the price, 299 against 300, is the largest whole amount that must still be
  // refused.
  UserDataManager::data.money = kRows[1].builtPrice - 1;
  VornBuildingConstruct& site = PlaceSite(1);
  EXPECT_FALSE(site.IsRaycasted());
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, kRows[1].builtPrice - 1);
  EXPECT_FALSE(Running(1));
  EXPECT_FALSE(site.isConstructing());
}

TEST_F(ConstructTest, TwoPressesInOneFrameChargeOnce) {
  struct Case {
    int id;
  };
  // Building 1 has a countdown and building 2 is built at once, so both ways of paying are
  // covered.
  for (const Case c : {Case{1}, Case{2}}) {
    SCOPED_TRACE(c.id);
    UserDataManager::data.buildings[static_cast<std::size_t>(c.id) - 1].isBuilt = true;
    // One and a half times the price: 450 leaves 150 for building 1, and 180 leaves 60 for
    // building 2.
    const double start = kRows[static_cast<std::size_t>(c.id)].builtPrice * 1.5;
    UserDataManager::data.money = start;
    VornBuildingConstruct& site = PlaceSite(c.id);
    EXPECT_TRUE(site.IsRaycasted());
    // No frame is stepped between the two taps, so the site has to refuse the second one by state
    // it set during the first.
    EXPECT_FALSE(site.IsRaycasted());
    EXPECT_DOUBLE_EQ(UserDataManager::data.money, start - kRows[static_cast<std::size_t>(c.id)].builtPrice);
  }
}

TEST_F(ConstructTest, NoBuildTimeBuildsAtOnceWithoutConstructionView) {
  UserDataManager::data.buildings[1].isBuilt = true;
  // Money equal to the price is enough: 120 - 120 leaves exactly 0.
  UserDataManager::data.money = kRows[2].builtPrice;
  VornBuildingConstruct& site = PlaceSite(2);
  ASSERT_TRUE(site.IsRaycasted());
  EXPECT_TRUE(UserDataManager::data.buildings[2].isBuilt);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 0);
  EXPECT_FALSE(site.contentConstructActive);
  EXPECT_FALSE(Running(2));
  // The finish of a gem dialog open meanwhile builds nothing a second time.
  UserDataManager::data.buildings[2].wallpaper = 99;
  modifier_->FinishBuilding(2, false);
  EXPECT_EQ(UserDataManager::data.buildings[2].wallpaper, 99);
  // Finishing building 2 places the site of building 3. A second run of the finish must not list
  // that site again.
  EXPECT_EQ(std::ranges::count(main_->constructedBuildingIds, 3), 1);
}

// AddBuildingConstruct ignores a building that is already built and one that already has a site.
// The same pointer and a single list entry show that the first site was neither replaced nor
// doubled.
TEST_F(ConstructTest, NoSiteOverABuiltBuildingOrTwiceForOne) {
  main_->AddBuildingConstruct(0);
  EXPECT_TRUE(main_->constructedBuildingIds.empty());
  EXPECT_EQ(Site(0), nullptr);
  main_->AddBuildingConstruct(1);
  VornBuildingConstruct* first = Site(1);
  main_->AddBuildingConstruct(1);
  EXPECT_EQ(Site(1), first);
  EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{1});
}

TEST_F(ConstructTest, SavedConstructionResumesInConstructionView) {
  UserDataManager::data.buildProgressId = {1};
  // The saved remainder of 3 differs from the table's 5, so the label check below shows that the
  // site resumes from the save and does not start the count again.
  UserDataManager::data.buildings[1].buildingTime = 3;
  VornBuildingConstruct& site = PlaceSite(1);
  EXPECT_TRUE(site.isConstructing());
  EXPECT_TRUE(site.contentConstructActive);
  EXPECT_FALSE(site.contentSaleActive);
  StepFrame();
  EXPECT_EQ(site.constructTime, Halvex::Vadozu::Pyrel::Shell::Formatter::SecondToDigitalTime(3.0f));
}

TEST_F(ConstructTest, TheConstructionSoundFollowsTheCameraWhereverTheSwipeHasCarriedIt) {
  auto& audio = Halvex::Framework::Core::QVR::Audio();
  audio.Init();
  audio.UnloadAll(Halvex::Framework::Audio::AudioType::SFX);
  // The old effects are unloaded first, so the site finds this silent clip under the name. At 60
  // seconds it cannot run out during the few frames of the test.
  audio.LoadAudio("construction", Engine::AudioClip::Silent("construction", 60.0f), Halvex::Framework::Audio::AudioType::SFX);
  Engine::GameObject& camera = Engine::GameObject::Create("Main Camera");
  camera.AddComponent<Engine::Camera>();
  camera.AddComponent<Halvex::Vadozu::Pyrel::Camera::CameraPagination>();
  UserDataManager::data.buildProgressId = {1};
  UserDataManager::data.buildings[1].buildingTime = 30;
  VornBuildingConstruct& site = PlaceSite(1);
  // A non-negative id means the site has a sound playing. It is used below as an index into the
  // player's effect pool.
  ASSERT_GE(site.audioId(), 0);
  // The camera stands halfway between page 0 and page 1 while the pager still counts page 0.
  camera.transform().SetPosition({1.925f + 7.11f * 0.5f, 0.0f, -10.0f});
  StepFrame();
  const Engine::AudioSource* sound = audio.Player()->sfxPool()[static_cast<std::size_t>(site.audioId())].Get();
  ASSERT_NE(sound, nullptr);
  // The camera is half of 7.11, that is 3.555, away from page 1, which gives a volume of about
  // 0.48.
  EXPECT_NEAR(sound->volume(), 1.0f - 3.555f / 6.87f, 1e-4f);
  Engine::AudioResources::Clear();
}

TEST_F(ConstructTest, PrestigeKeepsOnlyAFreshSiteForBuildingOne) {
  struct Case {
    const char* name;
    bool paid;
    bool middleBuilt;
  };
  // The last case leaves a site beyond the first unbuilt building, past where the reset stops.
  for (const Case c : {Case{"Paid", true, true}, Case{"Unpaid", false, true}, Case{"StraySite", true, false}}) {
    SCOPED_TRACE(c.name);
    // With both set, building 3 is the first unbuilt one. With neither, building 1 is, and the
    // site of building 3 stands beyond it.
    UserDataManager::data.buildings[1].isBuilt = c.middleBuilt;
    UserDataManager::data.buildings[2].isBuilt = c.middleBuilt;
    UserDataManager::data.buildProgressId.clear();
    if (c.paid) UserDataManager::data.buildProgressId = {3};
    UserDataManager::data.money = 50;
    if (!c.middleBuilt) main_->AddBuildingConstruct(1);
    main_->AddBuildingConstruct(3);
    StepFrame();
    ASSERT_NE(Site(3), nullptr);

    modifier_->Prestige();
    StepFrame();
    EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{1});
    EXPECT_EQ(Site(3), nullptr);
    EXPECT_NE(Site(1), nullptr);
    EXPECT_TRUE(UserDataManager::data.buildProgressId.empty());
    EXPECT_DOUBLE_EQ(UserDataManager::data.money, 0);
    // Clears the ground for the next case, since a building that already has a site gets no other.
    // The object is destroyed before its entry is set to null, because Site(1) reads that entry.
    Engine::Object::Destroy(&Site(1)->gameObject());
    modifier_->constructElements[1].control = nullptr;
    main_->constructedBuildingIds.clear();
    StepFrame();
  }
}

TEST_F(ConstructTest, BoostersActOnlyWhileConstructing) {
  UserDataManager::data.money = kRows[1].builtPrice;
  VornBuildingConstruct& site = PlaceSite(1);
  VornBooster& gem = Booster(site, BoosterType::Gem);
  VornBooster& ads = Booster(site, BoosterType::Ads);
  // Building ids start at 0, so -1 can only remain if the tap did not open the popup.
  popup_->building = -1;
  EXPECT_FALSE(gem.IsRaycasted());
  EXPECT_EQ(popup_->building, -1);

  ASSERT_TRUE(site.IsRaycasted());
  // A leftover index that the gem tap has to set back to 0.
  popup_->descriptionIndex = 7;
  EXPECT_TRUE(gem.IsRaycasted());
  EXPECT_EQ(popup_->building, 1);
  EXPECT_EQ(popup_->descriptionIndex, 0);

  // With the counter at its limit, the ads booster refuses even though the site is under
  // construction.
  UserDataManager::data.buildings[1].adsCounter = VornBooster::MAX_ADS;
  EXPECT_FALSE(ads.IsRaycasted());

  modifier_->FinishBuilding(1, false);
  popup_->building = -1;
  EXPECT_FALSE(gem.IsRaycasted());
  EXPECT_EQ(popup_->building, -1);
}

TEST(ConstructGemCostTest, RemainingTimeGivesGemPrice) {
  struct Case {
    std::int64_t second;
    double gems;
  };
  // Pairs such as 60 and 61, or 600 and 601, stand on both sides of a price step. No time left, or
  // less than none, still costs one gem. Beyond an hour the figures fit 35 plus 15 for each
  // further started hour: 86400 seconds give 35 + 23 × 15 = 380.
  const std::vector<Case> cases = {{-5, 1},   {0, 1},     {60, 1},     {61, 2},     {600, 10},  {601, 15},
                                   {900, 15}, {1201, 20}, {1800, 20},  {3600, 35},  {3601, 50}, {7201, 65},
                                   {86400, 380}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    EXPECT_DOUBLE_EQ(VornBuildingConstruct::GemCost(c.second), c.gems);
  }
}

TEST(ConstructSoundTest, VolumeFallsWithDistanceFromThePage) {
  struct Case {
    float pagesAway;
    float sfx;
    float expected;
  };
  const float page = 7.11f;
  // A full page of 7.11 is more than the range of 6.87, so the volume is held at 0 and does not go
  // negative. Distance counts alike to both sides, and the effects setting scales the result.
  const std::vector<Case> cases = {{0, 1, 1}, {0, 0.4f, 0.4f}, {0.5f, 1, 1 - 3.555f / 6.87f}, {1, 1, 0}, {-1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pagesAway);
    // Page 2 lies at 1.925 + 2 × 7.11 = 16.145, and pagesAway shifts the camera from there.
    const float cameraX = 1.925f + page * (2 + c.pagesAway);
    EXPECT_NEAR(VornBuildingConstruct::SoundVolume(cameraX, 2, c.sfx), c.expected, 1e-5f);
  }
}

}  // namespace

namespace {

// Works on a generated complex with equal rows for all buildings, 100 to pay and 60 to wait, and
// not on kRows.
class ConstructTemplateTest : public VornTesting::ComplexFixture {
 protected:
  ConstructTemplateTest() {
    std::string rows = "[";
    for (int b = 0; b < kBuildings; ++b) {
      rows += (b ? "," : "") + std::string(R"({"id":")") + std::to_string(b) +
              R"(","placeholder":"House","builtTime":60,"builtPrice":100,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":0})";
    }
    std::ofstream(shipped_.File("Database/Building.json"), std::ios::binary) << rows + "]";
    database_->LoadDatabase();
    // Must be set before Generate, since the layout gives a site only to a building that is ready.
    UserDataManager::data.buildings[1].isReadyToUnlock = true;
    Generate();
    StepFrame();
  }
};

TEST_F(ConstructTemplateTest, APaidSitePlaysItsClipsBeforeTheConstructionView) {
  VornBuildingConstruct* site = Site(1);
  ASSERT_NE(site, nullptr);
  EXPECT_TRUE(site->contentSale->activeSelf());
  EXPECT_FALSE(site->contentConstruct->activeSelf());
  EXPECT_EQ(site->salePriceLabel->text(), site->salePrice);
  UserDataManager::data.money = 150;

  // The money is taken with the tap, 150 - 100 = 50, while the construction view waits for the
  // sign's clip to end.
  ASSERT_TRUE(site->IsRaycasted());
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 50);
  StepFrame();
  EXPECT_TRUE(site->builtAnimation->IsPlaying(VornBuildingConstruct::ANIM_SIGN_TAPPED));
  EXPECT_FALSE(site->isConstructing()) << "the sign's clip plays first";
  EXPECT_FALSE(site->IsRaycasted()) << "a second tap meanwhile charges nothing";
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 50);

  // Long enough to pass the end of the sign's clip, but not the end of the start clip that follows
  // it. The next 0.6 seconds pass that one too.
  StepSeconds(0.6);
  EXPECT_TRUE(site->isConstructing());
  EXPECT_TRUE(site->builtAnimation->IsPlaying(VornBuildingConstruct::ANIM_CONSTRUCT_START));
  EXPECT_FALSE(site->contentSale->activeSelf());
  EXPECT_TRUE(site->contentConstruct->activeSelf());
  EXPECT_TRUE(site->dust->activeSelf());
  EXPECT_FLOAT_EQ(site->GetComponent<Engine::BoxCollider>()->offset().y, VornBuildingConstruct::CONSTRUCT_COLLIDER_Y);
  StepSeconds(0.6);
  EXPECT_FALSE(site->builtAnimation->isPlaying());
}

}  // namespace
