/*
 * Spawns rooms with a blockade in front and steps frames to see how RoomBlockadeControl turns a
 * decision to block or free a room into what the player sees. SpawnBlockade clones a template by
 * path, and SetBlockade then drives the clone's clips, the room frame and the room-page entry. A
 * free waits while a popup is queued or a tutorial overlay is active, then plays the opening; the
 * frame shows only once the blockade reports its end. Clips are looked up by the blockade object's
 * name, so object names, template paths and clip names have to agree.
 */
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Room/RoomBlockade.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Game/Room/RoomBlockadeControl.h"
#include "Game/Room/RoomBlockadeTemplates.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Halvex::Vadozu::Pyrel::Room::RoomBlockade;
using Halvex::Vadozu::Pyrel::Room::RoomBlockadeControl;
using Halvex::Vadozu::Pyrel::Room::RoomBlockadeTemplates;
using Halvex::Vadozu::Pyrel::Shell::PrefabFactory;
using Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain;

// A room object with its frame (hidden until the room is free) and its room-page entry, whose
// appear clip is not played on activation, so a play can only come from the blockade control.
class RoomBlockadeTest : public Testing::EngineFixture {
 protected:
  // Plain pointers into the scene, which owns the objects. The appear animation sits on the entry
  // object, so it can only run while the entry is active.
  struct Room {
    RoomBlockadeControl* control = nullptr;
    GameObject* frame = nullptr;
    GameObject* entry = nullptr;
    Engine::Animation* appear = nullptr;
  };

  // Building and slot count from zero. The frame and entry are hidden and handed to the control
  // before the blockade is spawned, so a later change in their active state comes from the
  // control's decisions.
  Room CreateRoom(int building, int slot, float rotationZ = 0.0f) {
    Room room;
    GameObject& object = GameObject::Create("Room");
    object.transform().SetLocalEulerAngles({0.0f, 0.0f, rotationZ});
    room.control = &object.AddComponent<RoomBlockadeControl>();
    room.frame = &GameObject::Create("Frame", &object.transform());
    room.frame->SetActive(false);
    room.entry = &GameObject::Create("Entry");
    room.appear = &room.entry->AddComponent<Engine::Animation>();
    room.appear->SetPlayOnEnable(false);
    room.appear->SetDefaultClip(std::make_shared<Engine::AnimationClip>(kAppear, 0.5f));
    room.entry->SetActive(false);
    room.control->roomFrame = room.frame;
    room.control->pageEntry = room.entry;
    room.control->pageEntryAnim = room.appear;
    room.control->SpawnBlockade(building, slot);
    return room;
  }

  // Builds the clip name from the blockade's own object name, so it works for each building and
  // room kind. A blockade without an animation counts as not playing.
  static bool Plays(const RoomBlockade& blockade, std::string_view type) {
    const Engine::Animation* animation = blockade.anim();
    return animation != nullptr && animation->IsPlaying(RoomBlockade::ClipName(blockade.gameObject().Name(), type));
  }

  // Created on first use and then shared within the test. A test that does not call this has no
  // popup manager in its scene, and a free there opens the room at once.
  UIPopupMain& PopupManager() {
    if (popups_ == nullptr) popups_ = &GameObject::Create("Popups").AddComponent<UIPopupMain>();
    return *popups_;
  }

  static constexpr const char* kAppear = "room_appear";
  UIPopupMain* popups_ = nullptr;
};

