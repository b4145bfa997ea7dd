/*
 * Checks what the "New Collectible" reveal shows for each mode: one picture group, a name, a
 * description and a badge, and besides these the card panel, the premium frame, the welcome voice
 * and the queue. A test first puts its data on popup_ and its owned records into the global
 * UserDataManager::data, then ShowReveal selects the mode and opens the popup, and the assertions
 * read the widgets. The data has to be in place before the show, because ShowReveal sets no more
 * than the mode and the closeable flag. The mode table runs through a parameterised suite, while
 * the static helpers WelcomeVoice, IsSchoolBoy and CardBadge are called directly with no popup
 * open.
 */
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/FacilityProgress.h"
#include "tests/Game/UI/Popop/Gacha/GachaFixture.h"

namespace {

using GachaTesting::GachaFixture;
using Halvex::Vadozu::Pyrel::Database::TenantDB;
using Halvex::Vadozu::Pyrel::UserData::FacilityProgress;
using Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain;
using Badge = Halvex::Vadozu::Pyrel::UI::Popop::Main::UIPopopMainCollectible::Badge;

// Appends without looking for an existing record, so calling it twice with one id leaves two
// records in the list.
void OwnFacility(const std::string& id, int level, int count) {
  FacilityProgress record;
  record.id = id;
  record.level = level;
  record.count = count;
  Halvex::Vadozu::Pyrel::UserData::UserDataManager::data.facilities.push_back(record);
}

class UIPopopMainCollectibleTest : public GachaFixture {
 protected:
  // GoogleTest builds a new fixture object for each test, so this runs again before every test
  // body, and before any context function looks up a row.
  UIPopopMainCollectibleTest() { Generate(); }

  // Find's result is dereferenced unchecked: the id must be in the tenant table.
  const TenantDB& TenantRow(const std::string& id) const { return *database_->tenants().Find(id); }

  // ShowPopUp has no mode parameter; the mode travels in descriptionIndex, which therefore has to
  // be set before the call.
  void ShowReveal(int mode) {
    popup_->descriptionIndex = mode;
    popup_->isCloseable = false;
    popup_->ShowPopUp(true, true, true, std::string("New Collectible"));
  }

  /// The names of the picture groups that are shown.
  std::vector<std::string> ShownGroups() const {
    UIPopopMainCollectible& reveal = Collectible();
    std::vector<std::string> shown;
    // The names returned are those of the game objects, in this order. Comparing the whole list
    // with a single name also proves that the other nine groups are hidden.
    for (const auto* group : {&reveal.tenant, &reveal.tenantSilhouette, &reveal.facility, &reveal.facilitySilhouette,
                              &reveal.staff, &reveal.wallpaper, &reveal.room, &reveal.building, &reveal.tenantShard,
                              &reveal.facilityShard}) {
      if ((*group)->activeSelf()) shown.push_back((*group)->Name());
    }
    return shown;
  }

  /// The badge as shown: empty when hidden.
  std::string BadgeShown() const {
    UIPopopMainCollectible& reveal = Collectible();
    if (!reveal.badgeRect->activeSelf()) return "";
    // Reached only while the badge is up, so the arrow of a hidden badge is not checked. It has to
    // be EXPECT: the ASSERT macros return void and do not compile in a function that returns a
    // string.
    EXPECT_EQ(reveal.badgeArrow->activeSelf(), reveal.badgeInfo->text() == "Level Up!") << "the arrow marks a level-up";
    return reveal.badgeInfo->text();
  }
};

struct ModeCase {
  const char* name;
  int mode;
  // Kept as a function because the table is built when the tests are registered, before any
  // fixture exists; the test body calls it just before the reveal.
  std::function<void(UIPopupMain&)> context;
  const char* expectedGroup;
  std::string expectedName;
  // An index into the reveal's descriptionTexts, not the text itself; one out of range makes at()
  // throw.
  int expectedDescription;
  const char* expectedBadge;
};

// GoogleTest finds this through the namespace of ModeCase and prints the case name in a failure
// instead of the raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class UIPopopMainCollectibleModeTest : public UIPopopMainCollectibleTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(UIPopopMainCollectibleModeTest, EachModeShowsOnePictureGroupWithItsTextsAndBadge) {
  const ModeCase& c = GetParam();
  c.context(*popup_);
  ShowReveal(c.mode);
  UIPopopMainCollectible& reveal = Collectible();
  EXPECT_EQ(ShownGroups(), std::vector<std::string>{c.expectedGroup});
  EXPECT_EQ(reveal.displayName->text(), c.expectedName);
  EXPECT_EQ(reveal.description->text(), reveal.descriptionTexts.at(static_cast<std::size_t>(c.expectedDescription)));
  EXPECT_EQ(BadgeShown(), c.expectedBadge);
}

