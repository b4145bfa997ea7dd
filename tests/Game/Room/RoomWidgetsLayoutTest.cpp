// Where a launched game draws a room's small widgets: none covers another that the player reads.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomDecorator.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

struct Box {
  float minX, minY, maxX, maxY;
};

Box Of(const Engine::Bounds& b) { return {b.min().x, b.min().y, b.max().x, b.max().y}; }

Box Of(const Engine::GameObject& widget) {
  const std::array<Engine::Vector3, 4> c = Engine::RectTransform::Of(const_cast<Engine::GameObject&>(widget)).GetWorldCorners();
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

Box Grown(const Box& b, float factor) {
  const float cx = (b.minX + b.maxX) / 2, cy = (b.minY + b.maxY) / 2;
  const float hx = (b.maxX - b.minX) / 2 * factor, hy = (b.maxY - b.minY) / 2 * factor;
  return {cx - hx, cy - hy, cx + hx, cy + hy};
}

bool Overlap(const Box& a, const Box& b) { return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY; }

bool Inside(const Box& inner, const Box& outer) {
  return inner.minX >= outer.minX && inner.minY >= outer.minY && inner.maxX <= outer.maxX && inner.maxY <= outer.maxY;
}

class RoomWidgetsLayoutTest : public Testing::LaunchedGame {};

TEST_F(RoomWidgetsLayoutTest, TheInviteIconStaysInItsButtonAndTheCoinBesideTheStayTimer) {
  SkipLessons();  // the layout, not the lessons that lead here
  ASSERT_TRUE(Launch());
  Halvex::Vadozu::Pyrel::Room::RoomUI* ui = Room0().managerUI();
  ASSERT_TRUE(player().Press(ui->unlockButton->gameObject()));
  player().Wait(0.5);

  // The empty room's action button shows the invite "+" inside itself, off the tier level.
  const Engine::Image& icon = *ui->content.actionIcon;
  ASSERT_TRUE(icon.gameObject().activeInHierarchy());
  ASSERT_NE(icon.sprite(), nullptr);
  const Box button = Of(ui->content.actionButton->gameObject());
  // At the top of its pulse the icon is 1.15 times its size at rest.
  const Box iconBox = Grown(Of(icon.gameObject()), 1.15f);
  EXPECT_TRUE(Inside(iconBox, button)) << "the icon spills out of its button";
  EXPECT_FALSE(Overlap(iconBox, Of(ui->content.milestoneLevel->gameObject()))) << "the icon covers the tier level";

  // Rented, with its rent waiting: the coin and the stay timer both show over the room.
  ASSERT_TRUE(RentFirstRoom());
  const Engine::SpriteRenderer* coin = Room0().coinRenderer.Get();
  ASSERT_NE(coin, nullptr);
  ASSERT_TRUE(player().WaitUntil([coin] { return coin->gameObject().activeInHierarchy(); }, 10.0));
  const Engine::GameObject* stay = Room0().decorator()->stayFrame.Get();
  ASSERT_NE(stay, nullptr);
  ASSERT_TRUE(stay->activeInHierarchy());
  const auto* plate = stay->GetComponent<Engine::SpriteRenderer>();
  ASSERT_NE(plate, nullptr);
  EXPECT_FALSE(Overlap(Of(coin->bounds()), Of(plate->bounds()))) << "the coin covers the stay timer";
}

}  // namespace
