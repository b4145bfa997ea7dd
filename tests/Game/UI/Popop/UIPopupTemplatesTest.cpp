// The shipped popup table with the generic templates and the manager's shared objects: every
// popup id of the game can be shown, closed by its button or the overlay, and fades out through
// its own clips' end events.
#include "Game/UI/Popop/UIPopupTemplates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Storage/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Core/SettingsAsset.h"
#include "Game/Shell/BackButtonHandler.h"
#include "Game/UI/Popop/UIPopopDisabler.h"
#include "Game/UI/Popop/UIPopupDatas.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::UI::Popop::UIPopupDatas;
using P::UI::Popop::UIPopupMain;
using P::UI::Popop::UIPopupTemplates;

// Every popup id the game shows.
const std::vector<std::string> kGameIds = {
    "Tenant",   "Facility",      "Gacha",      "Staff Confirmation", "New Collectible",   "New Packs",
    "Periodic", "Periodic Confirmation",       "Offline Earning",    "Customization",     "Percepatan Renovasi",
    "Prestige Warning",          "Rank Up",    "Settings",           "Account",           "Quit Game",
    "Rating",   "Gem Dialog",    "Purchasing", "Purchasing Dialog",  "Mission",           "Cloudsave"};

// Clips each popup built from a generic template must carry. Gacha is not checked against this
// list, because the template registered for it here adds an Animation without clips.
const std::vector<std::string> kMainClips = {"pop_show",     "pop_show_s",   "pop_hide",
                                             "pop_quick_hide", "pop_show_btn", "pop_idle"};

// Must equal the Prefab path the table gives Gacha, "Prefabs/UI/Popup/" plus the id. Only then
// does this registration meet the one RegisterAll would make for the same popup.
constexpr const char* kOwnGacha = "Prefabs/UI/Popup/Gacha";

