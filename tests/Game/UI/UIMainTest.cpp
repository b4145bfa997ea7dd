#include "Game/UI/UIMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::Asset::AssetChanger;
using Halvex::Vadozu::Pyrel::UI::UIHeader;
using Halvex::Vadozu::Pyrel::UI::UIMain;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;

struct RankCase {
  int level;
  std::string expectedNumber;
  std::string expectedBadge;
};

void PrintTo(const RankCase& c, std::ostream* os) { *os << c.level; }

class UIMainRankTest : public Testing::EngineFixture, public ::testing::WithParamInterface<RankCase> {};

TEST_P(UIMainRankTest, TheHeaderShowsTheRankAndABadgeThatStopsAt49) {
  UIMain& display = Engine::GameObject::Create("HUD").AddComponent<UIMain>();
  Engine::GameObject& headerObject = Engine::GameObject::Create("Header");
  UIHeader& header = headerObject.AddComponent<UIHeader>();
  header.rankInfo = &Engine::GameObject::Create("Rank", &headerObject.transform()).AddComponent<Engine::Text>();
  header.rankChanger = &Engine::GameObject::Create("Badge", &headerObject.transform()).AddComponent<AssetChanger>();
  display.SetHeader(&header);
  display.Init();
  EXPECT_EQ(display.Header(), &header) << "a header the scene has is kept";

  UserDataManager::data.rank->level = GetParam().level;
  display.UpdateRankWording();
  EXPECT_EQ(header.rankInfo->text(), GetParam().expectedNumber);
  EXPECT_EQ(header.rankChanger->AssetValue, GetParam().expectedBadge);
}

INSTANTIATE_TEST_SUITE_P(Levels, UIMainRankTest,
                         ::testing::Values(RankCase{0, "0", "0"}, RankCase{48, "48", "48"}, RankCase{49, "49", "49"},
                                           RankCase{50, "50", "49"}, RankCase{120, "120", "49"}));

}  // namespace