// An ownedLevel of 0 means the player does not own the tenant, and no record is added. The
// arguments are captured by value, since the function runs long after this call has returned.
std::function<void(UIPopupMain&)> WithTenant(const std::string& id, int ownedLevel = 0, int ownedCount = 0) {
  return [=](UIPopupMain& popups) {
    popups.tenant = *Halvex::Vadozu::Pyrel::Shell::PQ::Database()->tenants().Find(id);
    if (ownedLevel > 0) {
      Halvex::Vadozu::Pyrel::UserData::TenantProgress record;
      record.id = id;
      record.level = ownedLevel;
      record.count = ownedCount;
      Halvex::Vadozu::Pyrel::UserData::UserDataManager::data.tenants.push_back(record);
    }
  };
}

// Works as WithTenant does, but the record's count keeps its default.
std::function<void(UIPopupMain&)> WithFacility(const std::string& id, int ownedLevel = 0) {
  return [=](UIPopupMain& popups) {
    popups.facility = *Halvex::Vadozu::Pyrel::Shell::PQ::Database()->facilities().Find(id);
    if (ownedLevel > 0) {
      FacilityProgress record;
      record.id = id;
      record.level = ownedLevel;
      Halvex::Vadozu::Pyrel::UserData::UserDataManager::data.facilities.push_back(record);
    }
  };
}

// Here count is the copies held in all and granted the part that came just now. Two cards are
// granted, but the cases expect the name of the first, "T2"; card "3" gets no owned record.
std::function<void(UIPopupMain&)> WithTenantShards(int level, int count, int granted) {
  return [=](UIPopupMain& popups) {
    popups.tenantShardIds = {"2", "3"};
    popups.tenantShardCount = {{"2", granted}, {"3", 4}};
    Halvex::Vadozu::Pyrel::UserData::TenantProgress record;
    record.id = "2";
    record.level = level;
    record.count = count;
    Halvex::Vadozu::Pyrel::UserData::UserDataManager::data.tenants.push_back(record);
  };
}