// The environment variable wins over the path compiled in as the macro of the same name, so a
// built test can run against another source tree.
std::filesystem::path ShippedResources() {
  const char* source = std::getenv("PYREL_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : PYREL_SOURCE_DIR) / "Assets" / "Resources";
}

// The shipped table, the gacha's own template registered first (as its area does), the generic
// ones, and a manager configured inside its template builder before it wakes.
class UIPopupTemplatesTest : public Testing::EngineFixture {
 protected:
  // The order matters. The resource roots and the 75 gems are in place before the manager wakes,
  // since its Init shows the gem count. Every popup template is registered before the canvas is
  // instantiated, since the manager spawns its popups from them.
  UIPopupTemplatesTest() {
    Engine::Resources::SetRoots({ShippedResources()});
    P::UserData::UserDataManager::data = {};
    P::UserData::UserDataManager::data.gem = 75;
    Engine::ObjectTemplate::Register(kOwnGacha, [](Engine::GameObject& root) {
      Engine::RectTransform::Of(root);
      Engine::GameObject::Create("Own Gacha Content", &root.transform());
      root.AddComponent<Engine::Animation>();
    });
    UIPopupTemplates::RegisterAll();
    // The builder configures the manager while the canvas is still being made, so the overlay,
    // close button and gem badge exist when it wakes. The last test in this file covers the
    // opposite order.
    Engine::ObjectTemplate::Register(kCanvas, [](Engine::GameObject& root) {
      auto& manager = root.AddComponent<UIPopupMain>();
      UIPopupTemplates::ConfigureManager(manager);
    });
    back_ = &Engine::GameObject::Create("Back").AddComponent<P::Shell::BackButtonHandler>();
    manager_ = Engine::Instantiate(kCanvas).GetComponent<UIPopupMain>();
  }

  // Templates are registered by path and outlive a single test, so each one is taken out again.
  // Going through the table's records also removes the Gacha template, which is registered under
  // its record's path. Without a table there are no records to walk.
  ~UIPopupTemplatesTest() override {
    Engine::ObjectTemplate::Unregister(kCanvas);
    if (const UIPopupDatas* table = Halvex::Framework::Core::SettingsAsset<UIPopupDatas>::Instance()) {
      for (const auto& record : table->popupData()) Engine::ObjectTemplate::Unregister(record.Prefab);
    }
  }

  // The at() lookup throws for an id the manager did not spawn, so a mistyped id cannot add an
  // empty entry to the map.
  Engine::GameObject& PopupObject(const std::string& id) { return manager_->popops.at(id).popop->gameObject(); }
  // One second is longer than the show and hide clips the tests wait for, so their end events have
  // fired when this returns.
  void Settle() { StepSeconds(1.0); }

  static constexpr const char* kCanvas = "Test/Popup Canvas";
  P::Shell::BackButtonHandler* back_ = nullptr;
  UIPopupMain* manager_ = nullptr;
};

// Counts the records by id. An id listed twice gives 2 and a missing one gives 0, and both fail
// the check for exactly 1.
TEST_F(UIPopupTemplatesTest, TheTableHoldsEveryGameIdOnceWithItsTemplatePath) {
  const UIPopupDatas* table = Halvex::Framework::Core::SettingsAsset<UIPopupDatas>::Instance();
  ASSERT_NE(table, nullptr);
  std::map<std::string, int> seen;
  for (const auto& record : table->popupData()) {
    ++seen[record.Id];
    EXPECT_EQ(record.Prefab, "Prefabs/UI/Popup/" + record.Id);
    // A record without a close button must leave its position at zero, so that no unused
    // coordinates stay in the table.
    if (!record.HasCloseButton) {
      EXPECT_EQ(record.closePosition.x, 0.0f) << record.Id;
      EXPECT_EQ(record.closePosition.y, 0.0f) << record.Id;
    }
  }
  for (const std::string& id : kGameIds) EXPECT_EQ(seen[id], 1) << id;
  // Looking up a missing id above inserts it with 0, so this size reveals only ids beyond the 22
  // expected ones. With one extra id it would be 23.
  EXPECT_EQ(seen.size(), kGameIds.size()) << "no id outside the game's";
}

TEST_F(UIPopupTemplatesTest, EveryIdSpawnsHiddenWithTheMainClipsAndAnOwnTemplateIsKept) {
  ASSERT_TRUE(manager_->initialized());
  // Equal sizes, together with the contains check for each id below, prove that the two sets of
  // ids are the same.
  ASSERT_EQ(manager_->popops.size(), kGameIds.size());
  for (const std::string& id : kGameIds) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(manager_->popops.contains(id));
    Engine::GameObject& popup = PopupObject(id);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_EQ(popup.transform().parent(), &manager_->transform());
    // The marker child exists only in the fixture's template, so finding it proves that the
    // earlier registration won. The remaining checks describe the generic template and are skipped
    // for Gacha.
    if (id == "Gacha") {
      EXPECT_NE(popup.transform().Find("Own Gacha Content"), nullptr) << "RegisterAll must not replace it";
      continue;
    }
    const Engine::Animation& animation = *manager_->popops.at(id).popop;
    for (const std::string& clip : kMainClips) EXPECT_NE(animation.GetClip(clip), nullptr) << clip;
    EXPECT_EQ(animation.GetClip("pop_idle")->wrapMode(), Engine::WrapMode::Loop);
    // The event on a hide clip is what switches the popup off, through the UIPopopDisabler on the
    // same object. Exactly one is expected: with none the popup would stay active after fading
    // out.
    for (const char* hide : {"pop_hide", "pop_quick_hide"}) {
      const auto& events = animation.GetClip(hide)->events();
      ASSERT_EQ(events.size(), 1u) << hide;
      EXPECT_EQ(events.front().handler, P::UI::Popop::UIPopopDisabler::CLIP_EVENT);
    }
    EXPECT_NE(popup.GetComponent<P::UI::Popop::UIPopopDisabler>(), nullptr);
    const Engine::Transform* title = popup.transform().Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().GetComponent<Engine::Text>()->text(), UIPopupTemplates::Title(id));
    EXPECT_NE(popup.transform().Find("Confirm"), nullptr);
  }
  // A known id gets its display title, while an id without one is returned unchanged.
  EXPECT_EQ(UIPopupTemplates::Title("Settings"), "Pengaturan");
  EXPECT_EQ(UIPopupTemplates::Title("Unknown"), "Unknown");
}

// Checks the objects that exist once per manager and serve all its popups: the overlay, the close
// button and the gem badge.
TEST_F(UIPopupTemplatesTest, TheSharedObjectsAreBuiltUnderTheManagerAndWired) {
  ASSERT_TRUE(manager_->OverlayAnimation);
  Engine::GameObject& overlay = manager_->OverlayAnimation->gameObject();
  EXPECT_EQ(overlay.Name(), UIPopupTemplates::OVERLAY_NAME);
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_NE(overlay.GetComponent<Engine::Button>(), nullptr);
  for (const char* clip : {"overlay_show", "overlay_hide"}) EXPECT_NE(manager_->OverlayAnimation->GetClip(clip), nullptr);

  ASSERT_TRUE(manager_->CloseButton);
  // The manager keeps separate references to the button's rect and animation. They must point at
  // components of that same object, or moving and animating would act on something else.
  EXPECT_EQ(manager_->closeRect.Get(), manager_->CloseButton->gameObject().GetComponent<Engine::RectTransform>());
  EXPECT_EQ(manager_->closeAnimation.Get(), manager_->CloseButton->gameObject().GetComponent<Engine::Animation>());

  ASSERT_TRUE(manager_->GemRect && manager_->GemAnimation && manager_->GemValueText);
  for (const char* clip : {"pop_gem_in", "pop_gem_out", "pop_gem_add"}) {
    EXPECT_NE(manager_->GemAnimation->GetClip(clip), nullptr) << clip;
  }
  EXPECT_EQ(manager_->GemValueText->text(), "75") << "Init counted the badge up from its template's 0";
  const Engine::Transform& root = manager_->transform();
  // The popups are children of the manager too, so the badge stays above them only as the last
  // child.
  EXPECT_EQ(&root.GetChild(root.childCount() - 1), &manager_->GemRect->transform()) << "the badge is over the popups";
}

