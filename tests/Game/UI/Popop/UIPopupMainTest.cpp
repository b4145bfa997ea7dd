/*
 * Drives the popup manager without the game scene, on a table of stub popups whose clips last a
 * quarter second. Control enters through ShowPopUp, which shows or hides, and through the overlay
 * and close-button handlers, which hide by their own rules. A hide that drops the overlay may
 * release the next queued popup, and only after that a pushed reward. The tests read the state
 * these calls share: the current id, the closeable flag, the queue's three parallel lists and the
 * context records. A popup still animating refuses some calls, so clips are left to end unless the
 * overlap itself is tested.
 */
#include "Game/UI/Popop/UIPopupMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Storage/Resources.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopopDisabler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::PeriodicRewardDB;
using Halvex::Vadozu::Pyrel::Database::RoomDB;
using Halvex::Vadozu::Pyrel::Database::ShopDB;
using Halvex::Vadozu::Pyrel::Database::TenantDB;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMain;
using Halvex::Vadozu::Pyrel::UI::Popop::PopupData;
using Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain;

// "A" and "B" stand for ordinary popups; the tests below use the others for rules tied to their
// ids, such as "Cloudsave" opening forced.
const std::vector<std::string> kPopupIds = {"A",         "B",       "Periodic", "New Packs",      "New Collectible",
                                            "Cloudsave", "Mission", "Rating",   "Offline Earning",
                                            "Periodic Confirmation"};
// Long enough that a popup is still animating in the frame of the call.
constexpr float kClipSeconds = 0.25f;

TenantDB Tenant(const std::string& id) {
  TenantDB tenant;
  tenant.id = id;
  return tenant;
}

PeriodicRewardDB Reward(int id) {
  PeriodicRewardDB reward;
  reward.id = id;
  return reward;
}

// The duration decides whether a queued shop row counts as an already applied boost.
ShopDB Shop(int id, float duration) {
  ShopDB shop;
  shop.id = id;
  shop.duration = duration;
  return shop;
}

// A scene whose popup manager spawned one popup per id from the popup table; each popup plays
// a short show and hide clip, and its hide clip leaves it active (no end event), as a popup
// still fading out would be.
class UIPopupMainTest : public Testing::EngineFixture {
 protected:
  // The templates and the table file must exist before the last statement: the manager is added to
  // an active object, so it wakes and spawns its popups at once.
  UIPopupMainTest() {
    Engine::Resources::SetRoots({resources_.Path()});
    std::string records;
    for (const std::string& id : kPopupIds) {
      const std::string path = "Popups/" + id;
      Engine::ObjectTemplate::Register(path, [](Engine::GameObject& root) {
        auto& animation = root.AddComponent<Engine::Animation>();
        for (const char* clip : {"pop_show", "pop_show_s", "pop_hide", "pop_quick_hide"}) {
          animation.AddClip(std::make_shared<Engine::AnimationClip>(clip, kClipSeconds));
        }
      });
      // The comma goes before each record but the first. For "A" the record names the prefab
      // "Popups/A", the path registered just above.
      records += std::string(records.empty() ? "" : ",") + R"({"Id":")" + id + R"(","Prefab":")" + path +
                 R"(","HasCloseButton":false,"closePosition":{"x":0,"y":0}})";
    }
    const std::filesystem::path file = resources_.File("Data/UIPopup/PopupDatas.json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the table is fully written
    // before the manager reads it.
    std::ofstream(file) << R"({"_popupDatas":[)" + records + "]}";
    popup_ = &Engine::GameObject::Create("Popups").AddComponent<UIPopupMain>();
  }

  ~UIPopupMainTest() override {
    // Templates are registered globally and would otherwise outlive this fixture.
    for (const std::string& id : kPopupIds) Engine::ObjectTemplate::Unregister("Popups/" + id);
  }

  // The first true asks for a show, the second for the overlay. It returns with the show clip
  // still playing; ShowSettled also waits 0.5 seconds, twice a clip's length.
  void Show(const std::string& id) { popup_->ShowPopUp(true, true, false, id); }
  /// Lets every show and hide clip end.
  void Settle() { StepSeconds(kClipSeconds * 2); }
  void ShowSettled(const std::string& id) {
    Show(id);
    Settle();
  }

  Testing::TempFolder resources_{"popups"};
  UIPopupMain* popup_ = nullptr;
};

