/*
 * Checks toggles on their own and under a group that keeps one of them on. The fixture creates the
 * group but leaves the toggles out of it, so a test has to call Join or SetGroup before the
 * group's rules apply. Taps and direct calls change the states, and the tests compare them with
 * the log in changes_, whose order shows which toggle reported first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "UIFixture.h"

namespace {

using Engine::Toggle;
using Engine::ToggleGroup;
using Engine::Vector2;

// Three toggles side by side (at x 100, 200, 300), each writing "<index>:<state>" when it changes.
class Toggles : public Testing::UIFixture {
 protected:
  Toggles() {
    auto& canvas = MakeCanvas("Canvas");
    group_ = &canvas.gameObject().AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      auto& image = MakeImage("Toggle" + std::to_string(i), canvas.transform(), Spot(i), {80, 80});
      auto& toggle = image.gameObject().AddComponent<Toggle>();
      auto& mark = MakeImage("Mark", image.transform(), {40, 40}, {40, 40});
      // The mark is centred on its toggle, right where Tap touches, so it is kept from taking the
      // hit itself.
      mark.SetRaycastTarget(false);
      toggle.SetGraphic(&mark);
      toggle.onValueChanged().AddForever([this, i](bool on) { changes_.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
      toggles_.push_back(&toggle);
    }
  }
  static Vector2 Spot(int i) { return {100.0f + 100.0f * static_cast<float>(i), 100.0f}; }
  void Join() {
    for (Toggle* t : toggles_) t->SetGroup(group_);
  }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const Toggle* t : toggles_) states.push_back(t->isOn());
    return states;
  }

  ToggleGroup* group_ = nullptr;
  std::vector<Toggle*> toggles_;
  std::vector<std::string> changes_;
};

TEST_F(Toggles, AClickFlipsALoneToggleAndItsMarkFollows) {
  Tap(Spot(0));
  EXPECT_TRUE(toggles_[0]->isOn());
  EXPECT_FLOAT_EQ(toggles_[0]->graphic()->stateTint().a, 1.0f);
  Tap(Spot(0));
  EXPECT_FALSE(toggles_[0]->isOn());
  EXPECT_FLOAT_EQ(toggles_[0]->graphic()->stateTint().a, 0.0f);
  // The silent form leaves no "0:on" entry, which is why the log at the end holds just the two
  // taps.
  toggles_[0]->SetIsOn(true, false);
  toggles_[0]->SetInteractable(false);
  Tap(Spot(0));
  EXPECT_TRUE(toggles_[0]->isOn());
  EXPECT_EQ(changes_, (std::vector<std::string>{"0:on", "0:off"}));
}

TEST_F(Toggles, AGroupKeepsExactlyOneOn) {
  Join();
  StepFrame();  // the group starts with its first toggle on
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));

  changes_.clear();
  Tap(Spot(2));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // The one turned off reports before the one turned on.
  EXPECT_EQ(changes_, (std::vector<std::string>{"0:off", "2:on"}));

  changes_.clear();
  Tap(Spot(2));  // the one that is on cannot be switched off
  // Setting the state from code is refused just like the tap, and neither attempt leaves a report.
  toggles_[2]->SetIsOn(false);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(changes_.empty());

  // With switching off allowed the last one may go off as well.
  group_->SetAllowSwitchOff(true);
  Tap(Spot(2));
  EXPECT_FALSE(group_->AnyOn());
  EXPECT_EQ(changes_, (std::vector<std::string>{"2:off"}));
  Tap(Spot(1));
  Tap(Spot(1));
  EXPECT_FALSE(group_->AnyOn());
}

TEST_F(Toggles, JoiningWhileOnTurnsTheOthersOffAndLeavingFreesThem) {
  toggles_[0]->SetIsOn(true);
  toggles_[1]->SetIsOn(true);
  // Both toggles are on when they join, so the later one wins: adding toggle 1 turns toggle 0 off.
  toggles_[0]->SetGroup(group_);
  toggles_[1]->SetGroup(group_);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));

  // Once toggle 1 has left, turning toggle 0 on no longer affects it, and toggle 0 is the only
  // member.
  toggles_[1]->SetGroup(nullptr);
  toggles_[0]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(group_->toggles().size(), 1u);

  toggles_[2]->SetGroup(group_);
  // Destroying the member that is on takes it out of the group, from two members to one, and
  // toggle 2 is not turned on in its place.
  Engine::Object::Destroy(toggles_[0]->gameObject());
  StepFrame();
  EXPECT_EQ(group_->toggles().size(), 1u);
  EXPECT_FALSE(group_->AnyOn());
}

}  // namespace
