/*
 * Checks how a room's decorator places its props, grows and lights them, fades them out and gives
 * them back to a shared pool. The fixture makes the pool and resets the static user data, then
 * each test builds bare rooms through one helper and drives the decorator directly. Prop entries
 * are text: a one-based asset number, or "-1" for an empty place. Fades run as coroutines whose
 * first step happens at the start, so expected values count one step more than the frames run.
 * Pool counts, compared between steps, show whether props were reused or newly made.
 */
#include "Game/Room/RoomDecorator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Renderer.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Room/PropertyPool.h"
#include "Game/Room/RoomMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SpriteRenderer;
using Engine::Vector3;
using Halvex::Framework::Asset::AssetChanger;
using Halvex::Vadozu::Pyrel::Database::PropertyDataScriptable;
using Halvex::Vadozu::Pyrel::Database::PropertyPosition;
using Halvex::Vadozu::Pyrel::Room::PropertyPool;
using Halvex::Vadozu::Pyrel::Room::RoomDecorator;
using Halvex::Vadozu::Pyrel::Room::RoomMain;
using Halvex::Vadozu::Pyrel::Room::RoomPosition;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::RoomProgress;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;

// Away from the origin in x and y, so a prop placed at its bare offset, without the room's
// position added, fails the checks.
const Vector3 kRoomAt{10.0f, 5.0f, 0.0f};

// Three prop assets whose placements differ in every component, so a mixed-up placement shows.
std::vector<PropertyDataScriptable> Assets() {
  // Entry "1" names assets[0] and entry "3" names assets[2], so "0" and "4" are the nearest
  // numbers outside the range.
  std::vector<PropertyDataScriptable> assets(3);
  assets[0].singleRoom = PropertyPosition{{1.0f, 2.0f, 0.0f}, false};
  assets[0].doubleRoom = PropertyPosition{{3.0f, -1.0f, 0.0f}, true};
  assets[1].singleRoom = PropertyPosition{{-0.5f, 0.25f, 0.0f}, true};
  assets[1].doubleRoom = PropertyPosition{{-2.0f, 0.5f, 0.0f}, false};
  assets[2].singleRoom = PropertyPosition{{0.75f, -0.5f, 0.0f}, false};
  assets[2].doubleRoom = PropertyPosition{{4.0f, 1.5f, 0.0f}, false};
  return assets;
}

class RoomDecoratorTest : public Testing::EngineFixture {
 protected:
  RoomDecoratorTest() {
    pool_ = &GameObject::Create("Properties").AddComponent<PropertyPool>();
    // The user data is static and would carry over from the test before. Building 0 gets five
    // default rooms; the fade-out test sets their unlock flags by slot.
    UserDataManager::data = {};
    UserDataManager::data.buildings.assign(1, BuildingProgress{});
    UserDataManager::data.buildings[0].rooms.assign(5, RoomProgress{});
  }

  // Builds a room with just the parts the decorator uses. The id and position are filled in before
  // anything is spawned, because the placement depends on the position and the banner after a
  // fade-out on the saved room. The asset list stays owned by the fixture.
  RoomDecorator& CreateRoom(RoomPosition position, int slot = 0) {
    GameObject& object = GameObject::Create("Room " + std::to_string(slot));
    object.transform().SetPosition(kRoomAt);
    RoomMain& room = object.AddComponent<RoomMain>();
    room.id = slot;
    room.position = position;
    RoomDecorator& decorator = object.AddComponent<RoomDecorator>();
    decorator.propertyAssets = &assets_;
    decorator.banner = &GameObject::Create("Banner", &object.transform());
    decorator.stayFrame = &GameObject::Create("Stay Frame", &object.transform());
    return decorator;
  }

  static Vector3 ScaleOf(const RoomDecorator& decorator, std::size_t index) {
    // at() throws on a missing prop, so a wrong index fails the test instead of reading past the
    // list.
    return decorator.properties().at(index)->transform().localScale();
  }

