// The gem badge of the popup manager: shown over popups, counting up to the balance, lingering
// while it changes and staying up over the customisation popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;

class UIPopupGemTest : public Testing::EngineFixture {
 protected:
  UIPopupGemTest() {
    // The user data is static and outlives a single test, so each one starts from a fresh record
    // with a balance of 40.
    UserDataManager::data = {};
    UserDataManager::data.gem = 40;
    Engine::GameObject& badge = Engine::GameObject::Create("Gem Badge");
    rect_ = &Engine::RectTransform::Of(badge);
    anim_ = &badge.AddComponent<Engine::Animation>();
    // Ten-second clips are still playing when the tests ask IsPlaying.
    for (const char* clip : {"pop_gem_in", "pop_gem_out", "pop_gem_add"}) {
      anim_->AddClip(std::make_shared<Engine::AnimationClip>(clip, 10.0f));
    }
    text_ = &Engine::GameObject::Create("Gem Value", &badge.transform()).AddComponent<Engine::Text>();
    text_->SetText("0");
    badge.SetActive(false);
    Engine::GameObject& object = Engine::GameObject::Create("Popups");
    // The object stays inactive until its three badge fields are set, since the manager uses them
    // as it wakes.
    object.SetActive(false);
    popup_ = &object.AddComponent<UIPopupMain>();
    popup_->GemRect = rect_;
    popup_->GemAnimation = anim_;
    popup_->GemValueText = text_;
    object.SetActive(true);  // wakes: the badge takes the balance
    StepFrame();
  }

  Engine::RectTransform* rect_ = nullptr;
  Engine::Animation* anim_ = nullptr;
  Engine::Text* text_ = nullptr;
  UIPopupMain* popup_ = nullptr;
};

TEST_F(UIPopupGemTest, TheSpriteKeyFollowsTheAmount) {
  struct Case {
    double value;
    const char* key;
  };
  // Keys change at 1000 and 3000, each bound belonging to the higher key: 999 gives "6", 1000 and
  // 2999 give "7", 3000 gives "8".
  for (const Case& c : std::vector<Case>{{0, "6"}, {999, "6"}, {1000, "7"}, {2999, "7"}, {3000, "8"}, {1e9, "8"}}) {
    EXPECT_EQ(UIPopupMain::GemSpriteKey(c.value), c.key) << c.value;
  }
}

TEST_F(UIPopupGemTest, TheBadgeShowsAtOnceAndCountsUpToTheBalance) {
  EXPECT_EQ(text_->text(), "40") << "the manager's wake step writes the balance";
  popup_->ShowGemPopUp(true, 0);
  EXPECT_TRUE(rect_->gameObject().activeSelf());
  EXPECT_TRUE(anim_->IsPlaying("pop_gem_in"));
  EXPECT_TRUE(popup_->isGemShown());
  UserDataManager::data.gem = 25;
  // RefreshGemPopUp writes the new balance within the call, also when it falls, here from 40 to
  // 25.
  popup_->RefreshGemPopUp();
  EXPECT_EQ(text_->text(), "25");
  EXPECT_TRUE(anim_->IsPlaying("pop_gem_add"));
  popup_->ShowGemPopUp(false, 0);
  EXPECT_TRUE(anim_->IsPlaying("pop_gem_out"));
  EXPECT_FALSE(popup_->isGemShown());
}

TEST_F(UIPopupGemTest, ALingeringBadgeWaitsForTheBalanceToSettle) {
  popup_->ShowGemPopUp(true, 1.0f);
  popup_->ShowGemPopUp(false, 0);
  EXPECT_TRUE(popup_->isGemShown()) << "a hide during the linger waits for it";
  // The balance changes 0.75 seconds into the 1-second linger. At 1.25 seconds the badge would be
  // gone, but the change adds two seconds: it is still up at 2.75 and gone by 3.75.
  StepFrames(3, 0.25);
  UserDataManager::data.gem = 140;  // a purchase lands during the linger
  StepFrames(2, 0.25);
  EXPECT_EQ(text_->text(), "140");
  EXPECT_TRUE(popup_->isGemShown()) << "two more seconds after a change";
  StepSeconds(1.5, 0.25);
  EXPECT_TRUE(popup_->isGemShown());
  StepSeconds(1.0, 0.25);
  EXPECT_FALSE(popup_->isGemShown());
}

TEST_F(UIPopupGemTest, TheCustomisationPopupKeepsTheBadgeUp) {
  // Only the current id is set, no popup is opened; the id alone holds the badge long past its
  // 0.5-second linger.
  popup_->lastPopop = "Customization";
  popup_->ShowGemPopUp(true, 0.5f);
  StepSeconds(3.0, 0.25);
  EXPECT_TRUE(popup_->isGemShown());
  popup_->lastPopop.reset();
  // Once the id is cleared, a single frame is enough for the overdue hide to happen.
  StepFrame(0.25);
  EXPECT_FALSE(popup_->isGemShown());
}

}  // namespace