TEST_F(UIPopupMainTest, SpawnsEveryPopupOfTheTableHiddenAndIsFoundByTheLocator) {
  EXPECT_EQ(Halvex::Vadozu::Pyrel::Shell::PQ::UI::Popop(), popup_);
  ASSERT_EQ(popup_->popops.size(), kPopupIds.size());
  for (const std::string& id : kPopupIds) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(popup_->popops.contains(id));
    Engine::Animation* animation = popup_->popops.at(id).popop.Get();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->gameObject().activeSelf());
  }
  EXPECT_TRUE(popup_->isCloseable);
  EXPECT_FALSE(popup_->lastPopop);
  EXPECT_TRUE(popup_->IsPopupDisable());
}

TEST_F(UIPopupMainTest, AShownPopupIsCurrentAndActive) {
  Show("A");
  EXPECT_EQ(popup_->lastPopop, "A");
  EXPECT_TRUE(popup_->IsPopupActive("A"));
  EXPECT_FALSE(popup_->IsPopupActive("B"));
  EXPECT_FALSE(popup_->IsPopupDisable());
  EXPECT_TRUE(popup_->popops.at("A").popop->IsPlaying("pop_show"));
}

TEST_F(UIPopupMainTest, TheSpecialShowPlaysItsClipOnceAndIsCleared) {
  popup_->isSpecial = true;
  Show("A");
  EXPECT_TRUE(popup_->popops.at("A").popop->IsPlaying("pop_show_s"));
  // The show consumes the flag, so "B" gets the ordinary clip without a reset by the caller.
  EXPECT_FALSE(popup_->isSpecial);
  Show("B");
  EXPECT_TRUE(popup_->popops.at("B").popop->IsPlaying("pop_show"));
}