  std::vector<PropertyDataScriptable> assets_ = Assets();
  PropertyPool* pool_ = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(RoomDecoratorTest, PlacesEachPropByTheRoomsPlaceAndMirrorsLeftSingleRooms) {
  struct Case {
    const char* name;
    RoomPosition position;
    std::string prop;
    Vector3 offset;
    bool flip;
  };
  // Mirroring negates x and inverts the asset's own flip. Asset "1" at x 1.0 unflipped becomes
  // -1.0 flipped, so it stands at 10 - 1 = 9; asset "2" at -0.5 flipped becomes 0.5 unflipped. In
  // a double room the doubleRoom placement is used as it is, even when isLeft is set.
  const std::vector<Case> cases = {
      {"right single room", {false, false}, "1", {1.0f, 2.0f, 0.0f}, false},
      {"left single room", {true, false}, "1", {-1.0f, 2.0f, 0.0f}, true},
      {"left single room, flipped asset", {true, false}, "2", {0.5f, 0.25f, 0.0f}, false},
      {"right single room, flipped asset", {false, false}, "2", {-0.5f, 0.25f, 0.0f}, true},
      {"double room", {false, true}, "1", {3.0f, -1.0f, 0.0f}, true},
      {"double room in column 0 is not mirrored", {true, true}, "2", {-2.0f, 0.5f, 0.0f}, false},
  };
  int slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomDecorator& decorator = CreateRoom(c.position, slot++);
    decorator.SpawnProperties({c.prop});
    ASSERT_EQ(decorator.properties().size(), 1u);
    const SpriteRenderer& prop = *decorator.properties()[0];
    ExpectNear(prop.transform().position(), kRoomAt + c.offset);
    EXPECT_EQ(prop.flipX(), c.flip);
    EXPECT_EQ(prop.color(), RoomDecorator::UNLIT_COLOR);
    const AssetChanger* changer = prop.gameObject().GetComponent<AssetChanger>();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->AssetType, PropertyPool::PROPERTY_ASSET_TYPE);
    EXPECT_EQ(changer->AssetValue, c.prop);
  }
}

TEST_F(RoomDecoratorTest, EmptyPlacesPlaceNothingAndKeepTheOrderOfTheRest) {
  RoomDecorator& decorator = CreateRoom({false, false});
  // An empty place leaves no gap in properties(): the list holds "3" at index 0 and "1" at index
  // 1, so its indexes are not entry indexes.
  decorator.SpawnProperties({"-1", "3", "-1", "1"});
  ASSERT_EQ(decorator.properties().size(), 2u);
  EXPECT_EQ(decorator.properties()[0]->gameObject().GetComponent<AssetChanger>()->AssetValue, "3");
  ExpectNear(decorator.properties()[0]->transform().position(), kRoomAt + Vector3{0.75f, -0.5f, 0.0f});
  EXPECT_EQ(decorator.properties()[1]->gameObject().GetComponent<AssetChanger>()->AssetValue, "1");
  // The count includes props in use, since both are still placed in the room here.
  EXPECT_EQ(pool_->PooledCount(), 2u);

  RoomDecorator& bare = CreateRoom({false, false}, 1);
  bare.SpawnProperties({"-1", "-1"});
  EXPECT_TRUE(bare.properties().empty());
  EXPECT_EQ(pool_->PooledCount(), 2u);
}

