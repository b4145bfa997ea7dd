// No popup traps the player: every id of the popup table, opened in the real game scene with the
// context its opener sets, closes through its own controls, and afterwards no popup, overlay or
// queue is left. A popup without a look of its own (a plain panel) closes on its "Oke"; the
// game never shows one forced, so it is opened as a closeable one.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Core/SettingsAsset.h"
#include "Engine/UI/Button.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/UIPopupDatas.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/Popop/UIPopupPlain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UI::Popop::UIPopupMain;
using P::UserData::UserDataManager;

// The bracketed values are markers, not paths: PressControl compares them before it falls back to
// searching for a child by path.
constexpr const char* kCloseButton = "<close button>";
constexpr const char* kFirstCard = "<first card>";
/// The chooser's confirm button, pressed for the choice and again for its confirmation.
constexpr const char* kConfirmTwice = "<confirm twice>";

struct PopupCase {
  // Becomes part of the gtest test name, which allows no spaces, unlike id with values such as
  // "Staff Confirmation".
  const char* name;
  const char* id;
  // Goes into descriptionIndex before the show; "Periodic Confirmation" runs once with 0 and once
  // with 1.
  int mode;
  /// The opener's forced flag.
  bool forced;
  /// Fills the rest of the context as the opener does.
  std::function<void(UIPopupMain&)> context;
  /// The control that closes it, under the popup's object; the shared close button; or a card
  /// of the gacha.
  const char* control;
};

// gtest finds this by argument-dependent lookup and prints the case's name in failures instead of
// its raw bytes.
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

// For popups that need no context; the test calls context unconditionally, and an empty
// std::function would throw.
void None(UIPopupMain&) {}

std::vector<PopupCase> Cases();

class UIPopupEveryIdTest : public Testing::LaunchedGame, public ::testing::WithParamInterface<PopupCase> {
 protected:
  // The speed-up case sets this static flag. The destructor clears it even when an assertion has
  // left the test early, so the next test does not inherit it.
  ~UIPopupEveryIdTest() override { P::Shell::PyrelDebug::pauseTimeUpdate = false; }
  static UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  static std::string Current() { return Popups().lastPopop.value_or(""); }
  static std::string ControlOf(const std::string& id);

  // Turns a case's control into an object and presses it; false means it was not found, not ready
  // or not pressed. The plain check comes first, so for a plain panel the given path is ignored in
  // favour of "Confirm".
  bool PressControl(Engine::GameObject& popup, const std::string& path) {
    Engine::GameObject* control = nullptr;
    if (popup.GetComponent<P::UI::Popop::UIPopupPlain>() != nullptr) {
      control = &popup.transform().Find("Confirm")->gameObject();
    } else if (path == kCloseButton) {
      control = &Popups().CloseButton->gameObject();
    } else if (path == kFirstCard) {
      auto* gacha = popup.GetComponent<P::UI::Popop::Gacha::UIPopopGachaMain>();
      if (gacha == nullptr || gacha->elements.empty()) return false;
      Engine::Button* card = gacha->elements.at(0)->button.Get();
      // The card has to become interactable before it is pressed, and gets up to 10 seconds for
      // that; a further 3 seconds pass before the press.
      if (!player().WaitUntil([card] { return card->interactable(); }, 10.0)) return false;
      player().Wait(3.0);
      control = &card->gameObject();
    } else if (path == kConfirmTwice) {
      // The first press makes the choice; after 0.6 seconds the same button is pressed again by
      // the common return below.
      Engine::Transform* confirm = popup.transform().Find("Panel/Buttons/Confirm");
      if (confirm == nullptr || !player().Press(confirm->gameObject())) return false;
      player().Wait(0.6);
      control = &confirm->gameObject();
    } else if (Engine::Transform* part = popup.transform().Find(path)) {
      control = &part->gameObject();
    }
    return control != nullptr && player().Press(*control);
  }
};

