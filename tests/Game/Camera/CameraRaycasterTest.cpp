/*
 * Checks what one tap does when handed straight to CheckRaycast: it pays for the building site,
 * becomes a screen tap, or is swallowed by an open popup. The fixture writes its own building
 * table, loads it and generates the complex, then the tests turn world positions into screen
 * points and compare the tap counters, the event, the panic flag and the player's money. User data
 * and the panic flag are static, so the table-driven test sets them again before each case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Game/Character/CharacterTenant.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Character::CharacterTenant;

// Building 1 is for sale at 300 with a 10-second build; the camera looks at its site.
class CameraRaycasterTest : public VornTesting::ComplexFixture {
 protected:
  static constexpr double kPrice = 300;

  CameraRaycasterTest() {
    // Building 0 costs nothing and the others cost kPrice. The file has to be written before
    // LoadDatabase reads it, and building 1 has to be marked ready before Generate lays out the
    // complex.
    std::string rows = "[";
    for (int b = 0; b < kBuildings; ++b) {
      rows += (b ? "," : "") + std::string(R"({"id":")") + std::to_string(b) +
              R"(","placeholder":"House","builtTime":10,"builtPrice":)" + std::to_string(b == 0 ? 0.0 : kPrice) +
              R"(,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":0})";
    }
    std::ofstream(shipped_.File("Database/Building.json"), std::ios::binary) << rows + "]";
    database_->LoadDatabase();
    UserDataManager::data.buildings[1].isReadyToUnlock = true;
    Generate();
    StepFrame();
    // Only x moves to the site; the camera keeps its height and depth.
    Engine::Vector3 eye = pager_->transform().position();
    eye.x = Site(1)->transform().position().x;
    pager_->transform().SetPosition(eye);
    tapEvent_ = caster_->OnTapEvent.Add([this] { ++taps_; });
  }

  Engine::Vector3 ScreenPointOf(Engine::Vector3 world) const {
    Engine::Vector3 screen = caster_->mainCamera()->WorldToScreenPoint(world);
    // WorldToScreenPoint leaves the depth in z, which a tap position does not carry.
    screen.z = 0.0f;
    return screen;
  }

  Engine::Vector3 SitePoint() const { return ScreenPointOf(Site(1)->transform().position()); }
  // Well above the site, where nothing takes taps.
  Engine::Vector3 GroundPoint() const {
    Engine::Vector3 world = Site(1)->transform().position();
    world.y += 4.0f;
    return ScreenPointOf(world);
  }

  bool Paid() const {
    const auto& ids = UserDataManager::data.buildProgressId;
    return std::ranges::find(ids, 1) != ids.end();
  }

  int taps_ = 0;
  Engine::Subscription tapEvent_;
};

TEST_F(CameraRaycasterTest, ATapGoesToTheSiteOrBecomesAScreenTap) {
  struct Case {
    const char* name;
    bool onSite;
    double money;
    bool popupOpen;
    bool screenTap;
    bool paid;
  };
  // At 299 the price of 300 is one short, so the tap on the site falls through and counts as a
  // screen tap.
  const std::vector<Case> cases = {
      {"EmptyGround", false, 1000, false, true, false},
      {"SiteAffordable", true, 1000, false, false, true},
      {"SiteShortOfMoney", true, kPrice - 1, false, true, false},
      {"PopupOpenOnSite", true, 1000, true, false, false},
      {"PopupOpenOnGround", false, 1000, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserDataManager::data.money = c.money;
    // Without this the purchase in SiteAffordable would still read as paid in the cases after it.
    UserDataManager::data.buildProgressId.clear();
    popup_->lastPopop = c.popupOpen ? std::optional<std::string>("Setting") : std::nullopt;
    caster_->tapCount = 1;
    caster_->totalTap = 0;
    taps_ = 0;
    CharacterTenant::isPanic = false;

    caster_->CheckRaycast(c.onSite ? SitePoint() : GroundPoint());

    EXPECT_EQ(caster_->tapCount, c.screenTap ? 2 : 1);
    EXPECT_EQ(caster_->totalTap, c.screenTap ? 1 : 0);
    EXPECT_EQ(taps_, c.screenTap ? 1 : 0);
    EXPECT_EQ(CharacterTenant::isPanic, c.screenTap);
    EXPECT_EQ(Paid(), c.paid);
    EXPECT_DOUBLE_EQ(UserDataManager::data.money, c.paid ? c.money - kPrice : c.money);
  }
}

// The multiplier starts at 1 and grows by one per tap, so three taps give 1 + 3 = 4. The
// per-second update puts it back to 1 but leaves the total alone.
TEST_F(CameraRaycasterTest, ThreeScreenTapsInASecondGiveAMultiplierOfFour) {
  for (int i = 0; i < 3; ++i) caster_->CheckRaycast(GroundPoint());
  EXPECT_EQ(caster_->tapCount, 4);
  EXPECT_EQ(caster_->totalTap, 3);
  modifier_->UpdatePerSecond();
  EXPECT_EQ(caster_->tapCount, 1);
  caster_->CheckRaycast(GroundPoint());
  EXPECT_EQ(caster_->totalTap, 4) << "the total only rises";
}

TEST_F(CameraRaycasterTest, TenantsCalmDownTwoSecondsAfterTheLastTap) {
  caster_->CheckRaycast(GroundPoint());
  StepSeconds(1.0);
  caster_->CheckRaycast(GroundPoint());
  // This is 2.9 s after the first tap but 1.9 s after the second, so a delay that the second tap
  // failed to renew would already have ended the panic.
  StepSeconds(1.9);
  caster_->ReduceMultiTapDelay();
  EXPECT_TRUE(CharacterTenant::isPanic) << "two seconds count from the last tap";
  StepSeconds(0.2);
  caster_->ReduceMultiTapDelay();
  EXPECT_FALSE(CharacterTenant::isPanic);
}

}  // namespace