TEST_F(RoomDecoratorTest, AnEntryNamingNoPropAssetIsLoggedAndSkipped) {
  // "0" and "4" sit just outside the three assets, "-2" is a negative number other than the empty
  // mark, and the last entry does not fit in 32 bits. "+2", " 2", "2x" and "1.5" would pass a
  // lenient number parser, so the entry has to be plain digits throughout.
  const std::vector<std::string> bad = {"abc", "0", "4", "", "+2", " 2", "2x", "-2", "1.5", "99999999999"};
  RoomDecorator& decorator = CreateRoom({false, false});
  for (const std::string& entry : bad) {
    SCOPED_TRACE("entry \"" + entry + "\"");
    log_.Clear();
    // The valid "2" after the bad entry shows that one failure does not stop the rest of the list.
    decorator.SpawnProperties({entry, "2"});
    ASSERT_EQ(decorator.properties().size(), 1u);
    EXPECT_EQ(decorator.properties()[0]->gameObject().GetComponent<AssetChanger>()->AssetValue, "2");
    const auto errors = log_.OfType(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The quotes are part of the search text; without them the empty entry would match any
    // message.
    EXPECT_NE(errors[0].message.find("\"" + entry + "\""), std::string::npos)
        << errors[0].message;
  }
  // Re-placing the same room each time reused the one prop object instead of piling up new ones.
  EXPECT_EQ(pool_->PooledCount(), 1u);
}

TEST_F(RoomDecoratorTest, PropsWithoutLoadedAssetsAreAnErrorNotACrash) {
  RoomDecorator& decorator = CreateRoom({false, false});
  decorator.propertyAssets = nullptr;  // and no game tables in this scene
  // A null list counts as zero assets, so "1" is out of range like any other unknown number.
  decorator.SpawnProperties({"1"});
  EXPECT_TRUE(decorator.properties().empty());
  EXPECT_TRUE(log_.Contains("0 prop assets"));
}

TEST_F(RoomDecoratorTest, FadeInGrowsEveryPropAQuarterOfTheWayPerFrameUntilNearlyFull) {
  RoomDecorator& decorator = CreateRoom({false, false});
  decorator.SpawnProperties({"1", "2"});
  // The first step runs as the routine starts: from nothing to a quarter.
  ExpectNear(ScaleOf(decorator, 0), {0.25f, 0.25f, 0.25f});
  ExpectNear(ScaleOf(decorator, 1), {0.25f, 0.25f, 0.25f});

  // Five frames plus the starting step make six. Each step closes a quarter of the remaining gap,
  // giving 0.25, 0.4375 and so on up to 1 - 0.75^6, about 0.822. Lighting the props in the
  // meantime leaves their growth alone.
  StepFrames(5);
  decorator.SetLight(true);
  EXPECT_EQ(decorator.properties()[1]->color(), Color::White());
  const float expected = 1.0f - std::pow(0.75f, 6.0f);
  ExpectNear(ScaleOf(decorator, 1), {expected, expected, expected});

  // Growth stops after 17 steps although 35 frames have run. The scale is about 0.98998 after 16
  // steps and 0.99248 after 17, and it stays there without being snapped to 1.
  StepFrames(30);
  const float settled = 1.0f - std::pow(0.75f, 17.0f);
  ExpectNear(ScaleOf(decorator, 0), {settled, settled, settled});
  ExpectNear(ScaleOf(decorator, 1), {settled, settled, settled});
  EXPECT_LT(ScaleOf(decorator, 0).x, 1.0f);
  EXPECT_EQ(decorator.properties()[0]->color(), Color::White());
}

TEST_F(RoomDecoratorTest, FadeOutReachesItsEndThenFreesThePropsAndShowsTheBannerOnlyWhenUnlocked) {
  struct Case {
    bool unlocked;
    bool bannerShown;
  };
  const std::vector<Case> cases = {{true, true}, {false, false}};
  int slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked ? "unlocked room" : "locked room");
    // The slot is also the id that CreateRoom gives the room, which is how the decorator finds
    // this flag.
    UserDataManager::data.buildings[0].rooms[static_cast<std::size_t>(slot)].isUnlocked = c.unlocked;
    RoomDecorator& decorator = CreateRoom({false, false}, slot++);
    // Hides the banner first, so that seeing it later can only come from the end of the fade.
    decorator.ShowBanner(false, false);
    decorator.SpawnProperties({"1", "3"});
    decorator.SetLight(true);
    // The decorator empties its list when the fade ends, so the test keeps its own pointers; the
    // pooled objects live on, inactive.
    std::vector<SpriteRenderer*> props;
    for (const auto& prop : decorator.properties()) props.push_back(prop.Get());

    RoomMain& room = *decorator.GetComponent<RoomMain>();
    // The coroutine runs on the RoomMain and takes its first step here, which is why alpha is 0.9
    // before any frame.
    room.StartCoroutine(decorator.RemovingProperty());
    EXPECT_NEAR(props[0]->color().a, 0.9f, 1e-5f);
    // With the starting step this makes 22 steps. Alpha is about 0.109 after 21 and 0.098 after
    // 22, yet the props are still held; the next frame releases them.
    StepFrames(21);
    ASSERT_EQ(decorator.properties().size(), 2u);
    EXPECT_NEAR(props[1]->color().a, std::pow(0.9f, 22.0f), 1e-4f);
    EXPECT_EQ(props[1]->color().WithAlpha(1.0f), Color::White());
    EXPECT_FALSE(decorator.banner->activeSelf());

    StepFrame();
    EXPECT_TRUE(decorator.properties().empty());
    for (SpriteRenderer* prop : props) {
      EXPECT_FALSE(prop->gameObject().activeSelf());
      EXPECT_EQ(prop->color(), RoomDecorator::UNLIT_COLOR);
    }
    EXPECT_EQ(decorator.banner->activeSelf(), c.bannerShown);

    // Released props may belong to another room by now, so lighting this one must not touch them.
    decorator.SetLight(true);
    EXPECT_EQ(props[0]->color(), RoomDecorator::UNLIT_COLOR);
  }
}