TEST_P(UIPopupEveryIdTest, ClosesThroughItsOwnControls) {
  const PopupCase& c = GetParam();
  // The lessons complete as they start: this is about the popups, not the lessons.
  SkipLessons();
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(player().Press(Room0().managerUI()->unlockButton->gameObject()));
  // The loop includes AfterFirstStaff itself. The markers are set in the data of the running game,
  // and the relaunch then starts a session in which those lessons are done.
  for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
    UserDataManager::data.tutorial[marker] = true;
  }
  ASSERT_TRUE(Relaunch());
  ASSERT_TRUE(Popups().IsPopupDisable()) << "up: " << Current();

  ASSERT_TRUE(Popups().popops.contains(c.id));
  Engine::GameObject& popup = Popups().popops.at(c.id).popop->gameObject();
  const bool plain = popup.GetComponent<P::UI::Popop::UIPopupPlain>() != nullptr;
  // Context, mode and forced flag must be in place before ShowPopUp, because a popup fills itself
  // as it is shown.
  c.context(Popups());
  Popups().descriptionIndex = c.mode;
  Popups().isCloseable = !c.forced || plain;
  Popups().ShowPopUp(true, true, true, std::string(c.id));
  player().Wait(0.6);
  ASSERT_EQ(Current(), c.id);
  ASSERT_TRUE(popup.activeSelf());

  // The overlay never closes a forced one.
  if (c.forced && !plain) {
    // The result of the press is not asserted; what counts is that the same popup is still current
    // afterwards.
    player().Press(Popups().OverlayAnimation->gameObject());
    player().Wait(0.6);
    ASSERT_EQ(Current(), c.id) << "the overlay closed a forced popup";
  }

  ASSERT_TRUE(PressControl(popup, plain ? "Confirm" : c.control));
  // What a popup's confirm leads to (the gacha's reveal) is taken through its own control too.
  for (int i = 0; i < 5 && !Current().empty() && Current() != c.id; ++i) {
    // Up to five follow-on popups are closed this way. The loop ends early when no popup is
    // current or the current one is still the tested popup.
    const std::string next = Current();
    player().Wait(0.6);
    ASSERT_TRUE(PressControl(Popups().popops.at(next).popop->gameObject(), ControlOf(next))) << next;
  }
  // Both are needed: IsPopupDisable follows the last request, and a refused hide sets it too,
  // while lastPopop tells whether a popup is really still current.
  ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable() && !Popups().lastPopop; }, 5.0))
      << "still up: " << Current();
  // A popup stays active while its hide clip runs, so the active checks wait another second.
  player().Wait(1.0);
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_FALSE(Popups().OverlayAnimation->gameObject().activeSelf()) << "the overlay is left over the game";
}

// Scans the rows for the id; a missing one yields a default record.
P::Database::PeriodicRewardDB Reward(int id) {
  for (const auto& row : PQ::Database()->periodics()) {
    if (row.id == id) return row;
  }
  return {};
}

