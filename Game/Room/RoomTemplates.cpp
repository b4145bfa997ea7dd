/*
 * Builds the object tree of a single or double room and registers one builder for each template
 * path. Both go through the same Build, which differs only by width: it adds the components, then
 * the drawn contents, coin, banner and two label plates, and hands references to the component
 * that uses each part. The room takes the content, renderer, coin and labels, the decorator the
 * banner and stay frame, the blockade side the room frame. Coin, banner and both frames start
 * inactive and wait for those components to show them.
 */
#include "Game/Room/RoomTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Game/Art/WorldSprites.h"
#include "Game/Room/RoomBlockadeControl.h"
#include "Game/Room/RoomDecorator.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUpgrader.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

using Art::WorldSprites;

// Labels on the small plates: fontSize * characterSize * TextMesh::kUnitsPerFontPixel world units
// tall, about 12 screen pixels.
constexpr int kLabelFontSize = 16;
constexpr float kLabelCharacterSize = 0.115f;
// The room raises its number label to order 4; the plates stay under it.
constexpr int kPlateOrder = 3;

// The sprite goes on the plate and the text on a child of it, so the label's parent is its frame
// and hiding the frame hides both.
Engine::TextMesh& PlateLabel(Engine::GameObject& plate, const char* name, std::shared_ptr<const Engine::Sprite> art) {
  Engine::SpriteRenderer& sprite = plate.AddComponent<Engine::SpriteRenderer>();
  sprite.SetSortingOrder(kPlateOrder);
  sprite.SetSprite(std::move(art));
  Engine::TextMesh& text = Engine::GameObject::Create(name, &plate.transform()).AddComponent<Engine::TextMesh>();
  text.SetAlignment(Engine::TextAlignment::Center);
  text.SetFontSize(kLabelFontSize);
  text.SetCharacterSize(kLabelCharacterSize);
  text.SetSortingOrder(kPlateOrder + 1);
  return text;
}

void Build(Engine::GameObject& root, float width) {
  RoomMain& room = root.AddComponent<RoomMain>();
  root.AddComponent<RoomUpgrader>();
  RoomDecorator& decorator = root.AddComponent<RoomDecorator>();
  RoomBlockadeControl& blockade = root.AddComponent<RoomBlockadeControl>();

  // The bed is the first sprite below the room: the room finds it by that order.
  Engine::GameObject& content = Engine::GameObject::Create("Content", &root.transform());
  room.content = &content;
  Engine::GameObject& bed = Engine::GameObject::Create("Bed", &content.transform());
  // Scaled with the width to keep the bed at the same relative place: 0.45 in a single room, 0.45
  // × 3.86 / 1.5 = about 1.16 in a double.
  bed.transform().SetLocalPosition({RoomTemplates::BED_X * width / RoomTemplates::SINGLE_WIDTH, RoomTemplates::BED_Y, 0.0f});
  Engine::SpriteRenderer& bedSprite = bed.AddComponent<Engine::SpriteRenderer>();
  bedSprite.SetSprite(WorldSprites::Bed());
  bedSprite.SetSortingOrder(1);
  Engine::GameObject& wall = Engine::GameObject::Create("Room", &content.transform());
  // Only the wall is stretched. The bed is its sibling, not its child, and so keeps its
  // proportions.
  wall.transform().SetLocalScale({width, 1.0f, 1.0f});
  // A wide room repeats the wallpaper about once per single-room width.
  const int tiles = static_cast<int>(width / RoomTemplates::SINGLE_WIDTH + 0.5f);
  // Adding 0.5 before the cast rounds to the nearest count: 3.86 / 1.5 is about 2.57 and gives 3
  // tiles, a single room gives 1.
  wall.AddComponent<Engine::MeshFilter>().SetMesh(WorldSprites::WallQuad(tiles));
  room.roomRenderer = &wall.AddComponent<Engine::MeshRenderer>();

  Engine::GameObject& coin = Engine::GameObject::Create("Coin", &root.transform());
  // In the top corner across from the room number, clear of the stay timer in the middle.
  coin.transform().SetLocalPosition({width * 0.5f - 0.2f, 0.36f, 0.0f});
  Engine::SpriteRenderer& coinSprite = coin.AddComponent<Engine::SpriteRenderer>();
  coinSprite.SetSprite(WorldSprites::Coin());
  // Above the plates at 3 and the labels and banner at 4, so none of them covers the coin.
  coinSprite.SetSortingOrder(5);
  room.coinRenderer = &coinSprite;
  // Matches the room's `_coinShown`, which starts false; an active coin would show over a bar that
  // is not full.
  coin.SetActive(false);

  Engine::GameObject& banner = Engine::GameObject::Create("Banner", &root.transform());
  Engine::SpriteRenderer& bannerSprite = banner.AddComponent<Engine::SpriteRenderer>();
  bannerSprite.SetSprite(WorldSprites::Banner());
  bannerSprite.SetSortingOrder(4);
  banner.SetActive(false);
  decorator.banner = &banner;

  Engine::GameObject& stayFrame = Engine::GameObject::Create("Stay Frame", &root.transform());
  stayFrame.transform().SetLocalPosition({0.0f, 0.42f, 0.0f});
  room.time = &PlateLabel(stayFrame, "Time", WorldSprites::StayFrame());
  stayFrame.SetActive(false);
  decorator.stayFrame = &stayFrame;

  Engine::GameObject& roomFrame = Engine::GameObject::Create("Room Frame", &root.transform());
  // Mirrors the coin's distance from the edge: x is -0.55 in a single room and -1.73 in a double.
  roomFrame.transform().SetLocalPosition({-width * 0.5f + 0.2f, 0.42f, 0.0f});
  room.roomNumber = &PlateLabel(roomFrame, "Number", WorldSprites::NumberFrame());
  roomFrame.SetActive(false);
  blockade.roomFrame = &roomFrame;
}

}  // namespace

void RoomTemplates::RegisterSingle() {
  Engine::ObjectTemplate::Register(SINGLE_PATH, [](Engine::GameObject& root) { Build(root, SINGLE_WIDTH); });
}

void RoomTemplates::RegisterDouble() {
  Engine::ObjectTemplate::Register(DOUBLE_PATH, [](Engine::GameObject& root) { Build(root, DOUBLE_WIDTH); });
}

void RoomTemplates::RegisterAll() {
  RegisterSingle();
  RegisterDouble();
}

}  // namespace Halvex::Vadozu::Pyrel::Room