// Modes 0 to 12 each appear at least once. Description indexes do not follow the mode order:
// staff, mode 9, reads text 6 and building, mode 10, reads text 5. The expected room labels fit
// five rooms a floor with ids counted from 0: 7 is 1 * 5 + 2, so second floor, third room, "203".
// The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, UIPopopMainCollectibleModeTest,
    ::testing::Values(
        ModeCase{"GachaNew", 0, WithTenant("1"), "Tenant", "T1", 0, "BARU!"},
        ModeCase{"GachaLevelUp", 1, WithTenant("1", 1, 2), "Tenant", "T1", 0, "Level Up!"},
        ModeCase{"GachaLevelUpAtMaximumLevel", 1, WithTenant("1", 5, 9), "Tenant", "T1", 0, ""},
        ModeCase{"GachaShard", 2, WithTenant("1", 1, 1), "Tenant", "T1", 0, ""},
        ModeCase{"FacilityNew", 3, WithFacility("f1"), "Facility Silhouette", "Ff1", 1, "BARU!"},
        ModeCase{"FacilityLevelUp", 4, WithFacility("f1", 2), "Facility Silhouette", "Ff1", 1, "Level Up!"},
        ModeCase{"FacilityLevelUpAtMaximumLevel", 4, WithFacility("f1", 5), "Facility Silhouette", "Ff1", 1, ""},
        ModeCase{"FacilityPlain", 5, WithFacility("f1"), "Facility Silhouette", "Ff1", 1, ""},
        ModeCase{"TenantByRank", 6, WithTenant("3"), "Tenant Silhouette", "T3", 2, "BARU!"},
        ModeCase{"Wallpaper", 7, [](UIPopupMain& p) { p.wallpaper = 1; }, "Wallpaper", "", 3, "BARU!"},
        ModeCase{"ThreeRooms", 8, [](UIPopupMain& p) { p.roomIds = {1, 7, 14}; }, "Room",
                 "Kamar 102 & 203 & 305", 4, "BARU!"},
        ModeCase{"Staff", 9, [](UIPopupMain& p) { p.staffLevel = 2; }, "Staff", "Staff Level 2", 6, "BARU!"},
        ModeCase{"Building", 10, [](UIPopupMain& p) { p.building = 3; }, "Building", "Bangunan 3", 5, "BARU!"},
        // All of the card's copies came in this grant.
        ModeCase{"TenantShardsNew", 11, WithTenantShards(1, 1, 1), "Tenant Shard", "T2", 7, "BARU!"},
        ModeCase{"TenantShardsLevelUp", 11, WithTenantShards(1, 2, 2), "Tenant Shard", "T2", 7, "Level Up!"},
        ModeCase{"TenantShardsAdded", 11, WithTenantShards(2, 2, 1), "Tenant Shard", "T2", 7, ""},
        ModeCase{"TenantShardsAtMaximumLevel", 11, WithTenantShards(5, 12, 2), "Tenant Shard", "T2", 7, ""},
        ModeCase{"FacilityShards", 12,
                 [](UIPopupMain& p) {
                   p.facilityShardIds = {"f3"};
                   p.facilityShardCount = {{"f3", 3}};
                   // Held and granted are both 3, which alone would make the card new; the
                   // expected badge shows that a level-up comes first.
                   OwnFacility("f3", 2, 3);
                 },
                 "Facility Shard", "Ff3", 8, "Level Up!"}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(UIPopopMainCollectibleTest, TheCardPanelShowsLevelGrantAndProgressAgainstTheRequirement) {
  // The helper returns a function, and the second pair of parentheses runs it on the popup at
  // once.
  WithTenantShards(2, 2, 1)(*popup_);
  ShowReveal(11);
  const auto& panel = Collectible().tenantShardPanel;
  EXPECT_EQ(panel.levelText->text(), "LEVEL 2");
  EXPECT_EQ(panel.count->text(), "+1");
  // Copies held against the need at level 2, which is 3. As 2 is short of 3, the fill keeps its
  // default colour below.
  EXPECT_EQ(panel.sliderInfo->text(), "2/3");
  EXPECT_FLOAT_EQ(panel.slider->maxValue(), 3.0f);
  EXPECT_FLOAT_EQ(panel.slider->value(), 2.0f);
  EXPECT_EQ(panel.sliderFill->color(), Collectible().shardDefaultColor);
  EXPECT_EQ(panel.assetChanger->AssetValue, "2");
}

TEST_F(UIPopopMainCollectibleTest, ALevelPastTheRequirementTableReadsItsLastRow) {
  // Level 40 lies far past the five requirement rows; the last row (6) is read, never past it.
  WithTenantShards(40, 7, 1)(*popup_);
  ShowReveal(11);
  // The count is not cut down to the requirement: 7 held against 6 reads "7/6", and the fill takes
  // the full colour.
  EXPECT_EQ(Collectible().tenantShardPanel.sliderInfo->text(), "7/6");
  EXPECT_EQ(Collectible().tenantShardPanel.sliderFill->color(), Collectible().shardFullColor);
  EXPECT_EQ(BadgeShown(), "") << "level 40 is past the maximum level 5";
}

TEST_F(UIPopopMainCollectibleTest, AWallpaperBoughtInTheShopShowsThePremiumFrame) {
  popup_->wallpaper = 1;
  // Bought wallpapers are listed by id as text, while the popup carries the same id as a number.
  UserDataManager::data.boughtWallpapers = {"1"};
  ShowReveal(7);
  UIPopopMainCollectible& reveal = Collectible();
  EXPECT_TRUE(reveal.premiumSign->activeSelf());
  EXPECT_EQ(reveal.wallpaperFrame->sprite(), reveal.wallpaperFrameSprites.at(1));
}

TEST_F(UIPopopMainCollectibleTest, TheWelcomeVoiceFollowsTheVoiceListsThenTheGender) {
  struct Case {
    std::string id;
    std::string gender;
    std::vector<std::string> allowed;
  };
  // Ids "3" and "30" have a voice of their own. "11" is marked Female yet must draw from the boy
  // voices, which proves that the lists win over the gender; "40" and "41" are left to the gender.
  const std::vector<Case> cases = {
      {"3", "Male", {"tenant_in_3"}},
      {"30", "Female", {"tenant_in_30"}},
      {"11", "Female", {"tenant_boy_in_1", "tenant_boy_in_2"}},
      {"40", "Female", {"tenant_female_in_1", "tenant_female_in_2", "tenant_female_in_3"}},
      {"41", "Male", {"tenant_male_in_1", "tenant_male_in_2", "tenant_male_in_3", "tenant_male_in_4"}},
  };
  for (const Case& c : cases) {
    TenantDB tenant;
    tenant.id = c.id;
    tenant.genderType = c.gender;
    // Several voices can be allowed for one tenant, so repeated draws give a stray name more
    // chances to turn up. They do not prove that every allowed voice is used.
    for (int draw = 0; draw < 20; ++draw) {
      const std::string voice = UIPopopMainCollectible::WelcomeVoice(tenant);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), voice), c.allowed.end()) << c.id << ": " << voice;
    }
  }
  EXPECT_TRUE(UIPopopMainCollectible::IsSchoolBoy("29"));
  EXPECT_FALSE(UIPopopMainCollectible::IsSchoolBoy("3"));
}

