/*
 * Runs tenants and staff made from their registered templates through walking, panic, leaving and
 * evolving. Templates are registered first, then a figure is instantiated and given its room or
 * level. After that, engine frames advance the clips while the tests call UpdatePerFrame
 * themselves for movement and turning. Level changes and the return to the pool are checked by
 * stepping past the matching moment of a clip. The panic flag is shared by all tenants, so the
 * tenant fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Animator.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Character/CharacterStaff.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Room/RoomMain.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::Asset::AssetChanger;
using Halvex::Vadozu::Pyrel::Character::CharacterStaff;
using Halvex::Vadozu::Pyrel::Character::CharacterTemplates;
using Halvex::Vadozu::Pyrel::Character::CharacterTenant;
using Halvex::Vadozu::Pyrel::Room::RoomMain;

class CharacterTest : public Testing::EngineFixture {
 protected:
  CharacterTest() {
    CharacterTemplates::RegisterAll();
    CharacterTenant::isPanic = false;
  }
  ~CharacterTest() override { CharacterTenant::isPanic = false; }

  // A room at x = `roomX` (a double room when `top`) and a tenant figure standing in it.
  CharacterTenant& TenantIn(float roomX, bool top = false) {
    // Position and isTop are set before SetRoom, because the tenant's walking bounds depend on
    // both. room_ keeps only the latest room when a test calls this more than once.
    Engine::GameObject& roomObject = Engine::GameObject::Create("Room");
    roomObject.transform().SetPosition({roomX, 0.0f, 0.0f});
    room_ = &roomObject.AddComponent<RoomMain>();
    room_->position.isTop = top;
    Engine::GameObject& figure = Engine::ObjectTemplate::Find(CharacterTemplates::TENANT_PATH)->Instantiate();
    figure.transform().SetPosition({roomX, -0.67f, 0.0f});
    CharacterTenant& tenant = *figure.GetComponent<CharacterTenant>();
    tenant.SetRoom(room_);
    return tenant;
  }

  // Movement needs both calls: StepFrame advances engine time, and UpdatePerFrame lets the tenant
  // act on it.
  void Run(CharacterTenant& tenant, int frames) {
    for (int i = 0; i < frames; ++i) {
      StepFrame();
      tenant.UpdatePerFrame();
    }
  }

  static float X(const Engine::Component& c) { return c.transform().position().x; }

  RoomMain* room_ = nullptr;
};

// bound() holds the left limit in x and the right limit in y. Around x = 10 a single room gives
// 9.25 to 10.75 and a double room 8.1 to 11.9; the small tolerance absorbs float rounding.
TEST_F(CharacterTest, ATenantWalksOnlyInsideItsRoom) {
  struct Case {
    bool top;
    float halfWidth;
  };
  for (const Case& c : {Case{false, 0.75f}, Case{true, 1.9f}}) {
    SCOPED_TRACE(c.top ? "double" : "single");
    CharacterTenant& tenant = TenantIn(10.0f, c.top);
    EXPECT_FLOAT_EQ(tenant.bound().x, 10.0f - c.halfWidth);
    EXPECT_FLOAT_EQ(tenant.bound().y, 10.0f + c.halfWidth);
    for (int i = 0; i < 600; ++i) {
      StepFrame();
      tenant.UpdatePerFrame();
      ASSERT_GE(X(tenant), 10.0f - c.halfWidth - 1e-4f);
      ASSERT_LE(X(tenant), 10.0f + c.halfWidth + 1e-4f);
    }
  }
}

TEST_F(CharacterTest, APanicFreezesTheTenantForASecondThenItRunsUntilThePanicEnds) {
  CharacterTenant& tenant = TenantIn(0.0f);
  Run(tenant, 2);  // the first idle countdown picks a target
  CharacterTenant::isPanic = true;
  Run(tenant, 1);
  const float frozenAt = X(tenant);
  const Engine::Animator& animator = *tenant.animator();
  EXPECT_TRUE(animator.GetBool("isPanic"));
  // Together with the frame that took up the panic this makes 56 frames, still inside the
  // one-second freeze of 60.
  Run(tenant, 55);
  EXPECT_EQ(X(tenant), frozenAt) << "frozen in the panic pose";

  // Past the second the tenant runs between random points of its room.
  float travelled = 0.0f;
  float last = X(tenant);
  for (int i = 0; i < 120; ++i) {
    Run(tenant, 1);
    // Steps are summed by absolute length because the tenant turns back and forth: the room is
    // only 1.5 units wide, so the distance between start and end could never exceed that. Two
    // seconds at one unit per second give nearly 2, less the last few frozen frames.
    travelled += std::abs(X(tenant) - last);
    last = X(tenant);
  }
  EXPECT_GT(travelled, 1.5f) << "at one unit per second for two seconds, turning at each target";

  CharacterTenant::isPanic = false;
  Run(tenant, 1);
  EXPECT_FALSE(animator.GetBool("isPanic"));
}

TEST_F(CharacterTest, ALeavingTenantIgnoresPanicsAndStaysWhereItStopped) {
  CharacterTenant& tenant = TenantIn(0.0f);
  Run(tenant, 30);
  tenant.StartLeave();
  EXPECT_TRUE(tenant.isLeaving());
  const float stoppedAt = X(tenant);
  // Raised only after the leave has started, so the leaving state has to win over a panic that
  // comes later.
  CharacterTenant::isPanic = true;
  Run(tenant, 20);
  EXPECT_EQ(X(tenant), stoppedAt);
  EXPECT_FALSE(tenant.animator()->GetBool("isPanic"));
  EXPECT_TRUE(tenant.animator()->IsInState("Leaving"));
}

TEST_F(CharacterTest, TheEndOfTheLeavingClipSendsTheFigureBackEvenWhenItsRoomIsGone) {
  for (const bool destroyRoom : {false, true}) {
    SCOPED_TRACE(destroyRoom ? "room destroyed" : "room alive");
    CharacterTenant& tenant = TenantIn(0.0f);
    StepFrame();
    tenant.StartLeave();
    // The room goes while the clip is still playing, so the end of the clip has to manage without
    // it.
    if (destroyRoom) Engine::Object::Destroy(room_->gameObject());
    // The five extra frames carry the test past the end of the clip instead of landing right on
    // it.
    StepSeconds(CharacterTemplates::LEAVING_LENGTH + 5 * kFrameSeconds);
    EXPECT_FALSE(tenant.gameObject().activeSelf()) << "back in the pool";
    EXPECT_FALSE(tenant.isLeaving());
    EXPECT_EQ(tenant.spriteRenderer()->color(), Engine::Color::White()) << "the fade of the clip is undone";
    EXPECT_EQ(tenant.room(), nullptr);
    Engine::Object::Destroy(tenant.gameObject());
    // In the second case the room was already destroyed during the clip.
    if (!destroyRoom) Engine::Object::Destroy(room_->gameObject());
    StepFrame();
  }
}

// One staff figure without a room. Its level is read both from the component and from the asset
// key that selects its sprite, so the two can be checked against each other.
class StaffTest : public Testing::EngineFixture {
 protected:
  StaffTest() {
    CharacterTemplates::RegisterAll();
    staff_ = Engine::ObjectTemplate::Find(CharacterTemplates::STAFF_PATH)->Instantiate().GetComponent<CharacterStaff>();
  }

  std::string SpriteKey() const { return staff_->gameObject().GetComponent<AssetChanger>()->AssetValue; }

  CharacterStaff* staff_ = nullptr;
};

TEST_F(StaffTest, TheSpriteKeyIsTheLevel) {
  for (const int level : {1, 3, 5}) {
    staff_->InitializeLevel(level);
    EXPECT_EQ(SpriteKey(), std::to_string(level));
    EXPECT_EQ(staff_->gameObject().GetComponent<AssetChanger>()->AssetType, CharacterTemplates::STAFF_ASSET_TYPE);
  }
}

// A press leaves its level pending until mid-clip, and a further press applies the pending one
// first. From level 2, three presses go 2, 3, 4 at once and the last pending level makes it 5 at
// mid-clip.
TEST_F(StaffTest, OneEvolveRaisesTheLevelAtMidClipAndTwoQuickOnesEndTwoLevelsHigher) {
  struct Case {
    const char* name;
    int evolves;
    int levelAfterPresses;
    int expectedLevel;
  };
  const Case cases[] = {{"one", 1, 2, 3}, {"two in one frame", 2, 3, 4}, {"three in one frame", 3, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    staff_->InitializeLevel(2);
    StepFrame();
    for (int i = 0; i < c.evolves; ++i) staff_->StartEvolve();
    EXPECT_EQ(staff_->level(), c.levelAfterPresses) << "pending levels apply at each further evolve";
    EXPECT_TRUE(staff_->isEvolving());
    StepSeconds(CharacterTemplates::EVOLVING_LENGTH * 0.5 + 5 * kFrameSeconds);
    EXPECT_EQ(staff_->level(), c.expectedLevel);
    EXPECT_EQ(SpriteKey(), std::to_string(c.expectedLevel));
    // Runs past the end of the clip to show that the level rises at the middle only and not again
    // at the end.
    StepSeconds(CharacterTemplates::EVOLVING_LENGTH);
    EXPECT_FALSE(staff_->isEvolving());
    EXPECT_EQ(staff_->level(), c.expectedLevel);
  }
}

TEST_F(StaffTest, AnEvolveDuringTheClipRestartsItAndStillEndsTwoLevelsHigher) {
  staff_->InitializeLevel(1);
  StepFrame();
  staff_->StartEvolve();
  // A quarter of the clip is before its middle, so the first level is still pending when the
  // second press comes. That press applies it, 1 to 2, and the restarted clip brings 3; a restart
  // that dropped the pending level would end at 2.
  StepSeconds(CharacterTemplates::EVOLVING_LENGTH * 0.25);
  staff_->StartEvolve();
  StepSeconds(CharacterTemplates::EVOLVING_LENGTH * 2);
  EXPECT_EQ(staff_->level(), 3);
  EXPECT_FALSE(staff_->isEvolving());
}

// The first turn comes almost at once, so the checks fall near 3.5 s and 6.5 s after it. The next
// turn is due between 4 and 6 s and the one after it no sooner than 8 s, so exactly one turn lies
// between the checks.
TEST_F(StaffTest, TheStaffTurnsAroundEveryFourToSixSecondsButNotWhileEvolving) {
  staff_->InitializeLevel(1);
  const auto run = [this](double seconds) {
    for (double t = 0; t < seconds; t += kFrameSeconds) {
      StepFrame();
      staff_->UpdatePerFrame();
    }
  };
  run(0.5);  // the first countdown turns at once
  const float first = staff_->direction();
  EXPECT_LT(first, 0.0f);
  run(3.0);
  EXPECT_LT(staff_->direction(), 0.0f) << "no turn before four seconds";
  run(3.0);
  EXPECT_GT(staff_->direction(), 0.0f) << "turned back within six";

  staff_->StartEvolve();
  const float during = staff_->direction();
  for (int i = 0; i < 10; ++i) staff_->UpdatePerFrame();
  EXPECT_EQ(staff_->direction(), during);
}

}  // namespace