TEST_F(RoomDecoratorTest, RedecoratingAfterATenantLeftReusesThePooledProps) {
  RoomDecorator& first = CreateRoom({false, false});
  first.SpawnProperties({"1", "2", "3"});
  const std::size_t renderers = Engine::Renderer::All().size();
  // Long enough for all 17 growth steps, so a prop reused without a reset would show up at nearly
  // full scale.
  StepFrames(20);

  first.GetComponent<RoomMain>()->StartCoroutine(first.RemovingProperty());
  StepFrames(30);
  ASSERT_TRUE(first.properties().empty());

  first.SpawnProperties({"3", "2", "1"});
  RoomDecorator& second = CreateRoom({true, false}, 1);
  // The first room has taken back its three props, so this one needs a fourth: one more pooled
  // object and one more renderer.
  second.SpawnProperties({"2"});
  EXPECT_EQ(first.properties().size(), 3u);
  EXPECT_EQ(second.properties().size(), 1u);
  EXPECT_EQ(pool_->PooledCount(), 4u);
  EXPECT_EQ(Engine::Renderer::All().size(), renderers + 1);
  // A reused prop starts its new room small, grey and at its new place.
  ExpectNear(ScaleOf(first, 0), {0.25f, 0.25f, 0.25f});
  EXPECT_EQ(first.properties()[0]->color(), RoomDecorator::UNLIT_COLOR);
  ExpectNear(first.properties()[0]->transform().position(), kRoomAt + Vector3{0.75f, -0.5f, 0.0f});
}

TEST_F(RoomDecoratorTest, HiddenPropsStayTakenAndDestroyingTheRoomReturnsThem) {
  RoomDecorator& first = CreateRoom({false, false});
  first.SpawnProperties({"1", "2"});
  // Hiding switches off the renderer and leaves the object active, so the next room gets a new
  // prop instead of one of these.
  first.SetPropsVisibility(false);
  for (const auto& prop : first.properties()) {
    EXPECT_FALSE(prop->Enabled());
    EXPECT_TRUE(prop->gameObject().activeSelf());
  }

  RoomDecorator& second = CreateRoom({false, false}, 1);
  second.SpawnProperties({"3"});
  EXPECT_EQ(pool_->PooledCount(), 3u);
  first.SetPropsVisibility(true);
  for (const auto& prop : first.properties()) EXPECT_TRUE(prop->Enabled());

  std::vector<SpriteRenderer*> props;
  for (const auto& prop : first.properties()) props.push_back(prop.Get());
  GameObject::Destroy(first.gameObject());
  StepFrame();
  for (SpriteRenderer* prop : props) EXPECT_FALSE(prop->gameObject().activeSelf());

  RoomDecorator& third = CreateRoom({false, false}, 2);
  third.SpawnProperties({"1", "2"});
  EXPECT_EQ(pool_->PooledCount(), 3u);
}

TEST_F(RoomDecoratorTest, AnInactiveRoomPlacesFullSizePropsWithoutAFadeIn) {
  RoomDecorator& growing = CreateRoom({false, false});
  growing.SpawnProperties({"1"});
  // Three steps in all, a scale of about 0.578. The same object is handed to the inactive room
  // below, which has to set it to full size itself.
  StepFrames(2);
  SpriteRenderer* halfGrown = growing.properties()[0].Get();
  ASSERT_LT(halfGrown->transform().localScale().x, 0.9f);
  GameObject::Destroy(growing.gameObject());
  StepFrame();

  RoomDecorator& hidden = CreateRoom({false, false}, 1);
  hidden.gameObject().SetActive(false);
  log_.Clear();
  hidden.SpawnProperties({"1"});
  ASSERT_EQ(hidden.properties().size(), 1u);
  EXPECT_EQ(hidden.properties()[0].Get(), halfGrown);
  ExpectNear(ScaleOf(hidden, 0), Vector3::One());
  EXPECT_TRUE(log_.OfType(Engine::LogType::Error).empty());
}

TEST_F(RoomDecoratorTest, BannerAndStayFrameFollowShowAndApplyAll) {
  struct Case {
    bool show;
    bool applyAll;
    bool banner;
    bool stayFrame;
  };
  // The banner takes the value of show. The stay frame takes the opposite, or the same value when
  // applyAll is set.
  const std::vector<Case> cases = {
      {true, false, true, false},   // empty unlocked room
      {false, false, false, true},  // filled room
      {false, true, false, false},  // locked room
      {true, true, true, true},
  };
  // One decorator runs through all rows, so each call has to set both objects whatever the last
  // call left.
  RoomDecorator& decorator = CreateRoom({false, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.show) + "/" + std::to_string(c.applyAll));
    decorator.ShowBanner(c.show, c.applyAll);
    EXPECT_EQ(decorator.banner->activeSelf(), c.banner);
    EXPECT_EQ(decorator.stayFrame->activeSelf(), c.stayFrame);
  }
}

}  // namespace