TEST_F(UIPopopMainCollectibleTest, QueuedRevealsFollowOneAnotherThroughTheConfirmButton) {
  popup_->roomIds = {0};
  popup_->staffLevel = 3;
  // The staff entry carries no payload, so its level comes from popup_->staffLevel set above; the
  // tenant entry brings its own row.
  popup_->EnqueuePopUp("New Collectible", 9, {});
  popup_->EnqueuePopUp("New Collectible", 6, TenantRow("3"));
  ShowReveal(8);
  StepSeconds(0.5);
  UIPopopMainCollectible& reveal = Collectible();
  EXPECT_EQ(ShownGroups(), std::vector<std::string>{"Room"});

  Tap(*reveal.confirmButton);
  // No time is stepped after the tap, so the next reveal must already be up when the tap returns.
  EXPECT_TRUE(reveal.gameObject().activeSelf()) << "the next reveal plays at once";
  EXPECT_EQ(popup_->descriptionIndex, 9);
  EXPECT_EQ(ShownGroups(), std::vector<std::string>{"Staff"});
  EXPECT_EQ(reveal.displayName->text(), "Staff Level 3");
  EXPECT_TRUE(reveal.confirmButton->interactable()) << "the button is enabled again for the next reveal";
  StepSeconds(0.5);

  Tap(*reveal.confirmButton);
  EXPECT_EQ(ShownGroups(), std::vector<std::string>{"Tenant Silhouette"});
  EXPECT_EQ(reveal.displayName->text(), "T3") << "the queued tenant is restored";
  StepSeconds(0.5);

  Tap(*reveal.confirmButton);
  // With the queue used up, the popup's state clears on the tap itself, while the object stays
  // active until its hide clip ends; hence the wait before the last check.
  EXPECT_FALSE(popup_->lastPopop);
  EXPECT_TRUE(popup_->nextPopopIDs.empty());
  StepSeconds(1.0);
  EXPECT_FALSE(reveal.gameObject().activeSelf()) << "the hide clip's end deactivated it";
}

TEST_F(UIPopopMainCollectibleTest, AModeBeyondTheTableShowsNoPicture) {
  // One past 12, the last mode with a picture.
  ShowReveal(13);
  EXPECT_TRUE(ShownGroups().empty());
  EXPECT_FALSE(Collectible().badgeRect->activeSelf());
}

TEST_F(UIPopopMainCollectibleTest, CardBadgeNeverOffersALevelUpAtTheMaximumLevel) {
  struct Case {
    int count, granted, level, maxLevel;
    Badge expected;
  };
  // In the first row all copies are new and a level-up is due, and the level-up wins. In the
  // third, 2 copies fall short of the 3 that level 2 needs. At level 5 of 5, 20 copies give
  // nothing, but 3 held and 3 granted still count as new. A maxLevel of 0 sets no limit, so level
  // 9 can still rise.
  for (const Case& c : std::vector<Case>{{2, 2, 1, 5, Badge::LevelUp},
                                         {1, 1, 1, 5, Badge::New},
                                         {2, 1, 2, 5, Badge::None},
                                         {20, 3, 5, 5, Badge::None},
                                         {20, 3, 9, 0, Badge::LevelUp},
                                         {3, 3, 5, 5, Badge::New}}) {
    EXPECT_EQ(UIPopopMainCollectible::CardBadge(c.count, c.granted, c.level, c.maxLevel), c.expected)
        << c.count << "/" << c.granted << " at " << c.level << " of " << c.maxLevel;
  }
}

}  // namespace