// Called first while gtest registers the tests, before a game is launched. Database and room
// lookups therefore sit inside the context lambdas, which run only after the test's launches.
std::vector<PopupCase> Cases() {
  return {

        PopupCase{"Tenant", "Tenant", 0, false, [](UIPopupMain& p) { p.tenant = *PQ::Database()->tenants().Find("1"); }, kCloseButton},
        PopupCase{"Facility", "Facility", 0, false,
                  [](UIPopupMain& p) { p.facility = *PQ::Database()->facilities().Find("1"); }, kCloseButton},
        PopupCase{"Gacha", "Gacha", 0, true, [](UIPopupMain& p) { p.room = PQ::Vorn::Main()->GetRoom(0, 0); p.building = 0; }, kFirstCard},
        PopupCase{"StaffConfirmation", "Staff Confirmation", 0, false, [](UIPopupMain& p) { p.room = PQ::Vorn::Main()->GetRoom(0, 0); },
                  kCloseButton},
        PopupCase{"NewCollectible", "New Collectible", 6, true, [](UIPopupMain& p) { p.tenant = *PQ::Database()->tenants().Find("1"); },
                  "Panel/Confirm"},
        PopupCase{"NewPacks", "New Packs", 0, true, [](UIPopupMain& p) { p.tenantIds = {"1", "2"}; }, "Panel/Confirm"},
        PopupCase{"PeriodicGems", "Periodic", 0, true, [](UIPopupMain& p) { p.reward = Reward(3); }, "Panel/Confirm"},
        PopupCase{"PeriodicVideoOffer", "Periodic Confirmation", 0, true, [](UIPopupMain& p) { p.reward = Reward(13); },
                  kCloseButton},
        PopupCase{"PeriodicShopItem", "Periodic Confirmation", 1, false,
                  [](UIPopupMain& p) { p.shop = *PQ::Database()->shops().Find(1); }, kCloseButton},
        PopupCase{"OfflineTimeSkip", "Offline Earning", 1, true,
                  [](UIPopupMain& p) {
                    p.skipBonus = 5000;
                    p.skipSecond = 86400;
                  },
                  "Panel/Collect"},
        PopupCase{"Customization", "Customization", 0, false, [](UIPopupMain& p) { p.building = 0; }, kCloseButton},
        PopupCase{"ConstructionSpeedUp", "Percepatan Renovasi", 0, false,
                  [](UIPopupMain& p) {
                    // The time update is paused before the building time is set, so that the 300
                    // holds while the popup is up.
                    P::Shell::PyrelDebug::pauseTimeUpdate = true;
                    UserDataManager::data.buildings.at(1).buildingTime = 300;
                    p.building = 1;
                  },
                  kCloseButton},
        PopupCase{"PrestigeWarning", "Prestige Warning", 0, false, None, "Panel/No"},
        PopupCase{"RankUp", "Rank Up", 0, true, None, "Panel/Confirm"},
        PopupCase{"Settings", "Settings", 0, false, None, kCloseButton},
        PopupCase{"Account", "Account", 0, false, None, kCloseButton},
        PopupCase{"QuitGame", "Quit Game", 0, false, None, "Panel/No"},
        PopupCase{"Rating", "Rating", 0, false, None, "Panel/Low"},
        PopupCase{"GemDialog", "Gem Dialog", 0, false, None, kCloseButton},
        PopupCase{"Purchasing", "Purchasing", 0, false, None, kCloseButton},
        PopupCase{"PurchasingDialog", "Purchasing Dialog", 2, true, None, "Panel/Confirm"},
        PopupCase{"Mission", "Mission", 0, false, None, kCloseButton},
        PopupCase{"Cloudsave", "Cloudsave", 0, true, None, kConfirmTwice}};
}

INSTANTIATE_TEST_SUITE_P(Ids, UIPopupEveryIdTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

// The first row with the id wins. "Periodic Confirmation" has two rows, but both name the close
// button, so the answer is the same.
std::string UIPopupEveryIdTest::ControlOf(const std::string& id) {
  for (const PopupCase& c : Cases()) {
    if (c.id == id) return c.control;
  }
  return "";
}

class UIPopupEveryIdTableTest : public Testing::EngineFixture {};

// Comparing sets checks both directions: a table id without a case fails, and so does a case whose
// id is not in the table. The two "Periodic Confirmation" rows count once.
TEST_F(UIPopupEveryIdTableTest, EveryIdOfThePopupTableHasACase) {
  const auto* table = Halvex::Framework::Core::SettingsAsset<P::UI::Popop::UIPopupDatas>::Instance();
  ASSERT_NE(table, nullptr);
  std::set<std::string> ids;
  for (const auto& record : table->popupData()) ids.insert(record.Id);
  std::set<std::string> covered;
  for (const PopupCase& c : Cases()) covered.insert(c.id);
  EXPECT_EQ(covered, ids);
}

}  // namespace
