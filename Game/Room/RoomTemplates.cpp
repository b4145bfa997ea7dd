#include "Game/Room/RoomTemplates.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Game/Room/RoomBlockadeControl.h"
#include "Game/Room/RoomDecorator.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUpgrader.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

void Build(Engine::GameObject& root, float width) {
  RoomMain& room = root.AddComponent<RoomMain>();
  root.AddComponent<RoomUpgrader>();
  RoomDecorator& decorator = root.AddComponent<RoomDecorator>();
  RoomBlockadeControl& blockade = root.AddComponent<RoomBlockadeControl>();

  // The bed is the first sprite below the room: the room finds it by that order.
  Engine::GameObject& content = Engine::GameObject::Create("Content", &root.transform());
  room.content = &content;
  Engine::GameObject& bed = Engine::GameObject::Create("Bed", &content.transform());
  bed.transform().SetLocalPosition({RoomTemplates::BED_X * width / RoomTemplates::SINGLE_WIDTH, RoomTemplates::BED_Y, 0.0f});
  bed.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(1);
  Engine::GameObject& wall = Engine::GameObject::Create("Room", &content.transform());
  wall.transform().SetLocalScale({width, 1.0f, 1.0f});
  room.roomRenderer = &wall.AddComponent<Engine::MeshRenderer>();

  Engine::GameObject& coin = Engine::GameObject::Create("Coin", &root.transform());
  coin.transform().SetLocalPosition({0.0f, 0.35f, 0.0f});
  Engine::SpriteRenderer& coinSprite = coin.AddComponent<Engine::SpriteRenderer>();
  coinSprite.SetSortingOrder(5);
  room.coinRenderer = &coinSprite;
  coin.SetActive(false);

  Engine::GameObject& banner = Engine::GameObject::Create("Banner", &root.transform());
  banner.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(4);
  banner.SetActive(false);
  decorator.banner = &banner;

  Engine::GameObject& stayFrame = Engine::GameObject::Create("Stay Frame", &root.transform());
  stayFrame.transform().SetLocalPosition({0.0f, 0.42f, 0.0f});
  room.time = &Engine::GameObject::Create("Time", &stayFrame.transform()).AddComponent<Engine::TextMesh>();
  stayFrame.SetActive(false);
  decorator.stayFrame = &stayFrame;

  Engine::GameObject& roomFrame = Engine::GameObject::Create("Room Frame", &root.transform());
  roomFrame.transform().SetLocalPosition({-width * 0.5f + 0.2f, 0.42f, 0.0f});
  room.roomNumber = &Engine::GameObject::Create("Number", &roomFrame.transform()).AddComponent<Engine::TextMesh>();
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
