/*
 * Checks the display's rank wording and its pooled screen effects on small hand-built objects. The
 * rank tests hand the display a header before Init, then change the saved level and ask for the
 * wording again. The effect tests register empty templates, point the display at them and spawn: a
 * spawn wakes an inactive effect of its kind or adds one until the pool is full.
 */
#include "Game/UI/UIMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::Asset::AssetChanger;
using Halvex::Vadozu::Pyrel::UI::UIHeader;
using Halvex::Vadozu::Pyrel::UI::UIMain;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;

// The number and the badge are separate because they part ways above 49: level 50 reads "50" but
// keeps badge "49".
struct RankCase {
  int level;
  std::string expectedNumber;
  std::string expectedBadge;
};

// GoogleTest finds this by argument lookup and prints the level instead of the struct's raw bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.level; }

class UIMainRankTest : public Testing::EngineFixture, public ::testing::WithParamInterface<RankCase> {};

TEST_P(UIMainRankTest, TheHeaderShowsTheRankAndABadgeThatStopsAt49) {
  UIMain& display = Engine::GameObject::Create("HUD").AddComponent<UIMain>();
  Engine::GameObject& headerObject = Engine::GameObject::Create("Header");
  // Just the two parts the rank wording writes are filled in, so these tests call
  // UpdateRankWording directly and step no frame.
  UIHeader& header = headerObject.AddComponent<UIHeader>();
  header.rankInfo = &Engine::GameObject::Create("Rank", &headerObject.transform()).AddComponent<Engine::Text>();
  header.rankChanger = &Engine::GameObject::Create("Badge", &headerObject.transform()).AddComponent<AssetChanger>();
  display.SetHeader(&header);
  display.Init();
  EXPECT_EQ(display.Header(), &header) << "a header the scene has is kept";

  // Changed after Init, so the texts must come from the explicit update below.
  UserDataManager::data.rank->level = GetParam().level;
  display.UpdateRankWording();
  EXPECT_EQ(header.rankInfo->text(), GetParam().expectedNumber);
  EXPECT_EQ(header.rankChanger->AssetValue, GetParam().expectedBadge);
}

INSTANTIATE_TEST_SUITE_P(Levels, UIMainRankTest,
                         ::testing::Values(RankCase{0, "0", "0"}, RankCase{48, "48", "48"}, RankCase{49, "49", "49"},
                                           RankCase{50, "50", "49"}, RankCase{120, "120", "49"},
                                           RankCase{60, "60", "49"}, RankCase{3, "3", "3"}));

class UIMainEffectTest : public Testing::EngineFixture {
 protected:
  UIMainEffectTest() {
    // Empty templates suffice, since position, parent and active state belong to the object
    // itself.
    Engine::ObjectTemplate::Register("Tests/Effects/Coin", [](Engine::GameObject&) {});
    Engine::ObjectTemplate::Register("Tests/Effects/Splash", [](Engine::GameObject&) {});
    display_.collectEffectPrefab = "Tests/Effects/Coin";
    display_.tapEffectPrefab = "Tests/Effects/Splash";
    display_.effectParent = &effects_;
  }

  // Counts the effects in use; inactive ones are free for the next spawn.
  static int Active(const std::vector<Engine::Ref<Engine::GameObject>>& pool) {
    int active = 0;
    for (const auto& effect : pool) active += effect->activeSelf() ? 1 : 0;
    return active;
  }

  UIMain& display_ = Engine::GameObject::Create("HUD").AddComponent<UIMain>();
  Engine::GameObject& effects_ = Engine::GameObject::Create("Effects");
};

TEST_F(UIMainEffectTest, AnEffectReusesTheFirstIdleOneOfItsPoolAndIsDrawnOnTop) {
  display_.SpawnEffect({1, 2, 0}, Halvex::Vadozu::Pyrel::UI::ScreenEffect::Collect);
  display_.SpawnEffect({3, 4, 0}, Halvex::Vadozu::Pyrel::UI::ScreenEffect::Collect);
  display_.SpawnEffect({5, 6, 0}, Halvex::Vadozu::Pyrel::UI::ScreenEffect::Tap);
  const auto& coins = display_.pooledEffects(Halvex::Vadozu::Pyrel::UI::ScreenEffect::Collect);
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_EQ(display_.pooledEffects(Halvex::Vadozu::Pyrel::UI::ScreenEffect::Tap).size(), 1u);
  EXPECT_EQ(coins[1]->transform().position(), (Engine::Vector3{3, 4, 0}));
  EXPECT_EQ(coins[0]->transform().parent(), &effects_.transform());

  coins[0]->SetActive(false);  // back in the pool
  display_.SpawnEffect({7, 8, 0}, Halvex::Vadozu::Pyrel::UI::ScreenEffect::Collect);
  EXPECT_EQ(coins.size(), 2u) << "the idle one is reused";
  EXPECT_TRUE(coins[0]->activeSelf());
  EXPECT_EQ(coins[0]->transform().position(), (Engine::Vector3{7, 8, 0}));
  // The reused coin was created first, so it must be moved to the last sibling place to be drawn
  // above the others.
  EXPECT_EQ(coins[0]->transform().GetSiblingIndex(), effects_.transform().childCount() - 1);
}

TEST_F(UIMainEffectTest, ABusyPoolGrowsTo56AndThenShowsNothingMore) {
  // None is switched off, so nothing can be reused: at 55 the pool still adds one, reaching 56,
  // and the last 14 spawns show nothing.
  for (int i = 0; i < 70; ++i) display_.SpawnEffect({0, 0, 0}, Halvex::Vadozu::Pyrel::UI::ScreenEffect::Tap);
  const auto& splashes = display_.pooledEffects(Halvex::Vadozu::Pyrel::UI::ScreenEffect::Tap);
  // It grows while it holds no more than 55.
  EXPECT_EQ(splashes.size(), 56u);
  EXPECT_EQ(Active(splashes), 56);
}

}  // namespace
