// A returning player whose saved game was edited into values no play produces: the launch reaches
// the game, the room page draws the clamped level, and the arithmetic on the values (tier
// milestones) runs clean under the sanitizers, which end the process on any overflow.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Room/RoomMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using Json = nlohmann::json;

class BadSaveLaunchTest : public Testing::LaunchedGame {};

TEST_F(BadSaveLaunchTest, ValuesAtTheIntLimitAreClampedAndTheGamePlaysOnThemWithoutOverflow) {
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(RentFirstRoom());
  ASSERT_TRUE(RelaunchAfter([] {
    Json doc = Json::parse(Engine::PlayerPrefs::GetString("_UserData_"));
    Json& room = doc["buildings"][0]["rooms"][0];
    room["level"] = 2147483647;
    room["tenantId"] = "no such tenant";
    doc["money"] = -5000;
    Engine::PlayerPrefs::SetString("_UserData_", doc.dump());
  }));

  P::Room::RoomMain& room = Room0();
  EXPECT_EQ(room.progressData()->level, 100000);
  EXPECT_FALSE(room.progressData()->isFilled) << "a tenant no table has cannot pay";
  EXPECT_EQ(P::UserData::UserDataManager::data.money, 0);
  EXPECT_TRUE(log_.Contains("buildings[0].rooms[0].level was 2147483647 and is now 100000"));
  EXPECT_TRUE(log_.Contains("was rented by tenant \"no such tenant\", which no table has; the room is vacated"));
  EXPECT_TRUE(log_.Contains("money was -5000 and is now 0"));
  player().Wait(3.0);  // the room page refreshes its tier milestone and level texts
  EXPECT_EQ(room.progressData()->level, 100000);
}

}  // namespace