// The index counts from zero but the names from one, so building 9 becomes Blockade10. Slot 4 is
// the double room, and the lower slots share the single one.
TEST_F(RoomBlockadeTest, NamesFollowTheBuildingNumberAndTheRoomKind) {
  struct Case {
    int building;
    int slot;
    std::string object;
    std::string path;
  };
  const std::vector<Case> cases = {
      {0, 0, "Blockade1_single", "Prefabs/RoomBlockade/Blockade1_single"},
      {0, 3, "Blockade1_single", "Prefabs/RoomBlockade/Blockade1_single"},
      {0, 4, "Blockade1_double", "Prefabs/RoomBlockade/Blockade1_double"},
      {9, 1, "Blockade10_single", "Prefabs/RoomBlockade/Blockade10_single"},
      {11, 4, "Blockade12_double", "Prefabs/RoomBlockade/Blockade12_double"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    EXPECT_EQ(RoomBlockade::ObjectName(c.building, c.slot), c.object);
    EXPECT_EQ(RoomBlockadeTemplates::Path(c.building, c.slot), c.path);
  }
  EXPECT_EQ(RoomBlockade::ClipName("Blockade3_double", "tapped"), "Blockade3_double_tapped");
}

TEST_F(RoomBlockadeTest, SpawnPlacesTheNamedBlockadeInFrontOfTheRoom) {
  // A rotation other than zero is needed here: with an unrotated room, a blockade that ignored the
  // room's angle would pass too.
  const Room room = CreateRoom(1, 2, 30.0f);
  RoomBlockade* blockade = room.control->blockade();
  ASSERT_NE(blockade, nullptr);
  const GameObject& object = blockade->gameObject();
  EXPECT_EQ(object.Name(), "Blockade2_single");
  EXPECT_EQ(object.transform().parent(), &room.control->transform());
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(object.transform().localPosition(), (Vector3{0.0f, -0.8f, 0.0f}));
  EXPECT_EQ(object.transform().localEulerAngles(), (Vector3{0.0f, 0.0f, 30.0f}));
  for (std::string_view type : {RoomBlockade::ANIM_IDLE, RoomBlockade::ANIM_OPEN, RoomBlockade::ANIM_TAPPED}) {
    EXPECT_NE(blockade->anim()->GetClip(RoomBlockade::ClipName(object.Name(), type)), nullptr) << type;
  }
}

// Two rounds of three buildings with five slots make 30 rooms, but slots 0 to 3 share one path, so
// only two paths per building, six in all, may end up in the cache.
TEST_F(RoomBlockadeTest, EachBuildingsTemplatesAreLoadedOncePerPath) {
  std::vector<RoomBlockade*> blockades;
  for (int round = 0; round < 2; ++round) {
    for (int building = 0; building < 3; ++building) {
      for (int slot = 0; slot < 5; ++slot) blockades.push_back(CreateRoom(building, slot).control->blockade());
    }
  }
  std::set<std::string> loaded;
  // The sets are compared for equality, so the cache must hold no path from elsewhere when the
  // test starts.
  for (const auto& [path, loadedTemplate] : PrefabFactory::CACHE) loaded.insert(path);
  const std::set<std::string> expected = {
      "Prefabs/RoomBlockade/Blockade1_single", "Prefabs/RoomBlockade/Blockade1_double",
      "Prefabs/RoomBlockade/Blockade2_single", "Prefabs/RoomBlockade/Blockade2_double",
      "Prefabs/RoomBlockade/Blockade3_single", "Prefabs/RoomBlockade/Blockade3_double",
  };
  EXPECT_EQ(loaded, expected);

  // Every clone is its own object, scaled as its room kind wants once it is shown.
  std::set<const RoomBlockade*> distinct(blockades.begin(), blockades.end());
  EXPECT_EQ(distinct.size(), blockades.size());
  for (std::size_t i = 0; i < blockades.size(); ++i) {
    RoomBlockade* blockade = blockades[i];
    ASSERT_NE(blockade, nullptr) << i;
    blockade->SetBlockade(true);
    // The index gives back the loop values: i % 5 is the slot and i / 5 % 3 the building. For i =
    // 19 that is slot 4 of building 0 in the second round, so Blockade1_double.
    const bool isDouble = i % 5 == 4;
    const Vector3 scale = isDouble ? Vector3{2.0f, 1.0f, 0.0f} : Vector3{1.0f, 1.0f, 0.0f};
    EXPECT_EQ(blockade->transform().localScale(), scale) << blockade->gameObject().Name();
    EXPECT_EQ(blockade->gameObject().Name(), RoomBlockade::ObjectName(static_cast<int>(i / 5) % 3, static_cast<int>(i % 5)));
  }
}

TEST_F(RoomBlockadeTest, ATemplateRegisteredFirstStands) {
  const std::string path = RoomBlockadeTemplates::Path(4, 1);
  // Registered before the room is created, because the spawn looks the path up. The odd scale of 3
  // by 0.5 differs from both built-in room kinds, so finding it on the clone proves which template
  // was used.
  Engine::ObjectTemplate::Register(path, [](GameObject& root) {
    root.AddComponent<Engine::Animation>();
    root.AddComponent<RoomBlockade>().SetBlockScale({3.0f, 0.5f});
  });
  const Room room = CreateRoom(4, 1);
  ASSERT_NE(room.control->blockade(), nullptr);
  room.control->blockade()->SetBlockade(true);
  EXPECT_EQ(room.control->blockade()->transform().localScale(), (Vector3{3.0f, 0.5f, 0.0f}));
  // Takes the path out of the registry again, so that a later room of this building does not get
  // the test's template.
  Engine::ObjectTemplate::Unregister(path);
}

TEST_F(RoomBlockadeTest, BlockedThenOpeningThenOpenOverFrames) {
  const Room room = CreateRoom(2, 1);
  RoomBlockade& blockade = *room.control->blockade();
  int finished = 0;
  // This handler stays subscribed to the end of the test. It is the one still counted below after
  // the control's own handler has gone.
  Engine::Subscription counter = blockade.AddOnAnimationFinished([&finished] { ++finished; });

  room.control->SetBlockade(true, false);
  StepSeconds(3.0);  // longer than one idle pass: the idle loops
  EXPECT_TRUE(blockade.isBlocking());
  EXPECT_TRUE(blockade.gameObject().activeSelf());
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_IDLE));
  EXPECT_FALSE(room.entry->activeSelf()) << "a blocked room has no room-page entry";
  EXPECT_FALSE(room.frame->activeSelf());

  // The rank is reached and no popup shows: the opening starts at once.
  room.control->SetBlockade(false, true);
  EXPECT_FALSE(room.control->isWaitingForPopup());
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_OPEN));
  EXPECT_TRUE(room.entry->activeSelf());
  EXPECT_TRUE(room.appear->IsPlaying(kAppear)) << "the entry plays its appear clip when it shows";

  StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH * 0.8);
  EXPECT_TRUE(blockade.gameObject().activeSelf()) << "still opening";
  EXPECT_FALSE(room.frame->activeSelf()) << "the frame waits for the opening's end";
  EXPECT_EQ(finished, 0);

  // Completes the opening's length. The three extra frames leave room for the end to be noticed on
  // a frame after the clip's last moment.
  StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH * 0.2 + 3 * kFrameSeconds);
  EXPECT_FALSE(blockade.gameObject().activeSelf());
  EXPECT_FALSE(blockade.isBlocking());
  EXPECT_TRUE(room.frame->activeSelf());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(blockade.OnAnimationFinished.Count(), 1u) << "the frame handler removed itself";

  // A further second shows that the end is reported once and not on each frame after it.
  StepSeconds(1.0);
  EXPECT_EQ(finished, 1);
}

