#include "Game/UI/Page/UIPageRoomTemplates.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Room/RoomUITemplates.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

Engine::GameObject& Widget(const std::string& name, Engine::GameObject& parent) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform::Of(object);
  return object;
}

Engine::Button& ButtonWidget(const std::string& name, Engine::GameObject& parent) {
  Engine::GameObject& object = Widget(name, parent);
  object.AddComponent<Engine::Image>();
  return object.AddComponent<Engine::Button>();
}

void Build(Engine::GameObject& root) {
  Engine::RectTransform::Of(root);
  UIPageRoomPrefab& entry = root.AddComponent<UIPageRoomPrefab>();
  entry.label = &Widget("Label", root).AddComponent<Engine::Text>();
  entry.rename = &ButtonWidget("Rename", root);
  Engine::Button& selector = ButtonWidget("Selector", root);
  entry.upgradeSelector = &selector;
  entry.upgradeSelectorInfo = &Widget("Info", selector.gameObject()).AddComponent<Engine::Text>();
  Engine::GameObject& rooms = Widget("Rooms", root);
  for (int slot = 0; slot < UIPageRoomTemplates::ROOM_ENTRY_COUNT; ++slot) {
    entry.roomManagers[static_cast<std::size_t>(slot)] = &Room::RoomUITemplates::BuildEntry(rooms, slot);
  }
}

}  // namespace

void UIPageRoomTemplates::RegisterAll() {
  if (Engine::ObjectTemplate::Find(BUILDING_ENTRY_PATH) == nullptr) {
    Engine::ObjectTemplate::Register(BUILDING_ENTRY_PATH, Build);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
