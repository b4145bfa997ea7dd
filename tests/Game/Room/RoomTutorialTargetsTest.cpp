// The first room offers its widgets to the lessons: four targets under their ids, whose tap
// runs the real button's action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Tutorial/TutorialSpotlight.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Tutorial::TutorialSpotlight;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialSpotlightable;

class RoomTutorialTargetsTest : public VornTesting::ComplexFixture {
 protected:
  RoomTutorialTargetsTest() {
    spotlight_ = &Engine::GameObject::Create("Spotlight").AddComponent<TutorialSpotlight>();
    UserDataManager::data.buildings[0].rooms[0] = {};
    UserDataManager::data.money = 150;
    Generate();
  }
  TutorialSpotlight* spotlight_ = nullptr;
};

TEST_F(RoomTutorialTargetsTest, TheFirstRoomRegistersItsFourWidgets) {
  struct Case {
    const char* id;
    bool removeChildren;
  };
  for (const Case& c : std::vector<Case>{{"Unlock", true}, {"Room Bar", false}, {"Upgrade", true}, {"Action", true}}) {
    const TutorialSpotlightable* target = spotlight_->Find(c.id);
    ASSERT_NE(target, nullptr) << c.id;
    EXPECT_EQ(target->removeChildren, c.removeChildren) << c.id;
  }
  EXPECT_EQ(spotlight_->spotlights.size(), 4u) << "only the first room registers";

  // The lesson's tap on the highlighted unlock button buys the room as the button would.
  TutorialSpotlightable* unlock = spotlight_->Find("Unlock");
  ASSERT_TRUE(unlock->callback);
  unlock->callback();
  EXPECT_TRUE(UserDataManager::data.buildings[0].rooms[0].isUnlocked);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 50);
}

}  // namespace