TEST_F(RoomBlockadeTest, OpeningWaitsWhileAPopupIsUpOrQueued) {
  const Room room = CreateRoom(0, 2);
  RoomBlockade& blockade = *room.control->blockade();
  room.control->SetBlockade(true, false);
  UIPopupMain& popups = PopupManager();
  // An id in the queue is enough to hold the opening back; no popup has to be on screen.
  popups.nextPopopIDs.push_back("Rank Up");

  room.control->SetBlockade(false, true);
  StepSeconds(1.0);
  EXPECT_TRUE(room.control->isWaitingForPopup());
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_IDLE));
  EXPECT_FALSE(room.entry->activeSelf());

  // Nothing tells the control that the queue is empty. It looks again by itself, so a single frame
  // is enough to start the opening.
  popups.nextPopopIDs.clear();
  StepFrame();
  EXPECT_FALSE(room.control->isWaitingForPopup());
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_OPEN));
  EXPECT_TRUE(room.entry->activeSelf());
  StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH + 3 * kFrameSeconds);
  EXPECT_FALSE(blockade.gameObject().activeSelf());
  EXPECT_TRUE(room.frame->activeSelf());
}

TEST_F(RoomBlockadeTest, OpeningWaitsWhileALessonDimsTheScreen) {
  const Room room = CreateRoom(0, 2);
  RoomBlockade& blockade = *room.control->blockade();
  room.control->SetBlockade(true, false);
  // A popup manager with an empty queue rules out popups as the reason for waiting and leaves only
  // the overlay.
  PopupManager();
  auto& tutorial = Engine::GameObject::Create("Tutorial").AddComponent<Halvex::Vadozu::Pyrel::Tutorial::TutorialMain>();
  Engine::GameObject& overlay = Engine::GameObject::Create("Overlay");
  tutorial.overlay = &overlay;

  room.control->SetBlockade(false, true);
  StepSeconds(1.0);
  EXPECT_TRUE(room.control->isWaitingForPopup());
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_IDLE));

  // The overlay still exists and is still set on the tutorial; its active state alone decides
  // whether the room waits.
  overlay.SetActive(false);
  StepFrame();
  EXPECT_FALSE(room.control->isWaitingForPopup());
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_OPEN));
}

TEST_F(RoomBlockadeTest, ALaterDecisionReplacesAFreeThatStillWaits) {
  // Both cases queue a popup, free the room and then decide again before the queue empties. The
  // last decision wins: a block drops the waiting free, and a second free does not add a second
  // opening.
  struct Case {
    std::string name;
    bool secondIsBlock;
    bool expectBlocked;
    int expectOpenings;
  };
  const std::vector<Case> cases = {
      {"a block while the free waits keeps the room blocked", true, true, 0},
      {"two frees while waiting open the room once", false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Room room = CreateRoom(1, 0);
    RoomBlockade& blockade = *room.control->blockade();
    int finished = 0;
    Engine::Subscription counter = blockade.AddOnAnimationFinished([&finished] { ++finished; });
    room.control->SetBlockade(true, false);
    PopupManager().nextPopopIDs.push_back("Rank Up");
    room.control->SetBlockade(false, true);
    // Follows the first free with no frame between, so the earlier decision is still pending when
    // this one arrives.
    room.control->SetBlockade(c.secondIsBlock, !c.secondIsBlock);
    PopupManager().nextPopopIDs.clear();
    // Longer than a whole opening, so a free that was wrongly kept would have finished and shown
    // up in the checks.
    StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH + 0.5);
    EXPECT_EQ(blockade.gameObject().activeSelf(), c.expectBlocked);
    EXPECT_EQ(room.frame->activeSelf(), !c.expectBlocked);
    EXPECT_EQ(room.entry->activeSelf(), !c.expectBlocked);
    EXPECT_EQ(finished, c.expectOpenings);
  }
}

