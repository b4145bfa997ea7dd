/*
 * Registers the template that builds one building's entry: a header with name, rename button and
 * amount selector, and below it the five rooms. Build adds a UIPageRoomPrefab to the root and
 * stores the widgets in its fields, through which the page and its rooms reach them later.
 * Positions come from anchors and offsets computed from the entry's fixed size, with PlaceRoom
 * mapping each slot to its place in the building.
 */
#include "Game/UI/Page/UIPageRoomTemplates.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Room/RoomUITemplates.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

using T = UIPageRoomTemplates;

// Each room row shares the space below the header equally.
constexpr float kRowHeight = (T::ENTRY_HEIGHT - T::HEADER_HEIGHT) / 3.0f;
// Space left under each room row and between the two columns, where each neighbour gives up half.
constexpr float kGap = 10.0f;

Engine::RectTransform& Place(Engine::GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                             Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
  return Engine::RectTransform::Of(object).Place(anchorMin, anchorMax, offsetMin, offsetMax);
}

Engine::GameObject& Widget(const std::string& name, Engine::GameObject& parent) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform::Of(object);
  return object;
}

using Sprites = Art::InterfaceSprites;

Engine::Button& ButtonWidget(const std::string& name, Engine::GameObject& parent, const char* textureName) {
  Engine::GameObject& object = Widget(name, parent);
  Engine::Image& image = object.AddComponent<Engine::Image>();
  image.SetSprite(Sprites::Get(textureName));
  // A sprite with a border is sliced so that its edges keep their size when the button stretches.
  // The sprite is read directly, so the texture name must resolve to one.
  if (image.sprite()->border) image.SetType(Engine::Image::Type::Sliced);
  Engine::Button& button = object.AddComponent<Engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

Engine::Text& TextWidget(const std::string& name, Engine::GameObject& parent, int fontSize, Engine::RectAlignment alignment) {
  Engine::GameObject& object = Widget(name, parent);
  Place(object, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Engine::Text& text = object.AddComponent<Engine::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(alignment);
  // Labels never take a tap from the button they sit on.
  text.SetRaycastTarget(false);
  return text;
}

// Slot = column + row x 2 from the ground up; slot 4 is the double room of the top row. The list
// shows the top row first.
void PlaceRoom(Engine::GameObject& room, int slot) {
  // Flips the order, as slots count from the ground and rows from the top: slots 0 and 1 give row
  // 2, slots 2 and 3 give row 1.
  const int rowFromTop = slot == 4 ? 0 : 2 - slot / 2;
  const float top = -static_cast<float>(rowFromTop) * kRowHeight;
  // Rows are (820 - 100) / 3 = 240 high and the gap comes off the bottom: slot 3 runs from -240 to
  // -470, so a room is 230 high.
  const float bottom = top - kRowHeight + kGap;
  if (slot == 4) {
    Place(room, {0, 1}, {1, 1}, {0, bottom}, {0, top});
    return;
  }
  const float left = slot % 2 == 0 ? 0.0f : 0.5f;
  // Only the inner edges move, by 5 units each: at the entry width of 1040, both rooms of a row
  // are 515 wide with 10 between them.
  Place(room, {left, 1}, {left + 0.5f, 1}, {slot % 2 == 0 ? 0.0f : kGap * 0.5f, bottom},
        {slot % 2 == 0 ? -kGap * 0.5f : 0.0f, top});
}

void Build(Engine::GameObject& root) {
  Engine::RectTransform& rootRect = Engine::RectTransform::Of(root);
  rootRect.SetSizeDelta({T::ENTRY_WIDTH, T::ENTRY_HEIGHT});
  UIPageRoomPrefab& entry = root.AddComponent<UIPageRoomPrefab>();

  Engine::GameObject& header = Widget("Header", root);
  // Offsets hang from the top edge, so the header is a strip 100 units high across the entry.
  Place(header, {0, 1}, {1, 1}, {0, -T::HEADER_HEIGHT}, {0, 0});
  Engine::Image& plate = header.AddComponent<Engine::Image>();
  plate.SetSprite(Sprites::Get(Sprites::ENTRY_HEADER));
  plate.SetType(Engine::Image::Type::Sliced);
  plate.SetRaycastTarget(false);
  Engine::GameObject& label = Widget("Label", header);
  Place(label, {0, 0}, {0.55f, 1}, {20, 0}, {0, 0});
  Engine::Text& name = label.AddComponent<Engine::Text>();
  name.SetFontSize(44);
  name.SetAlignment(Engine::RectAlignment::MiddleLeft);
  name.SetRaycastTarget(false);
  entry.label = &name;

  Engine::Button& rename = ButtonWidget("Rename", header, Sprites::BUTTON_RENAME);
  Place(rename.gameObject(), {0.55f, 0.1f}, {0.65f, 0.9f}, {0, 0}, {0, 0});
  entry.rename = &rename;

  Engine::Button& selector = ButtonWidget("Selector", header, Sprites::BUTTON_BLUE);
  Place(selector.gameObject(), {0.75f, 0.1f}, {1, 0.9f}, {0, 0}, {-20, 0});
  // No click handler is attached here; the page calls AssignUpgrader on each entry it creates, and
  // that needs this field set.
  entry.upgradeSelector = &selector;
  entry.upgradeSelectorInfo = &TextWidget("Info", selector.gameObject(), 40, Engine::RectAlignment::MiddleCenter);

  Engine::GameObject& rooms = Widget("Rooms", root);
  // Leaves out the header, so PlaceRoom can measure its rows from the top of this area, 720 units
  // high.
  Place(rooms, {0, 0}, {1, 1}, {0, 0}, {0, -T::HEADER_HEIGHT});
  // The count must not exceed the size of roomManagers, which is indexed by slot below.
  for (int slot = 0; slot < T::ROOM_ENTRY_COUNT; ++slot) {
    Room::RoomUI& room = Room::RoomUITemplates::BuildEntry(rooms, slot);
    PlaceRoom(room.gameObject(), slot);
    entry.roomManagers[static_cast<std::size_t>(slot)] = &room;
  }
}

}  // namespace

void UIPageRoomTemplates::RegisterAll() {
  // The lookup makes repeated calls harmless: a path that is already registered keeps its
  // template.
  if (Engine::ObjectTemplate::Find(BUILDING_ENTRY_PATH) == nullptr) {
    Engine::ObjectTemplate::Register(BUILDING_ENTRY_PATH, Build);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
