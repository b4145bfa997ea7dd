/*
 * Checks how a room's props, banner, stay frame and blockade follow the saved progress and the
 * player's rank. The fixture writes its own tables, reloads the database and fills blank saved
 * buildings. A test then sets rank and saved flags before it creates a room, because set-up reads
 * them at that moment. After that it drives the room directly or through the complex, stepping
 * frames wherever an animation, a fade or a destroyed object needs time. The last two tests use a
 * room's income to check what the flying reward offers and what its text says.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animation.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Room/PropertyPool.h"
#include "Game/Room/RoomBlockade.h"
#include "Game/Room/RoomBlockadeControl.h"
#include "Game/Room/RoomBlockadeTemplates.h"
#include "Game/Room/RoomDecorator.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Vorn/VornValueGetter.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::RewardType;

using Engine::Color;
using Engine::GameObject;
using Halvex::Vadozu::Pyrel::Database::PeriodicRewardDB;
using Halvex::Vadozu::Pyrel::Room::PropertyPool;
using Halvex::Vadozu::Pyrel::Room::RoomBlockade;
using Halvex::Vadozu::Pyrel::Room::RoomBlockadeControl;
using Halvex::Vadozu::Pyrel::Room::RoomBlockadeTemplates;
using Halvex::Vadozu::Pyrel::Room::RoomDecorator;
using Halvex::Vadozu::Pyrel::Room::RoomMain;
using Halvex::Vadozu::Pyrel::Shell::Formatter;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::RoomProgress;
using Halvex::Vadozu::Pyrel::Vorn::VornValueGetter;

// The complex's tables with two props per room row (one place left empty, then asset 2 of three)
// and a flat income curve, so an unlocked room earns rent. A room object carries its decorator,
// banner, stay frame and a frame for its blockade control.
class RoomWiringTest : public VornTesting::VornFixture {
 protected:
  // Order matters here: the table files must be on disk before LoadDatabase reads them, and the
  // property pool and saved buildings must exist before a test creates a room.
  RoomWiringTest() {
    std::string rooms = VornTesting::Tables().at("Room");
    // The search resumes at the place just replaced. The new text no longer matches, so the loop
    // moves on to the next row and ends. The 10 is the length of the matched text, quotes and
    // brackets included.
    for (std::size_t at = rooms.find(R"("props":[])"); at != std::string::npos; at = rooms.find(R"("props":[])", at)) {
      rooms.replace(at, 10, R"("props":["-1","2"])");
    }
    Write("Database/Room.json", rooms);
    for (int asset = 1; asset <= 3; ++asset) {
      Write("Data/Property/" + std::to_string(asset) + ".json", R"({"rarityType":0,"singleRoom":{"position":{"x":1}}})");
    }
    Write("Data/Building Curve/0.json", R"({"incomeCurve":[{"keys":[{"time":0,"value":1},{"time":1,"value":1}]}],
                                            "upgradePriceCurve":[{"keys":[{"time":0,"value":1}]}]})");
    database_->LoadDatabase();
    GameObject::Create("Properties").AddComponent<PropertyPool>();
    // Two buildings of five rooms each. CreateRoom's numbering counts on the five, and the tests
    // index these records directly, so a smaller table would put building 1, slot 4 out of range.
    UserDataManager::data.buildings.assign(2, BuildingProgress{});
    for (BuildingProgress& building : UserDataManager::data.buildings) building.rooms.assign(5, RoomProgress{});
    UserDataManager::data.buildings[0].isBuilt = true;
  }

  // Plain pointers to objects that live in the scene. The struct owns nothing, and its pointers
  // must not be used once the room object is destroyed.
  struct Room {
    RoomMain* main = nullptr;
    RoomDecorator* decorator = nullptr;
    GameObject* banner = nullptr;
    GameObject* stayFrame = nullptr;
    GameObject* frame = nullptr;
  };

  // Builds a room the way a prepared scene would hold it, with the parts as children of the room
  // object. The references are filled in before AssignInitialValue, which sets the room up from
  // the saved progress.
  Room CreateRoom(int building, int slot) {
    Room room;
    GameObject& object = GameObject::Create("Room");
    room.main = &object.AddComponent<RoomMain>();
    room.decorator = &object.AddComponent<RoomDecorator>();
    room.banner = &GameObject::Create("Banner", &object.transform());
    room.stayFrame = &GameObject::Create("Stay Frame", &object.transform());
    room.decorator->banner = room.banner;
    room.decorator->stayFrame = room.stayFrame;
    room.frame = &GameObject::Create("Frame", &object.transform());
    // Starts hidden, so a frame found showing after set-up was switched on by the set-up itself.
    room.frame->SetActive(false);
    object.AddComponent<RoomBlockadeControl>().roomFrame = room.frame;
    // The first argument numbers rooms across buildings: building 1, slot 3 gives 1 * 5 + 3 = 8.
    // Slot comes before building here, the reverse of CreateRoom's own parameters.
    room.main->AssignInitialValue(building * 5 + slot, slot, building);
    return room;
  }

  // Both conditions must hold: an active object that no longer blocks counts as not shown. The
  // control and its blockade must exist, as neither pointer is checked.
  static bool BlockadeShown(const Room& room) {
    const RoomBlockade* blockade = room.main->blockadeControl()->blockade();
    return blockade->gameObject().activeSelf() && blockade->isBlocking();
  }

  // Clip names are built from the blockade object's name and the type, so the same type gives
  // different clips for differently named blockades. A blockade without an animation plays
  // nothing.
  static bool Plays(const RoomBlockade& blockade, std::string_view type) {
    const Engine::Animation* animation = blockade.anim();
    return animation != nullptr && animation->IsPlaying(RoomBlockade::ClipName(blockade.gameObject().Name(), type));
  }

  // Replaces the file if it exists and creates missing folders. The unnamed stream closes at the
  // end of its statement, so the text is on disk before a following LoadDatabase.
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = shipped_.File(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

// The building, slot, rank and hasUnlocked are what the room starts from; blocked is the expected
// outcome.
struct SetUpCase {
  const char* name;
  int building;
  int slot;
  int rank;
  bool hasUnlocked;
  bool blocked;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SetUpCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.name; }

// Adding the parameter interface to the plain fixture lets TEST_F and TEST_P share one set of
// tables and helpers.
class RoomWiringSetUpTest : public RoomWiringTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(RoomWiringSetUpTest, ARoomGetsItsGreyPropsAndABlockadeOnlyWhileItsRankIsTooLow) {
  const SetUpCase& c = GetParam();
  UserDataManager::data.rank->level = c.rank;
  UserDataManager::data.buildings[c.building].rooms[c.slot].hasUnlocked = c.hasUnlocked;
  const Room room = CreateRoom(c.building, c.slot);

  ASSERT_EQ(room.main->decorator(), room.decorator);
  // An assertion, not an expectation, since the next line reads the first element.
  ASSERT_EQ(room.decorator->properties().size(), 1u) << "the empty place is skipped";
  EXPECT_EQ(room.decorator->properties()[0]->color(), RoomDecorator::UNLIT_COLOR);

  // These null checks must stop the test, because BlockadeShown follows both pointers unchecked.
  ASSERT_NE(room.main->blockadeControl(), nullptr);
  const RoomBlockade* blockade = room.main->blockadeControl()->blockade();
  ASSERT_NE(blockade, nullptr);
  EXPECT_EQ(blockade->gameObject().Name(), RoomBlockade::ObjectName(c.building, c.slot));
  EXPECT_EQ(BlockadeShown(room), c.blocked);
  EXPECT_EQ(room.frame->activeSelf(), !c.blocked) << "the control placed beforehand keeps its frame";
  EXPECT_EQ(UserDataManager::data.buildings[c.building].rooms[c.slot].isReadyToUnlock, !c.blocked);
}

// The last two cases share a room and a rank of 0 and differ in hasUnlocked alone: a room unlocked
// before stays open though its rank is too low. The names become test name suffixes, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RoomWiringSetUpTest,
                         ::testing::Values(SetUpCase{"FirstRoomAtRankZero", 0, 0, 0, false, false},
                                           SetUpCase{"RankTooLow", 1, 3, 2, false, true},
                                           SetUpCase{"DoubleRoomRankTooLow", 1, 4, 0, false, true},
                                           SetUpCase{"UnlockedBefore", 1, 4, 0, true, false}),
                         [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

// Building 1, slot 3 is blocked at rank 2 and opens at rank 3. The saved flag turns at once, while
// the visible opening waits until the popup queue is empty.
TEST_F(RoomWiringTest, ARankUpOpensTheBlockadeOnceThePopupsHaveClosed) {
  UserDataManager::data.rank->level = 2;
  const Room room = CreateRoom(1, 3);
  RoomBlockade& blockade = *room.main->blockadeControl()->blockade();
  ASSERT_TRUE(BlockadeShown(room));

  popup_->nextPopopIDs.push_back("Rank Up");
  UserDataManager::data.rank->level = 3;
  main_->CheckRoomBlocked();
  EXPECT_TRUE(UserDataManager::data.buildings[1].rooms[3].isReadyToUnlock);
  StepSeconds(1.0);
  EXPECT_TRUE(BlockadeShown(room)) << "the opening waits for the rank-up popup";
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_IDLE));

  popup_->nextPopopIDs.clear();
  StepFrame();
  EXPECT_TRUE(Plays(blockade, RoomBlockade::ANIM_OPEN));
  EXPECT_FALSE(room.frame->activeSelf()) << "the frame waits for the opening's end";
  // The three extra frames leave room for the opening to start and end on frame boundaries.
  StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH + 3 * kFrameSeconds);
  EXPECT_FALSE(blockade.gameObject().activeSelf());
  EXPECT_TRUE(room.frame->activeSelf());

  // A later re-check of an open room keeps it open without playing the opening again.
  main_->CheckRoomBlocked();
  StepFrame();
  EXPECT_FALSE(blockade.gameObject().activeSelf());
}

// The argument of UnblockRoom picks the way out: false removes the blockade at once, true plays
// the opening and shows the frame at its end.
TEST_F(RoomWiringTest, BlockingAndUnblockingAnOpenRoomSwitchTheBlockadeAtOnce) {
  UserDataManager::data.rank->level = 1;
  const Room room = CreateRoom(0, 1);
  ASSERT_FALSE(BlockadeShown(room));
  room.main->BlockRoom();
  EXPECT_TRUE(BlockadeShown(room));
  room.main->UnblockRoom(false);
  EXPECT_FALSE(BlockadeShown(room));
  EXPECT_TRUE(room.frame->activeSelf());

  room.main->BlockRoom();
  // The earlier unblock left the frame showing. Hiding it by hand gives the opening a known start,
  // so a frame shown too early is noticed.
  room.frame->SetActive(false);
  room.main->UnblockRoom(true);
  EXPECT_TRUE(Plays(*room.main->blockadeControl()->blockade(), RoomBlockade::ANIM_OPEN));
  EXPECT_FALSE(room.frame->activeSelf()) << "an opening shows the frame only when it ends";
  StepSeconds(RoomBlockadeTemplates::OPEN_LENGTH + 3 * kFrameSeconds);
  EXPECT_TRUE(room.frame->activeSelf());
}

TEST_F(RoomWiringTest, TheComplexBlocksAndFreesOnlyTheNamedRoomsOfAShownBuilding) {
  UserDataManager::data.rank->level = 1;
  const Room first = CreateRoom(0, 0);
  const Room second = CreateRoom(0, 1);
  main_->buildings[0].rooms[0] = Engine::Ref<RoomMain>(first.main);
  main_->buildings[0].rooms[1] = Engine::Ref<RoomMain>(second.main);

  // Slot 1 holds a room, slot 4 exists but was given none by this test, and 7 and -1 lie outside
  // the five slots. The call must block the second room and pass over the rest.
  main_->SetRoomBlocker(0, true, {1, 4, 7, -1});
  EXPECT_FALSE(BlockadeShown(first));
  EXPECT_TRUE(BlockadeShown(second));

  main_->SetRoomBlocker(1, true, {0});
  EXPECT_FALSE(BlockadeShown(first)) << "building 1 is not shown";

  main_->SetRoomBlocker(0, false, {1});
  EXPECT_FALSE(BlockadeShown(second));
  EXPECT_TRUE(second.frame->activeSelf()) << "a room freed by the complex shows its frame at once";
}

// The stay frame is expected to be the opposite of bannerShown, so it needs no field.
struct UnlockCase {
  const char* name;
  bool isFilled;
  bool isLeaved;
  bool bannerShown;
};

TEST_F(RoomWiringTest, UnlockingShowsTheBannerOfAnEmptyRoomLightsThePropsAndLockingHidesBoth) {
  const UnlockCase cases[] = {
      {"empty", false, false, true},
      {"filled", true, false, false},
      {"left", false, true, true},
  };
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    RoomProgress& saved = UserDataManager::data.buildings[0].rooms[0];
    // Clears what the previous case left in the shared record, which the loop reuses for the same
    // slot.
    saved = RoomProgress{};
    saved.isFilled = c.isFilled;
    saved.isLeaved = c.isLeaved;
    // Set in all three cases, so the banner is shown to follow the filled and left flags and not
    // the mere presence of a tenant id.
    saved.tenantId = "t1";
    const Room room = CreateRoom(0, 0);
    EXPECT_EQ(room.decorator->properties()[0]->color(), RoomDecorator::UNLIT_COLOR);

    room.main->UnlockRoom(false);
    EXPECT_EQ(room.banner->activeSelf(), c.bannerShown);
    EXPECT_EQ(room.stayFrame->activeSelf(), !c.bannerShown);
    EXPECT_EQ(room.decorator->properties()[0]->color(), Color::White());

    room.main->LockRoom();
    EXPECT_FALSE(room.banner->activeSelf());
    EXPECT_FALSE(room.stayFrame->activeSelf());
    EXPECT_EQ(room.decorator->properties()[0]->color(), RoomDecorator::UNLIT_COLOR);
    Engine::Object::Destroy(room.main->gameObject());
    // Lets the frame finish with the destroyed room before the next case creates another for the
    // same slot.
    StepFrame();
  }
}

// UnlockRoom is not called here: set-up alone must light the props and, as the room is not filled,
// show its banner.
TEST_F(RoomWiringTest, ASavedUnlockedRoomIsLitAtSetUp) {
  RoomProgress& saved = UserDataManager::data.buildings[0].rooms[2];
  saved.isUnlocked = saved.hasUnlocked = true;
  saved.level = 3;
  const Room room = CreateRoom(0, 2);
  EXPECT_EQ(room.decorator->properties()[0]->color(), Color::White());
  EXPECT_TRUE(room.banner->activeSelf());
}

TEST_F(RoomWiringTest, TheWalkedOutTenantsPropsFadeAsTheRoomsRoutineAndStopWithTheRoom) {
  // A reference into the live data, so the copy made from it later for the second room carries
  // whatever the walk-out has left in the record.
  RoomProgress& saved = UserDataManager::data.buildings[0].rooms[0];
  saved.isUnlocked = saved.hasUnlocked = saved.isFilled = true;
  saved.level = 1;
  saved.tenantId = "t1";
  const Room room = CreateRoom(0, 0);
  StepFrames(30);  // the props have grown in
  ASSERT_TRUE(room.stayFrame->activeSelf());
  room.main->AbandonRoom(false);
  EXPECT_FALSE(room.stayFrame->activeSelf()) << "the stay is over";
  ASSERT_FALSE(room.banner->activeSelf());

  // Leaving takes two calls: AbandonRoom ended the stay, and this one starts the fade. Five frames
  // catch the props partly transparent; thirty more see them removed and the banner shown.
  room.main->HasAbandonedRoom();
  StepFrames(5);
  ASSERT_EQ(room.decorator->properties().size(), 1u);
  EXPECT_LT(room.decorator->properties()[0]->color().a, 1.0f) << "fading";
  StepFrames(30);
  EXPECT_TRUE(room.decorator->properties().empty());
  EXPECT_TRUE(room.banner->activeSelf()) << "an unlocked room shows its banner once the props are gone";

  // Destroying the room mid-fade stops the routine with it.
  UserDataManager::data.buildings[0].rooms[1] = saved;
  const Room other = CreateRoom(0, 1);
  StepFrames(30);
  other.main->HasAbandonedRoom();
  StepFrames(3);
  // Three frames into the fade the props are still there. Nothing is asserted afterwards: the
  // remaining steps give a routine that outlived its room the time to touch destroyed objects.
  Engine::Object::Destroy(other.main->gameObject());
  StepFrames(30);
}

TEST_F(RoomWiringTest, TheFlyingRewardOffersMoneyOnlyWhileTheValueGetterSeesRoomIncome) {
  // Past the daily free count the pick is money when rooms earn, else a multiplier.
  Write("Database/PeriodicReward.json",
        R"([{"id":1,"displayedText":"Money","iconId":1,"rewardType":0,"effectType":0,"value":60,"duration":0},
            {"id":2,"displayedText":"x2","iconId":2,"rewardType":0,"effectType":2,"value":2,"duration":60},
            {"id":3,"displayedText":"Tap","iconId":3,"rewardType":0,"effectType":3,"value":2,"duration":60}])");
  // The constructor has already loaded the tables, so the rewritten one takes effect only after
  // another load.
  database_->LoadDatabase();
  UserDataManager::data.rewardFreeDayCount = 5;
  UserDataManager::data.buildings[0].rooms[0].isUnlocked = true;
  CreateRoom(0, 0);

  // The pick is random, so one draw could miss money by luck; eight make that unlikely. The
  // counters are zeroed before each draw so that earlier ones do not affect it.
  for (int draw = 0; draw < 8; ++draw) {
    database_->freePeriodicCounter = database_->adsPeriodicCounter = 0;
    const auto reward = database_->queries().GetRandomPeriodics();
    ASSERT_TRUE(reward.has_value());
    EXPECT_NE(reward->effectType, RewardType::AmountOfMoney) << "no value getter, so no room income";
  }
  GameObject::Create("Value").AddComponent<VornValueGetter>();
  database_->freePeriodicCounter = database_->adsPeriodicCounter = 0;
  const auto reward = database_->queries().GetRandomPeriodics();
  ASSERT_TRUE(reward.has_value());
  EXPECT_EQ(reward->effectType, RewardType::AmountOfMoney);
}

TEST_F(RoomWiringTest, TheIncomePlaceholderReadsTheValueGetterWhileItLives) {
  UserDataManager::data.buildings[0].rooms[0].isUnlocked = true;
  CreateRoom(0, 0);
  PeriodicRewardDB reward;
  reward.displayedText = "{dpsXvalue}";
  reward.value = 10;  // five cycles of two seconds
  // Both sides are formatted with the same size, 30, so a mismatch can come only from the amount.
  EXPECT_EQ(Formatter::GetParsedPeriodicText(reward, 30), Formatter::GetLargeSmallText("0", 30)) << "no value getter yet";

  GameObject& holder = GameObject::Create("Value");
  VornValueGetter& getter = holder.AddComponent<VornValueGetter>();
  // The 10 seconds match reward.value, so the getter's own figure is what the placeholder should
  // show. The income must be above zero, or the text could equal the one shown without a getter.
  const double income = getter.GetUnlockedRoomIncomes(true, 10.0f);
  ASSERT_GT(income, 0.0);
  EXPECT_EQ(Formatter::GetParsedPeriodicText(reward, 30), Formatter::GetLargeSmallText(Formatter::DoubleToCurrency(income), 30));

  Engine::Object::Destroy(holder);
  // The text must fall back to 0 after the getter is gone, not keep the last income it read.
  StepFrame();
  EXPECT_EQ(Formatter::GetParsedPeriodicText(reward, 30), Formatter::GetLargeSmallText("0", 30)) << "cleared with the getter";
}

}  // namespace