TEST_F(RoomBlockadeTest, BlockingDuringTheOpeningStopsIt) {
  const Room room = CreateRoom(0, 1);
  RoomBlockade& blockade = *room.control->blockade();
  room.control->SetBlockade(false, true);
  StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH / 2);
  room.control->SetBlockade(true, false);
  // Twice the opening's length, well past the moment the stopped clip would have ended. An end
  // handler left over from it would show the frame by then.
  StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH * 2);
  EXPECT_TRUE(blockade.gameObject().activeSelf());
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_IDLE));
  EXPECT_FALSE(room.frame->activeSelf());
  EXPECT_FALSE(room.entry->activeSelf());
}

TEST_F(RoomBlockadeTest, TapsWobbleAnIdlingBlockadeOnly) {
  const Room room = CreateRoom(0, 3);
  RoomBlockade& blockade = *room.control->blockade();
  const float tapped = RoomBlockadeTemplates::TAPPED_LENGTH;
  room.control->SetBlockade(true, false);
  StepFrame();

  blockade.TapBlockade();
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_TAPPED));
  // With the next wait, 1.5 lengths pass since the first tap but only 0.75 since the second, so
  // the clip still plays only if the second tap restarted it. Another half length makes 1.25 since
  // the second tap, and the idle is back.
  StepSeconds(tapped * 0.75);
  blockade.TapBlockade();  // restarts the wobble from its start
  StepSeconds(tapped * 0.75);
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_TAPPED)) << "a second tap restarts the clip";
  StepSeconds(tapped * 0.5);
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_IDLE)) << "the idle follows the wobble";

  // The opening is not cut short by taps, and a hidden blockade ignores them.
  room.control->SetBlockade(false, true);
  StepFrame();
  blockade.TapBlockade();
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_OPEN));
  StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH + 3 * kFrameSeconds);
  ASSERT_FALSE(blockade.gameObject().activeSelf());
  blockade.TapBlockade();
  EXPECT_FALSE(blockade.gameObject().activeSelf());
  EXPECT_FALSE(blockade.anim()->isPlaying());
}

TEST_F(RoomBlockadeTest, OpeningAHiddenBlockadeStillReportsTheEnd) {
  const Room room = CreateRoom(3, 4);
  RoomBlockade& blockade = *room.control->blockade();
  // Hides the blockade directly, not through the control, so the control later frees a room whose
  // blockade cannot play its opening.
  blockade.SetBlockade(false);
  int finished = 0;
  Engine::Subscription counter = blockade.AddOnAnimationFinished([&finished] { ++finished; });
  room.control->SetBlockade(false, true);
  // Checked without stepping a frame: with nothing to play, the end is reported inside the
  // SetBlockade call itself.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(room.frame->activeSelf()) << "the room frame is not left hidden";
  EXPECT_FALSE(blockade.gameObject().activeSelf());
}

// The broken template has an animation but no RoomBlockade. It is registered for slot 0 and the
// room uses slot 2, which works because both slots resolve to the same single-room path.
TEST_F(RoomBlockadeTest, AMissingOrBrokenTemplateLeavesTheRoomWithoutABlockade) {
  const std::string broken = RoomBlockadeTemplates::Path(6, 0);
  Engine::ObjectTemplate::Register(broken, [](GameObject& root) { root.AddComponent<Engine::Animation>(); });
  const Room room = CreateRoom(6, 2);
  EXPECT_EQ(room.control->blockade(), nullptr);
  const auto errors = log_.OfType(Engine::LogType::Error);
  // One failed spawn logs one error, and its message contains the template path so the faulty one
  // can be found.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find(broken), std::string::npos) << errors[0].message;

  // Without a blockade the room's decisions change nothing.
  room.control->SetBlockade(false, true);
  room.control->SetBlockade(true, false);
  StepFrame();
  EXPECT_FALSE(room.frame->activeSelf());
  EXPECT_FALSE(room.entry->activeSelf());
  Engine::ObjectTemplate::Unregister(broken);
}

}  // namespace
