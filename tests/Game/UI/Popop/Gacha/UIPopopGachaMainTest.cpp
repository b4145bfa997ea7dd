/*
 * Drives the tenant draw popup from the action button of an empty room to the reveal, on simulated
 * time and with a simulated rewarded video. Each test sets its preconditions first (forced id,
 * owned records, lesson state, rank, video), then opens the popup, steps past the show clip and
 * the spin, and reads the cards, the popup manager and the saved progress. Tapping card 0 accepts
 * the free draw. Card 1 first takes a tap that plays the video and then a second one that accepts
 * its tenant. The shared state is the static user data and the debug id, so setup has to come
 * before the opening.
 */
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Sdk/AdNetwork/RewardedAd.h"
#include "tests/Game/UI/Popop/Gacha/GachaFixture.h"

namespace {

using GachaTesting::GachaFixture;

// The spin begins only once the show clip has ended, so tests step 0.5 s for the clip and then
// kSpinSeconds, 4.5 s in all, before they expect a settled card.
class UIPopopGachaMainTest : public GachaFixture {
 protected:
  /// Lets the show clip end and the free card spin and settle.
  void SettleFreeCard() { StepSeconds(kSpinSeconds); }

  /// A rewarded video loaded and ready, the player past rank 0.
  void ReadyVideo() {
    // The rank is not touched here: a test that expects the offer sets it to 1 itself.
    StepFrame();
    // An ASSERT in a helper leaves only the helper, not the calling test. It stands before back(),
    // which needs a non-empty list.
    ASSERT_FALSE(Sdk::AdNetwork::RewardedAd::Instances().empty());
    Sdk::AdNetwork::RewardedAd::Instances().back()->SimulateLoaded();
    ASSERT_TRUE(Halvex::Framework::Core::QVR::Advertisement().IsAdAvailable(
        Halvex::Framework::Advertisement::AdType::VideoRewarded));
  }

  // Needs at least one instance, so call it after ReadyVideo. It picks the last one, as ReadyVideo
  // does, so the events reach the ad that was loaded.
  static Sdk::AdNetwork::RewardedAd& Video() { return *Sdk::AdNetwork::RewardedAd::Instances().back(); }
};

struct RevealCase {
  const char* name;
  /// The player's record of tenant "2" before the draw; level 0 for none.
  int ownedLevel;
  // Cards held before the draw; read only when ownedLevel is above 0, since otherwise no record is
  // created.
  int ownedCount;
  // Compared with the popup manager's descriptionIndex: 0 for a new tenant, 1 when the card
  // completes a level requirement, 2 for any other owned tenant.
  int expectedMode;
  // Whether the reveal enters with the clip "pop_show_s"; among the cases only the new tenant
  // does.
  bool expectedSpecial;
  // An empty string means that the badge object must be inactive, and its text is then not
  // checked.
  const char* expectedBadge;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.name; }

class UIPopopGachaRevealTest : public UIPopopGachaMainTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(UIPopopGachaRevealTest, TheForcedDrawFromTheActionButtonFillsTheRoomAndRevealsInTheFittingMode) {
  const RevealCase& c = GetParam();
  // The record must exist before the room opens the popup, because the label on the card and the
  // reveal mode both depend on whether the tenant was already owned.
  if (c.ownedLevel > 0) Own("2", c.ownedLevel, c.ownedCount);
  PyrelDebug::forcedGachaId = 2;
  RoomMain& room = OpenGachaFromRoom();