struct RefusalCase {
  const char* name;
  bool closeable;
  /// Shown and settled first; empty for none.
  std::string shownFirst;
  bool showPanel;
  std::optional<std::string> id;
  std::optional<std::string> expectedCurrent;
  // Follows what was asked, not what happened: a refused hide gives true, a refused show false.
  bool expectedDisabled;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class UIPopupMainRefusalTest : public UIPopupMainTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UIPopupMainRefusalTest, RefusedCallsChangeNoPopupButTrackTheRequest) {
  const RefusalCase& c = GetParam();
  if (!c.shownFirst.empty()) ShowSettled(c.shownFirst);
  // Set only after the first popup is up, so that the flag governs the call under test.
  popup_->isCloseable = c.closeable;
  popup_->ShowPopUp(c.showPanel, false, false, c.id);
  EXPECT_EQ(popup_->lastPopop, c.expectedCurrent);
  EXPECT_EQ(popup_->IsPopupDisable(), c.expectedDisabled);
  if (!c.shownFirst.empty()) {
    // An optional without a value differs from any string, so a hide that leaves no current popup
    // expects the clip.
    EXPECT_EQ(popup_->popops.at(c.shownFirst).popop->IsPlaying("pop_hide"), c.expectedCurrent != c.shownFirst)
        << "only an accepted hide plays the hide clip";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UIPopupMainRefusalTest,
    ::testing::Values(
        // A refused hide still records that no popup is wanted up.
        RefusalCase{"ForcedPopupIgnoresAHide", false, "A", false, std::nullopt, "A", true},
        RefusalCase{"ForcedPopupIgnoresAHideById", false, "A", false, "A", "A", true},
        RefusalCase{"CloseablePopupHides", true, "A", false, std::nullopt, std::nullopt, true},
        RefusalCase{"HideWithNothingCurrent", true, "", false, std::nullopt, std::nullopt, true},
        RefusalCase{"UnknownIdIsNotShown", true, "A", true, "No Such Popup", "A", false},
        RefusalCase{"UnknownIdIsNotHidden", true, "A", false, "No Such Popup", "A", true}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(UIPopupMainTest, AShowIsRefusedWhileThatPopupStillAnimates) {
  ShowSettled("A");
  // No id means the current popup. Keeping the overlay (second argument) avoids the release of the
  // queue or a reward.
  popup_->ShowPopUp(false, true, false, std::nullopt);
  Show("A");
  EXPECT_FALSE(popup_->lastPopop) << "A is still playing its hide clip";
  Settle();
  Show("A");
  EXPECT_EQ(popup_->lastPopop, "A");
}

TEST_F(UIPopupMainTest, AQueuedPopupStillHidingWaitsForItsClipInsteadOfBeingLost) {
  // "A" steps aside for "B" and is queued to come back, as the mission popup does for a reward.
  ShowSettled("A");
  popup_->ShowPopUp(false, true, false, std::nullopt);
  // Queueing shows nothing by itself; "A" waits for a hide without overlay.
  popup_->EnqueuePopUp("A", 0, {});
  Show("B");
  ASSERT_EQ(popup_->lastPopop, "B");
  // "B" is taken at once, while "A" still plays its hide clip.
  popup_->ShowPopUp(false, false, false, std::nullopt);
  EXPECT_FALSE(popup_->lastPopop);
  EXPECT_EQ(popup_->nextPopopIDs, std::vector<std::string>{"A"}) << "A waits in the queue";
  // No further call is made: the manager tries the waiting entry again as frames pass and opens it
  // once the clip has ended.
  Settle();
  EXPECT_EQ(popup_->lastPopop, "A");
  EXPECT_TRUE(popup_->nextPopopIDs.empty());
}

struct DequeueCase {
  const char* name;
  std::vector<std::string> queued;
  std::optional<std::string> id;
  std::vector<std::string> expectedIds;
  std::vector<int> expectedIndexes;
};

void PrintTo(const DequeueCase& c, std::ostream* os) { *os << c.name; }

class UIPopupMainDequeueTest : public UIPopupMainTest, public ::testing::WithParamInterface<DequeueCase> {};

TEST_P(UIPopupMainDequeueTest, RemovesOneEntryFromAllThreeLists) {
  const DequeueCase& c = GetParam();
  for (std::size_t i = 0; i < c.queued.size(); ++i) {
    // Entry i carries index i and tenant "t" plus i, so the survivors can be told apart even when
    // their ids are equal.
    popup_->EnqueuePopUp(c.queued[i], static_cast<int>(i), Tenant("t" + std::to_string(i)));
  }
  popup_->DequeuePopUp(c.id);
  EXPECT_EQ(popup_->nextPopopIDs, c.expectedIds);
  EXPECT_EQ(popup_->nextPopopIndexes, c.expectedIndexes);
  // The sizes must match before the loop indexes the list; std::get would throw if an entry held
  // another type of record.
  ASSERT_EQ(popup_->nextPopopDatas.size(), c.expectedIndexes.size());
  for (std::size_t i = 0; i < c.expectedIndexes.size(); ++i) {
    EXPECT_EQ(std::get<TenantDB>(popup_->nextPopopDatas[i]).id, "t" + std::to_string(c.expectedIndexes[i]));
  }
}

// With B, A, A queued as 0, 1, 2, taking "A" removes entry 1 and leaves indexes 0 and 2. Without
// an id the head goes: A, B, A becomes B, A with 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIPopupMainDequeueTest,
    ::testing::Values(DequeueCase{"NoneTakesTheHead", {"A", "B", "A"}, std::nullopt, {"B", "A"}, {1, 2}},
                      DequeueCase{"IdTakesItsFirstEntry", {"B", "A", "A"}, "A", {"B", "A"}, {0, 2}},
                      DequeueCase{"IdNotQueuedChangesNothing", {"A", "B"}, "Rating", {"A", "B"}, {0, 1}},
                      DequeueCase{"EmptyQueueByNone", {}, std::nullopt, {}, {}},
                      DequeueCase{"EmptyQueueById", {}, "A", {}, {}}),
    [](const ::testing::TestParamInfo<DequeueCase>& info) { return std::string(info.param.name); });

struct QueuedContextCase {
  const char* name;
  std::string id;
  int index;
  PopupData data;
  bool expectedCloseable;
  std::optional<std::string> expectedTenant;
  std::optional<int> expectedReward;
  std::optional<int> expectedShop;
  bool expectedIgnoreReward;
};

void PrintTo(const QueuedContextCase& c, std::ostream* os) { *os << c.name; }

class UIPopupMainQueuedContextTest : public UIPopupMainTest,
                                     public ::testing::WithParamInterface<QueuedContextCase> {};

TEST_P(UIPopupMainQueuedContextTest, RestoresTheContextOfTheHeadAndShowsIt) {
  const QueuedContextCase& c = GetParam();
  // Values that no queued entry carries: finding "before", 99 or 98 afterwards means that record
  // was left alone.
  popup_->tenant = Tenant("before");
  popup_->reward = Reward(99);
  popup_->shop = Shop(98, 0);
  popup_->isSpecial = true;
  popup_->EnqueuePopUp(c.id, c.index, c.data);
  // A second entry proves that just the head is taken off.
  popup_->EnqueuePopUp("Mission", 5, {});

  popup_->ShowQueuedPopUp();

  EXPECT_EQ(popup_->lastPopop, c.id);
  EXPECT_EQ(popup_->descriptionIndex, c.index);
  EXPECT_EQ(popup_->isCloseable, c.expectedCloseable);
  EXPECT_FALSE(popup_->isSpecial);
  // Comparing ids as optionals keeps a cleared record distinct from one with another id.
  EXPECT_EQ(popup_->tenant ? std::optional<std::string>(popup_->tenant->id) : std::nullopt, c.expectedTenant);
  EXPECT_EQ(popup_->reward ? std::optional<int>(popup_->reward->id) : std::nullopt, c.expectedReward);
  EXPECT_EQ(popup_->shop ? std::optional<int>(popup_->shop->id) : std::nullopt, c.expectedShop);
  EXPECT_EQ(popup_->ignoreReward, c.expectedIgnoreReward);
  EXPECT_EQ(popup_->nextPopopIDs, std::vector<std::string>{"Mission"});
  EXPECT_EQ(popup_->nextPopopIndexes, std::vector<int>{5});
}

// "New Collectible" takes the queued tenant. "Periodic" goes by index: 0 replaces the reward,
// taking a shop row by its id (12) or clearing it when no record came; 2 replaces the shop and
// sets ignoreReward if the duration is above zero (600 yes, 0 no); 3 leaves both. Of these ids
// only "Rating" stays closeable.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIPopupMainQueuedContextTest,
    ::testing::Values(
        QueuedContextCase{"CollectibleTakesItsTenant", "New Collectible", 6, Tenant("7"), false, "7", 99, 98, false},
        QueuedContextCase{"PacksIgnoreOtherData", "New Packs", 8, RoomDB{}, false, "before", 99, 98, false},
        QueuedContextCase{"PeriodicRewardMode", "Periodic", 0, Reward(9), false, "before", 9, 98, false},
        QueuedContextCase{"PeriodicRewardModeTakesAShopRow", "Periodic", 0, Shop(12, 0), false, "before", 12, 98, false},
        QueuedContextCase{"PeriodicRewardModeWithoutRecord", "Periodic", 0, {}, false, "before", std::nullopt, 98, false},
        QueuedContextCase{"PeriodicBoostAlreadyApplied", "Periodic", 2, Shop(10, 600), false, "before", 99, 10, true},
        QueuedContextCase{"PeriodicItemWithoutDuration", "Periodic", 2, Shop(11, 0), false, "before", 99, 11, false},
        QueuedContextCase{"PeriodicOtherModeKeepsBoth", "Periodic", 3, Reward(5), false, "before", 99, 98, false},
        QueuedContextCase{"CloudsaveIsForced", "Cloudsave", 0, {}, false, "before", 99, 98, false},
        QueuedContextCase{"OtherIdsKeepTheContext", "Rating", 4, Tenant("x"), true, "before", 99, 98, false}),
    [](const ::testing::TestParamInfo<QueuedContextCase>& info) { return std::string(info.param.name); });

TEST_F(UIPopupMainTest, ShowQueuedPopUpOnAnEmptyQueueDoesNothing) {
  // The 3 would be overwritten if an absent entry were treated as one with index 0.
  popup_->descriptionIndex = 3;
  popup_->ShowQueuedPopUp();
  EXPECT_FALSE(popup_->lastPopop);
  EXPECT_EQ(popup_->descriptionIndex, 3);
}

TEST_F(UIPopupMainTest, HidingWithTheOverlayReleasesTheQueueOneEntryAtATime) {
  ShowSettled("A");
  popup_->EnqueuePopUp("New Collectible", 6, Tenant("3"));
  popup_->EnqueuePopUp("Mission", 0, {});

  // Switching popups keeps the overlay, which holds the queue back.
  popup_->ShowPopUp(false, true, false, std::nullopt);
  EXPECT_FALSE(popup_->lastPopop);
  EXPECT_EQ(popup_->nextPopopIDs.size(), 2u);
  ShowSettled("B");

  // Dropping the overlay releases the head within the same call. "Mission" stays queued because
  // the released popup is now up.
  popup_->ShowPopUp(false, false, false, std::nullopt);
  EXPECT_EQ(popup_->lastPopop, "New Collectible");
  EXPECT_EQ(popup_->descriptionIndex, 6);
  ASSERT_TRUE(popup_->tenant);
  EXPECT_EQ(popup_->tenant->id, "3");
  EXPECT_EQ(popup_->nextPopopIDs, std::vector<std::string>{"Mission"});
  EXPECT_FALSE(popup_->IsPopupDisable());

  Settle();
  // "New Collectible" came up forced, so the next hide would be refused if the flag stayed false.
  popup_->isCloseable = true;  // the reveal's own confirm button
  popup_->ShowPopUp(false, false, false, std::nullopt);
  EXPECT_EQ(popup_->lastPopop, "Mission");
  EXPECT_EQ(popup_->descriptionIndex, 0);
  EXPECT_TRUE(popup_->nextPopopIDs.empty());
}

// A reveal's hide that releases the queue may bring the same popup straight back (a refused plain
// panel between two reveals does): it must stay up, and fill itself again as any showing does.
TEST_F(UIPopupMainTest, AHideThatReleasesTheSamePopupFromTheQueueShowsItAfreshInsteadOfHidingIt) {
  // Counts activations of the popup's object. It is added while "A" is inactive, so the first show
  // makes the first count.
  struct EnableCounter : Engine::Behaviour {
    int enables = 0;
    void OnEnable() override { ++enables; }
  };
  Engine::Animation& a = *popup_->popops.at("A").popop;
  EnableCounter& counter = a.gameObject().AddComponent<EnableCounter>();
  ShowSettled("A");
  ASSERT_EQ(counter.enables, 1);
  popup_->EnqueuePopUp("A", 3, {});

  // The queue holds the very popup being hidden. It is switched off and on again, giving a second
  // OnEnable, and plays the show clip instead of the hide clip, whose end would take it down.
  popup_->ShowPopUp(false, false, false, std::nullopt);
  EXPECT_EQ(popup_->lastPopop, "A");
  EXPECT_EQ(popup_->descriptionIndex, 3);
  EXPECT_TRUE(a.IsPlaying("pop_show"));
  EXPECT_FALSE(a.IsPlaying("pop_hide"));
  EXPECT_EQ(counter.enables, 2) << "shown afresh";
  Settle();
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_TRUE(popup_->IsPopupActive("A"));
}

TEST_F(UIPopupMainTest, WhileATutorialRunsOnlyTheOverlayTapReleasesTheQueue) {
  // Nothing here connects this object to the manager; a TutorialMain in the scene with onProgress
  // set is enough to hold the queue.
  TutorialMain& tutorial = Engine::GameObject::Create("Tutorial").AddComponent<TutorialMain>();
  tutorial.onProgress = true;
  ShowSettled("A");
  popup_->EnqueuePopUp("Mission", 2, {});

  // The hide itself goes through and "A" is no longer current; only the release is held back.
  popup_->ShowPopUp(false, false, false, std::nullopt);
  EXPECT_FALSE(popup_->lastPopop);
  EXPECT_EQ(popup_->nextPopopIDs.size(), 1u);

  Settle();
  ShowSettled("B");
  // The overlay handler closes with the quick clip and releases the queue although the tutorial is
  // still running.
  popup_->OverlayCloser();
  EXPECT_EQ(popup_->lastPopop, "Mission");
  EXPECT_EQ(popup_->descriptionIndex, 2);
  EXPECT_TRUE(popup_->nextPopopIDs.empty());
  EXPECT_TRUE(popup_->popops.at("B").popop->IsPlaying("pop_quick_hide"));
}

struct OverlayRefusalCase {
  const char* name;
  std::string shown;
  bool closeable;
  // False leaves the show clip running when the tap comes.
  bool settled;
};

void PrintTo(const OverlayRefusalCase& c, std::ostream* os) { *os << c.name; }

class UIPopupMainOverlayTest : public UIPopupMainTest, public ::testing::WithParamInterface<OverlayRefusalCase> {};

TEST_P(UIPopupMainOverlayTest, TheOverlayTapLeavesSomePopupsUp) {
  const OverlayRefusalCase& c = GetParam();
  Show(c.shown);
  if (c.settled) Settle();
  popup_->isCloseable = c.closeable;
  // The entry serves as a probe: if the tap were accepted, it would leave the queue.
  popup_->EnqueuePopUp("Mission", 0, {});
  popup_->OverlayCloser();
  EXPECT_EQ(popup_->lastPopop, c.shown);
  EXPECT_EQ(popup_->nextPopopIDs.size(), 1u) << "a refused close releases nothing";
}

// Three separate grounds: "Offline Earning" refuses although closeable, a forced popup refuses by
// its flag, and a closeable one refuses while its show clip plays.
INSTANTIATE_TEST_SUITE_P(Cases, UIPopupMainOverlayTest,
                         ::testing::Values(OverlayRefusalCase{"OfflineEarning", "Offline Earning", true, true},
                                           OverlayRefusalCase{"ForcedPopup", "A", false, true},
                                           OverlayRefusalCase{"StillShowing", "A", true, false}),
                         [](const ::testing::TestParamInfo<OverlayRefusalCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(UIPopupMainTest, APendingPushRewardOpensWhenThePopupClosesWithoutOverlay) {
  ShowSettled("A");
  popup_->queuedNotifKey = "gem";
  popup_->ShowPopUp(false, true, false, std::nullopt);
  EXPECT_FALSE(popup_->lastPopop) << "a switch keeps the overlay and waits";
  ShowSettled("B");
  popup_->ShowPopUp(false, false, false, std::nullopt);
  // The waiting key opens "Periodic" as a forced popup with index 1, and only after a hide that
  // drops the overlay.
  EXPECT_EQ(popup_->lastPopop, "Periodic");
  EXPECT_EQ(popup_->descriptionIndex, 1);
  EXPECT_FALSE(popup_->isCloseable);
}

TEST_F(UIPopupMainTest, TheCloseHandlersRaiseTheEventOnlyWhileAPopupIsCurrent) {
  int raised = 0;
  Engine::Subscription subscription = popup_->OnPopupCloseEvent.Add([&raised] { ++raised; });
  popup_->OnPopUpClose();
  EXPECT_EQ(raised, 0);
  ShowSettled("A");
  // The flag does not stop OnPopUpClose from raising the event and marking popups as disabled, yet
  // it makes OverlayCloser refuse, so "A" stays current.
  popup_->isCloseable = false;
  popup_->OnPopUpClose();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(popup_->IsPopupDisable());
  popup_->OverlayCloser();
  EXPECT_EQ(popup_->lastPopop, "A") << "OnPopUpClose itself does not check the overlay's refusals";
}

// A pushed reward must not cover a popup that the same hide released from the queue.
TEST_F(UIPopupMainTest, APushRewardWaitsBehindAQueuedPopupReleasedByTheSameHide) {
  struct Case {
    const char* name;
    bool byOverlay;
  };
  // Both ways of closing release the queue and check the reward, so each must hold the reward
  // back.
  for (const Case& c : std::vector<Case>{{"hide without overlay", false}, {"overlay tap", true}}) {
    SCOPED_TRACE(c.name);
    ShowSettled("A");
    popup_->queuedNotifKey = "gem";
    popup_->EnqueuePopUp("Mission", 4, {});
    if (c.byOverlay) {
      popup_->OverlayCloser();
    } else {
      popup_->ShowPopUp(false, false, false, std::nullopt);
    }
    EXPECT_EQ(popup_->lastPopop, "Mission");
    EXPECT_EQ(popup_->descriptionIndex, 4);
    // "Mission" leaves the flag true; the reward would have set it to false.
    EXPECT_TRUE(popup_->isCloseable);
    EXPECT_FALSE(popup_->IsPopupActive("Periodic"));
    EXPECT_EQ(popup_->queuedNotifKey, "gem") << "the reward still waits";

    Settle();
    popup_->ShowPopUp(false, false, false, std::nullopt);
    EXPECT_EQ(popup_->lastPopop, "Periodic") << "and opens once the released popup has gone";
    EXPECT_EQ(popup_->descriptionIndex, 1);
    EXPECT_FALSE(popup_->isCloseable);

    // Back to a clean screen for the next case.
    Settle();
    // The key goes first, or the hide below could open the reward again. The flag must be true as
    // well, because "Periodic" came up forced and would refuse to hide.
    popup_->queuedNotifKey.reset();
    popup_->isCloseable = true;
    popup_->ShowPopUp(false, false, false, std::nullopt);
    Settle();
  }
}

TEST_F(UIPopupMainTest, IsPopupPlayingAnimationNamesTheClipOfASpawnedPopup) {
  Show("A");
  EXPECT_TRUE(popup_->IsPopupPlayingAnimation("A", "pop_show"));
  EXPECT_FALSE(popup_->IsPopupPlayingAnimation("A", "pop_hide"));
  EXPECT_FALSE(popup_->IsPopupPlayingAnimation("B", "pop_show"));
  // An id absent from the table gives false rather than an error.
  EXPECT_FALSE(popup_->IsPopupPlayingAnimation("No Such Popup", "pop_show"));
}

// Runs until it is stopped, adding one per frame. It keeps the reference across each wait, so the
// counter must outlive the routine.
Engine::Routine CountFrames(int& frames) {
  for (;;) {
    co_await Engine::NextFrame();
    ++frames;
  }
}

TEST_F(UIPopupMainTest, EveryHideStopsTheRunningRoutineAndANewRunReplacesTheOld) {
  int first = 0;
  int second = 0;
  ShowSettled("A");
  popup_->RunCoroutine(true, CountFrames(first));
  StepFrames(2);
  popup_->RunCoroutine(true, CountFrames(second));
  StepFrames(2);
  EXPECT_EQ(first, 2) << "the second run stopped the first";
  EXPECT_EQ(second, 2);

  popup_->isCloseable = false;
  // The routine is stopped whether or not the hide is accepted, so the count stays at 2.
  popup_->ShowPopUp(false, true, false, std::nullopt);
  EXPECT_EQ(popup_->lastPopop, "A") << "the hide is refused";
  StepFrames(2);
  EXPECT_EQ(second, 2) << "but the routine stopped all the same";

  popup_->RunCoroutine(true, CountFrames(first));
  // Called without a frame in between, so the routine just started gets no chance to count and
  // first keeps its earlier 2.
  popup_->RunCoroutine(false);
  StepFrames(2);
  EXPECT_EQ(first, 2) << "a run of false only stops";
}

struct FlyingRewardCase {
  const char* name;
  std::string id;
  int mode;
  bool byOverlay;
  bool expectedStarted;
};

void PrintTo(const FlyingRewardCase& c, std::ostream* os) { *os << c.name; }

class UIPopupMainFlyingRewardTest : public UIPopupMainTest, public ::testing::WithParamInterface<FlyingRewardCase> {};

TEST_P(UIPopupMainFlyingRewardTest, ClosingARewardPopupSendsTheFlyingRewardAway) {
  const FlyingRewardCase& c = GetParam();
  int started = 0;
  // The manager calls this hook to get the routine that sends the reward away; the body counts its
  // start and ends at once.
  popup_->rewardCarrierHiding = [&started]() -> Engine::Routine {
    ++started;
    co_return;
  };
  // For "Periodic Confirmation" the mode decides between an ad offer (0) and a shop item (1).
  popup_->descriptionIndex = c.mode;
  ShowSettled(c.id);
  if (c.byOverlay) {
    popup_->OverlayCloser();
  } else {
    popup_->ShowPopUp(false, false, false, std::nullopt);
  }
  EXPECT_FALSE(popup_->lastPopop);
  EXPECT_EQ(started, c.expectedStarted ? 1 : 0);
}

// "Periodic" starts the routine in both modes tried, 0 and 2; "Periodic Confirmation" only in mode
// 0. The way of closing makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIPopupMainFlyingRewardTest,
    ::testing::Values(FlyingRewardCase{"PeriodicHidden", "Periodic", 2, false, true},
                      FlyingRewardCase{"PeriodicByOverlay", "Periodic", 0, true, true},
                      FlyingRewardCase{"AdOfferHidden", "Periodic Confirmation", 0, false, true},
                      FlyingRewardCase{"AdOfferByOverlay", "Periodic Confirmation", 0, true, true},
                      FlyingRewardCase{"ShopItemHidden", "Periodic Confirmation", 1, false, false},
                      FlyingRewardCase{"ShopItemByOverlay", "Periodic Confirmation", 1, true, false},
                      FlyingRewardCase{"OtherPopup", "Mission", 0, true, false}),
    [](const ::testing::TestParamInfo<FlyingRewardCase>& info) { return std::string(info.param.name); });

}  // namespace

// The scene sets the close button and the overlay before the manager wakes.
class UIPopupMainWiredTest : public UIPopupMainTest {
 protected:
  // The base constructor has already made a manager, so it is destroyed and a frame passes before
  // the new one wakes. Tests of this class use wired_, since popup_ refers to the destroyed
  // object. The root is inactive while the fields are set, as the button handlers are connected on
  // waking.
  UIPopupMainWiredTest() {
    Engine::GameObject& root = Engine::GameObject::Create("Wired Popups");
    root.SetActive(false);
    wired_ = &root.AddComponent<UIPopupMain>();
    Engine::GameObject& overlay = Engine::GameObject::Create("Overlay", &root.transform());
    wired_->OverlayAnimation = &overlay.AddComponent<Engine::Animation>();
    overlayButton_ = &overlay.AddComponent<Engine::Button>();
    wired_->CloseButton = &Engine::GameObject::Create("Close", &root.transform()).AddComponent<Engine::Button>();
    Engine::Object::Destroy(popup_->gameObject());
    StepFrame();
    root.SetActive(true);
  }

  UIPopupMain* wired_ = nullptr;
  Engine::Button* overlayButton_ = nullptr;
};

TEST_F(UIPopupMainWiredTest, TheCloseButtonForcesAForcedPopupShut) {
  int raised = 0;
  Engine::Subscription subscription = wired_->OnPopupCloseEvent.Add([&raised] { ++raised; });
  wired_->ShowPopUp(true, true, false, std::string("A"));
  Settle();
  wired_->isCloseable = false;
  // The button sets isCloseable itself so that the hide is accepted, which is why a forced popup
  // gives way here but not to the overlay.
  wired_->CloseButton->onClick().Invoke();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(wired_->isCloseable);
  EXPECT_FALSE(wired_->lastPopop);
  EXPECT_TRUE(wired_->popops.at("A").popop->IsPlaying("pop_hide"));
}

TEST_F(UIPopupMainWiredTest, TheOverlayTapClosesQuicklyAndReleasesTheQueue) {
  wired_->ShowPopUp(true, true, false, std::string("A"));
  Settle();
  wired_->EnqueuePopUp("Rating", 0, {});
  // The overlay uses the quick clip, and "Rating" opens in the same call while "A" is still
  // fading.
  overlayButton_->onClick().Invoke();
  EXPECT_TRUE(wired_->popops.at("A").popop->IsPlaying("pop_quick_hide"));
  EXPECT_EQ(wired_->lastPopop, "Rating");
  EXPECT_TRUE(wired_->nextPopopIDs.empty());
}

TEST_F(UIPopupMainWiredTest, TheEndOfAHideClipDeactivatesThePopupAndTheCloseButtonUnlessTheNextKeepsIt) {
  Engine::GameObject& closeObject = wired_->CloseButton->gameObject();
  closeObject.AddComponent<Halvex::Vadozu::Pyrel::UI::Popop::UIPopopDisabler>().DisablePopop();
  EXPECT_TRUE(closeObject.activeSelf()) << "the close button's own disabler does nothing";

  Engine::GameObject& a = wired_->popops.at("A").popop->gameObject();
  auto& disabler = a.AddComponent<Halvex::Vadozu::Pyrel::UI::Popop::UIPopopDisabler>();
  wired_->ShowPopUp(true, true, false, std::string("A"));
  Settle();
  wired_->ShowPopUp(false, false, false, std::nullopt);
  EXPECT_TRUE(wired_->IsPopupActive("A")) << "still fading out";
  // The clips here carry no end event, so the test calls by hand what the end of a hide clip would
  // call. With no popup current, the close button goes with it.
  disabler.DisablePopop();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(wired_->IsPopupActive("A"));
  EXPECT_FALSE(closeObject.activeSelf()) << "no current popup keeps the close button";
}

// A tap on the overlay of a popup that refuses to close is no close at all.
TEST_F(UIPopupMainWiredTest, ARefusedOverlayTapRaisesNoCloseAndKeepsThePopupActive) {
  struct Case {
    const char* name;
    std::string shown;
    bool closeable;
    bool settled;
  };
  const std::vector<Case> cases = {{"forced", "A", false, true},
                                   {"offline earnings", "Offline Earning", true, true},
                                   {"still showing", "B", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int raised = 0;
    Engine::Subscription subscription = wired_->OnPopupCloseEvent.Add([&raised] { ++raised; });
    wired_->ShowPopUp(true, true, false, c.shown);
    if (c.settled) Settle();
    wired_->isCloseable = c.closeable;
    overlayButton_->onClick().Invoke();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(wired_->lastPopop, c.shown);
    // Unlike a refused ShowPopUp hide, which marks popups as disabled, a refused tap leaves this
    // state alone.
    EXPECT_FALSE(wired_->IsPopupDisable()) << "the popup still counts as up";
    EXPECT_TRUE(wired_->IsPopupActive(c.shown));

    // The popup's own confirm closes it before the next case.
    Settle();
    // The flag has to be true again, or the forced case would refuse this hide and leave its popup
    // up for the next.
    wired_->isCloseable = true;
    wired_->ShowPopUp(false, false, false, std::nullopt);
    Settle();
  }
}

TEST_F(UIPopupMainWiredTest, AnAcceptedOverlayTapRaisesTheCloseOnce) {
  int raised = 0;
  Engine::Subscription subscription = wired_->OnPopupCloseEvent.Add([&raised] { ++raised; });
  wired_->ShowPopUp(true, true, false, std::string("A"));
  Settle();
  overlayButton_->onClick().Invoke();
  // A count of 1 shows that closing through the overlay does not raise the event a second time as
  // the popup hides.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(wired_->IsPopupDisable());
  EXPECT_FALSE(wired_->lastPopop);
}