TEST_F(UIPopupTemplatesTest, ThePopupWithACloseButtonCarriesItAndEverythingFadesOutByItsClips) {
  manager_->ShowPopUp(true, true, false, std::string("Settings"));
  Engine::GameObject& settings = PopupObject("Settings");
  Engine::GameObject& close = manager_->CloseButton->gameObject();
  Engine::GameObject& overlay = manager_->OverlayAnimation->gameObject();
  // No frame is stepped between ShowPopUp and these checks, so activating, reparenting and placing
  // the button must all happen within the call.
  EXPECT_TRUE(settings.activeSelf());
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_TRUE(manager_->OverlayAnimation->IsPlaying("overlay_show"));
  EXPECT_TRUE(close.activeSelf());
  // There is one close button for all popups, and it becomes a child of the popup being shown.
  EXPECT_EQ(close.transform().parent(), &settings.transform());
  EXPECT_EQ(manager_->closeRect->anchoredPosition().x, 410.0f);
  EXPECT_EQ(manager_->closeRect->anchoredPosition().y, 510.0f);
  EXPECT_FLOAT_EQ(close.transform().localScale().x, 0.8f);
  Settle();

  manager_->CloseButton->onClick().Invoke();
  EXPECT_TRUE(manager_->IsPopupPlayingAnimation("Settings", "pop_hide"));
  EXPECT_TRUE(manager_->OverlayAnimation->IsPlaying("overlay_hide"));
  // Quitting by the back button stays blocked while the hide clip runs, and is allowed again only
  // once the popup is gone.
  EXPECT_FALSE(back_->availableToQuit);
  Settle();
  EXPECT_FALSE(settings.activeSelf()) << "the hide clip's end event";
  EXPECT_FALSE(overlay.activeSelf());
  // Asks for the state in the hierarchy because the button is a child of the popup: it disappears
  // with its parent even if its own flag is still set.
  EXPECT_FALSE(close.activeInHierarchy());
  EXPECT_TRUE(back_->availableToQuit);
  EXPECT_TRUE(manager_->IsPopupDisable());
}

// Covers the second way to close. The close button starts pop_hide, while a tap on the overlay
// starts pop_quick_hide.
TEST_F(UIPopupTemplatesTest, TheOverlayTapQuicklyHidesAPopupWithoutCloseButton) {
  manager_->ShowPopUp(true, true, false, std::string("Rating"));
  // The shared button must stay off here, since Rating has no place for it.
  EXPECT_FALSE(manager_->CloseButton->gameObject().activeSelf());
  Settle();
  EXPECT_FALSE(manager_->IsPopupPlayingAnimation("Rating", "pop_show")) << "the show clip has ended";
  manager_->OverlayAnimation->gameObject().GetComponent<Engine::Button>()->onClick().Invoke();
  EXPECT_TRUE(manager_->IsPopupPlayingAnimation("Rating", "pop_quick_hide"));
  Settle();
  EXPECT_FALSE(PopupObject("Rating").activeSelf());
  EXPECT_FALSE(manager_->OverlayAnimation->gameObject().activeSelf());
}

// The lead may also configure a manager that has already woken.
TEST_F(UIPopupTemplatesTest, ConfiguringAWokenManagerWiresTheNewObjects) {
  // Adding the component wakes the manager at once, so it is initialized before any shared object
  // has been built for it.
  auto& late = Engine::GameObject::Create("Late Popups").AddComponent<UIPopupMain>();
  ASSERT_TRUE(late.initialized());
  EXPECT_FALSE(late.OverlayAnimation);
  UIPopupTemplates::ConfigureManager(late);
  ASSERT_TRUE(late.OverlayAnimation);
  late.ShowPopUp(true, true, false, std::string("Mission"));
  Settle();
  late.OverlayAnimation->gameObject().GetComponent<Engine::Button>()->onClick().Invoke();
  // Read directly after the click, before any frame passes: the manager drops its last popup when
  // the hide begins, not when the clip ends.
  EXPECT_FALSE(late.lastPopop) << "the overlay tap reached the manager";
  Engine::Animation* overlay = late.OverlayAnimation.Get();
  // Comparing the pointer shows that the first overlay is kept. A replacement would have another
  // address.
  UIPopupTemplates::ConfigureManager(late);
  EXPECT_EQ(late.OverlayAnimation.Get(), overlay) << "a second call builds nothing";
}

}  // namespace