  ASSERT_EQ(popup_->lastPopop, "Gacha");
  EXPECT_FALSE(popup_->isCloseable) << "the gacha is forced";
  StepFrame();
  EXPECT_FALSE(Gacha().isGachaRandoming()) << "the free draw waits for the show clip";
  StepSeconds(0.5);
  EXPECT_TRUE(Gacha().isGachaRandoming());
  SettleFreeCard();
  EXPECT_FALSE(Gacha().isGachaRandoming());
  // Asserted rather than expected, since the next line dereferences the result and an empty one
  // must end the test here.
  ASSERT_TRUE(Gacha().results()[0]);
  EXPECT_EQ(Gacha().results()[0]->id, "2");
  EXPECT_EQ(Card(0).photoChanger->AssetValue, "2") << "the spin settles on the drawn tenant";
  EXPECT_FLOAT_EQ(Card(0).photoRect->anchoredPosition().y, UIPopopGachaMain::PHOTO_REST_Y);
  EXPECT_EQ(Card(0).displayName->text(), "T2");
  EXPECT_TRUE(Card(0).displayName->gameObject().activeSelf());
  EXPECT_EQ(Card(0).label->activeSelf(), c.ownedLevel == 0) << "the new-tenant label";
  EXPECT_EQ(Card(0).photoMaterial, nullptr);
  EXPECT_FALSE(Card(1).gameObject().activeSelf()) << "no video is loaded";
  EXPECT_TRUE(log_.Contains("Forced to get: ID#2"));
  EXPECT_EQ(UserDataManager::data.analytics.count.gachaFree, 1);

  // No frame is stepped between this tap and the checks down to the reveal, so filling the room,
  // counting the choice and switching popups must all happen within the click itself.
  Tap(*Card(0).button);
  EXPECT_FALSE(Card(0).button->interactable());
  ASSERT_NE(room.progressData(), nullptr);
  EXPECT_TRUE(room.progressData()->isFilled);
  EXPECT_EQ(room.progressData()->tenantId, "2");
  EXPECT_EQ(UserDataManager::data.analytics.count.gachaAccept, 1);
  ASSERT_TRUE(popup_->tenant);
  EXPECT_EQ(popup_->tenant->id, "2");
  EXPECT_EQ(popup_->lastPopop, "New Collectible");
  EXPECT_EQ(popup_->descriptionIndex, c.expectedMode);
  EXPECT_FALSE(popup_->isCloseable) << "the reveal must be acknowledged";
  EXPECT_EQ(popup_->popops.at("New Collectible").popop->IsPlaying("pop_show_s"), c.expectedSpecial);
  UIPopopMainCollectible& reveal = Collectible();
  EXPECT_TRUE(reveal.tenant->activeSelf());
  EXPECT_EQ(reveal.displayName->text(), "T2");
  // Wrapped in std::string because comparing a const char* with a literal would compare addresses,
  // not text.
  EXPECT_EQ(reveal.badgeRect->activeSelf(), std::string(c.expectedBadge) != "");
  if (std::string(c.expectedBadge) != "") {
    EXPECT_EQ(reveal.badgeInfo->text(), c.expectedBadge);
  }

  StepSeconds(1.0);
  EXPECT_FALSE(GachaActive()) << "the gacha's hide clip deactivated it";
}

// The third and fourth numbers of a row are the count and the mode. A tenant at level 5 with 10
// cards goes to 11 and still yields mode 2, not 1. GoogleTest builds test names from these
// strings, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, UIPopopGachaRevealTest,
    ::testing::Values(
        RevealCase{"NewTenant", 0, 0, 0, true, "BARU!"},
        // One more card reaches the level-1 requirement of 2.
        RevealCase{"OwnedTenantReachesItsRequirement", 1, 1, 1, false, "Level Up!"},
        // Level 2 needs 3; one more card makes 1.
        RevealCase{"OwnedTenantGetsACard", 2, 0, 2, false, ""},
        // A card at its rarity's maximum level gains no level from more cards.
        RevealCase{"TenantAtMaximumLevel", 5, 10, 2, false, ""}),
    [](const ::testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.name); });

TEST_F(UIPopopGachaMainTest, APointerReleaseSkipsTheSpinUnlessALessonRuns) {
  PyrelDebug::forcedGachaId = 1;
  OpenGachaFromRoom();
  StepSeconds(0.5);
  ASSERT_TRUE(Gacha().isGachaRandoming());
  // Called directly in place of a pointer event. The card then has 1.0 s to settle, 1.5 s after
  // opening, where the tests that let it spin allow 4.5 s.
  Gacha().SkipGachaSpin();
  // Without the long spin the drawn photo enters at once and settles within a second.
  StepSeconds(1.0);
  EXPECT_FALSE(Gacha().isGachaRandoming());
  EXPECT_EQ(Card(0).photoChanger->AssetValue, "1");
  EXPECT_FLOAT_EQ(Card(0).photoRect->anchoredPosition().y, UIPopopGachaMain::PHOTO_REST_Y);
}

TEST_F(UIPopopGachaMainTest, DuringTheFirstGachaTheChoiceClosesEverythingInsteadOfRevealing) {
  // Overrides the fixture, which marks the lesson as done, and has to come before the popup opens.
  SetFirstGachaDone(false);
  PyrelDebug::forcedGachaId = 3;
  RoomMain& room = OpenGachaFromRoom();
  StepSeconds(0.5 + kSpinSeconds);
  Tap(*Card(0).button);
  EXPECT_EQ(room.progressData()->tenantId, "3");
  // With the lesson running, the tap leaves no current popup and lifts the closing lock at once;
  // only the hide clip still needs the following second.
  EXPECT_FALSE(popup_->lastPopop);
  EXPECT_TRUE(popup_->isCloseable);
  StepSeconds(1.0);
  EXPECT_FALSE(Collectible().gameObject().activeSelf());
  EXPECT_FALSE(GachaActive());
}

struct OfferCase {
  const char* name;
  bool videoReady;
  bool firstGachaDone;
  int rank;
  bool expectedOffer;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class UIPopopGachaOfferTest : public UIPopopGachaMainTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(UIPopopGachaOfferTest, TheVideoCardIsOfferedOnlyWithAVideoAfterTheFirstGachaAboveRankZero) {
  const OfferCase& c = GetParam();
  if (c.videoReady) ReadyVideo();
  SetFirstGachaDone(c.firstGachaDone);
  UserDataManager::data.rank->level = c.rank;
  OpenGachaFromRoom();
  StepSeconds(0.5 + kSpinSeconds);
  EXPECT_EQ(Card(1).gameObject().activeSelf(), c.expectedOffer);
  EXPECT_TRUE(Card(0).button->interactable()) << "card 0 can be chosen either way";
  // Text 0 goes with two cards to choose from, text 1 with the free card alone.
  EXPECT_EQ(Gacha().hint->text(), Gacha().descriptionTexts[c.expectedOffer ? 0 : 1]);
  EXPECT_NEAR(Gacha().hint->transform().localScale().x, 1.0f, 0.011f);
  if (c.expectedOffer) {
    EXPECT_TRUE(Card(1).button->interactable());
    EXPECT_TRUE(Gacha().adsAnim->IsPlaying("ads_idle")) << "the badge idles after the offer clip";
  }
}

// Each of the last three rows changes exactly one input of AllMet, so a failing row points at the
// one condition that was ignored.
INSTANTIATE_TEST_SUITE_P(Conditions, UIPopopGachaOfferTest,
                         ::testing::Values(OfferCase{"AllMet", true, true, 1, true},
                                           OfferCase{"NoVideo", false, true, 1, false},
                                           OfferCase{"FirstGachaRunning", true, false, 1, false},
                                           OfferCase{"RankZero", true, true, 0, false}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// No id is forced here, so both draws are random and the test compares the two ids instead of
// naming them.
TEST_F(UIPopopGachaMainTest, AWatchedVideoDrawsADifferentTenantForCardOne) {
  ReadyVideo();
  UserDataManager::data.rank->level = 1;
  OpenGachaFromRoom();
  StepSeconds(0.5 + kSpinSeconds);
  ASSERT_TRUE(Card(1).gameObject().activeSelf());
  Tap(*Card(1).button);
  EXPECT_FALSE(popup_->isCloseable);
  EXPECT_FALSE(Card(0).button->interactable()) << "no choice while the video plays";
  // The reward has to arrive before the close: a close without it counts as a failed video, as the
  // next test shows.
  Video().SimulateEarnedReward();
  Video().SimulateClosed();
  StepSeconds(kSpinSeconds + 1.0);
  ASSERT_TRUE(Gacha().results()[1]);
  EXPECT_NE(Gacha().results()[1]->id, Gacha().results()[0]->id) << "card 1 never repeats card 0";
  EXPECT_FLOAT_EQ(Gacha().adsRect->transform().localScale().x, 0.0f) << "the badge shrank away";
  EXPECT_EQ(UserDataManager::data.analytics.count.gachaAds, 1);
  EXPECT_TRUE(Card(0).button->interactable());

  // Copied before the tap, so the check below does not rely on the results staying filled after
  // the choice.
  const std::string chosen = Gacha().results()[1]->id;
  Tap(*Card(1).button);
  EXPECT_EQ(Room(0, 0)->progressData()->tenantId, chosen);
  EXPECT_EQ(popup_->lastPopop, "New Collectible");
}

TEST_F(UIPopopGachaMainTest, AVideoThatFailsReEnablesTheCardsAndCountsNothing) {
  ReadyVideo();
  UserDataManager::data.rank->level = 1;
  OpenGachaFromRoom();
  StepSeconds(0.5 + kSpinSeconds);
  Tap(*Card(1).button);
  Video().SimulateClosed();  // closed before the reward was earned
  // A few frames are enough, since a failed video starts no spin that would have to be waited out.
  StepFrames(3);
  EXPECT_TRUE(Card(0).button->interactable());
  EXPECT_TRUE(Card(1).button->interactable());
  EXPECT_FALSE(Gacha().results()[1]);
  EXPECT_FALSE(popup_->isCloseable) << "the gacha stays forced";
  EXPECT_EQ(UserDataManager::data.analytics.count.gachaAds, 0);
  EXPECT_TRUE(GachaActive());
}

struct NothingToDrawCase {
  const char* name;
  // -1 forces nothing, the value the fixture also restores; 99 names no row of the fixture's
  // tenant table.
  int forcedId;
  /// Every tenant already lives in a room.
  bool allTenantsStay;
};

void PrintTo(const NothingToDrawCase& c, std::ostream* os) { *os << c.name; }

class UIPopopGachaNothingTest : public UIPopopGachaMainTest, public ::testing::WithParamInterface<NothingToDrawCase> {};

TEST_P(UIPopopGachaNothingTest, NothingToDrawClosesThePopupAndLeavesTheRoomEmpty) {
  const NothingToDrawCase& c = GetParam();
  PyrelDebug::forcedGachaId = c.forcedId;
  if (c.allTenantsStay) {
    // These are all the tenants of the fixture's table, so marking each one as housed leaves the
    // draw without candidates. The flag goes on back(), the record Own has just appended.
    for (const char* id : {"1", "2", "3"}) {
      Own(id, 1, 1);
      UserDataManager::data.tenants.back().stayedAtVorn = true;
    }
  }
  RoomMain& room = OpenGachaFromRoom();
  // Steps the full time of a normal draw, so a spin or a count that started late would still show
  // up in the checks.
  StepSeconds(0.5 + kSpinSeconds);
  EXPECT_FALSE(popup_->lastPopop) << "no popup is left up without content";
  EXPECT_TRUE(popup_->isCloseable);
  EXPECT_FALSE(GachaActive());
  EXPECT_FALSE(room.progressData()->isFilled);
  EXPECT_EQ(UserDataManager::data.analytics.count.gachaFree, 0);
  EXPECT_TRUE(popup_->IsPopupDisable());
}

INSTANTIATE_TEST_SUITE_P(Faults, UIPopopGachaNothingTest,
                         ::testing::Values(NothingToDrawCase{"UnknownForcedTenant", 99, false},
                                           NothingToDrawCase{"EveryTenantStays", -1, true}),
                         [](const ::testing::TestParamInfo<NothingToDrawCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(UIPopopGachaMainTest, ASecondShowingStartsFromFreshCards) {
  PyrelDebug::forcedGachaId = 2;
  OpenGachaFromRoom();
  StepSeconds(0.5 + kSpinSeconds);
  Tap(*Card(0).button);
  StepSeconds(1.0);
  ASSERT_FALSE(GachaActive());
  EXPECT_FLOAT_EQ(Card(0).placeholder->anchoredPosition().y, UIPopopGachaMain::ORIGIN_POS.y);
  EXPECT_FLOAT_EQ(Card(0).photoRect->anchoredPosition().y, UIPopopGachaMain::OUTSIDE_POS);
  // Tenant "2" was drawn, so a photo of "1" shows that the card was reset and not merely left as
  // it was.
  EXPECT_EQ(Card(0).photoChanger->AssetValue, "1");
  EXPECT_FALSE(Card(0).displayName->gameObject().activeSelf());

  // The reveal locks closing until it is acknowledged, so the lock is lifted by hand before the
  // popup is dismissed.
  popup_->isCloseable = true;
  popup_->ShowPopUp(false, false, false, std::nullopt);
  StepSeconds(1.0);
  // Room (0, 0) is filled by now, so the second showing is given the next room and opened through
  // the manager instead of an action button.
  popup_->room = Room(0, 1);
  popup_->ShowPopUp(true, true, false, std::string("Gacha"));
  // Checked before any frame is stepped, while the new showing has not drawn yet; a filled result
  // could only be the old one.
  EXPECT_FALSE(Gacha().results()[0]) << "no card carries over from the last showing";
  EXPECT_FALSE(Card(0).button->interactable());
}

}  // namespace

namespace {

struct PlacementCase {
  const char* name;
  bool video;
  // Card 0's place once the free card has settled, then card 1's when it shows.
  float card0X;
  // Read only when a video is ready; the 0 in the row without one is never compared.
  float card1X;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class UIPopopGachaPlacementTest : public UIPopopGachaMainTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(UIPopopGachaPlacementTest, TheLoneCardStandsInTheMiddleAndTheHintLiesOnThePopupsPlate) {
  const PlacementCase& c = GetParam();
  if (c.video) {
    ReadyVideo();
    UserDataManager::data.rank->level = 1;
  }
  OpenGachaFromRoom();
  StepFrame();
  // Holds with and without a video: card 0 starts in the middle and moves to x 275 only when card
  // 1 joins it at -275, which keeps the pair centred.
  EXPECT_EQ(Card(0).rect->anchoredPosition(), (Engine::Vector2{0.0f, 200.0f})) << "alone while it spins";
  StepSeconds(0.5 + kSpinSeconds);
  ASSERT_EQ(Card(1).gameObject().activeSelf(), c.video);
  EXPECT_EQ(Card(0).rect->anchoredPosition(), (Engine::Vector2{c.card0X, 200.0f}));
  if (c.video) EXPECT_EQ(Card(1).rect->anchoredPosition(), (Engine::Vector2{c.card1X, 200.0f}));

  // The hint line sits on the popup's own plate, not on the rooms behind the overlay.
  Engine::Text& hint = *Gacha().hint;
  // The corners below are world positions that include scale. A hint still growing would be
  // smaller and could fit the plate by accident, so full size is required first.
  ASSERT_NEAR(hint.transform().localScale().x, 1.0f, 0.02f) << "the hint has grown in";
  Engine::Transform* panel = hint.transform().parent();
  ASSERT_NE(panel, nullptr);
  Engine::GameObject* plate = nullptr;
  for (std::size_t i = 0; i < panel->childCount(); ++i) {
    if (panel->GetChild(i).gameObject().Name() == "Plate") plate = &panel->GetChild(i).gameObject();
  }
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(plate->GetComponent<Engine::Image>(), nullptr);
  EXPECT_NE(plate->GetComponent<Engine::Image>()->sprite(), nullptr);
  // Siblings are drawn in index order, so the lower index puts the plate behind the text.
  EXPECT_LT(plate->transform().GetSiblingIndex(), hint.transform().GetSiblingIndex()) << "drawn under the hint";
  // Corner 0 is the lower left and corner 2 the upper right, so the four comparisons below bound
  // the hint on every side.
  const auto hintCorners = Engine::RectTransform::Of(hint.gameObject()).GetWorldCorners();
  const auto plateCorners = Engine::RectTransform::Of(*plate).GetWorldCorners();
  EXPECT_GE(hintCorners[0].x, plateCorners[0].x);
  EXPECT_GE(hintCorners[0].y, plateCorners[0].y);
  EXPECT_LE(hintCorners[2].x, plateCorners[2].x);
  EXPECT_LE(hintCorners[2].y, plateCorners[2].y);
}

INSTANTIATE_TEST_SUITE_P(Cards, UIPopopGachaPlacementTest,
                         ::testing::Values(PlacementCase{"NoVideoOneCard", false, 0.0f, 0.0f},
                                           PlacementCase{"AVideoTwoCards", true, 275.0f, -275.0f}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
