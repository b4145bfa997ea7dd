/*
 * Places a room's props and drives their growing, fading, lighting and visibility. SpawnProperties
 * turns the entry list into pooled objects, keeps their renderers in _properties and starts
 * ShowingProperty; RemovingProperty fades them and ends in ReleaseProperties. That list is the
 * shared state: a prop belongs to this room while it is listed, and ReleaseProperties hands the
 * objects back to the pool by deactivating them. The references are checked before use because a
 * prop can be destroyed meanwhile.
 */
#include "Game/Room/RoomDecorator.h"

#include <charconv>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/PropertyPool.h"
#include "Game/Room/RoomMain.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

constexpr const char* EMPTY_PLACE = "-1";
// Share of the remaining distance covered per frame, so growth slows as it nears full size. The
// gap shrinks to 0.75 of itself each frame and falls under 0.01 after 17 steps.
constexpr float GROW_STEP = 0.25f;
constexpr float GROWN_TOLERANCE = 0.01f;
// Alpha keeps 0.9 of its value each frame: 1, 0.9, 0.81 and so on, passing below 0.1 after 22
// steps. It only approaches 0, hence the FADED_ALPHA limit.
constexpr float FADE_STEP = 0.1f;
constexpr float FADED_ALPHA = 0.1f;

// A prop number is plain decimal digits naming an entry from 1 on; anything else is bad data.
bool ParsePropertyId(const std::string& entry, int& id) {
  if (entry.empty() || entry.front() < '0' || entry.front() > '9') return false;
  // Both results are tested: "12a" parses as 12 but stops early, and a number too large for int
  // reports an error.
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
  return error == std::errc() && end == entry.data() + entry.size();
}

}  // namespace

void RoomDecorator::Awake() { _main = GetComponent<RoomMain>(); }

void RoomDecorator::OnDestroy() { ReleaseProperties(); }

const std::vector<Database::PropertyDataScriptable>* RoomDecorator::Assets() const {
  if (propertyAssets != nullptr) return propertyAssets;
  const Database::DatabaseMain* database = Database::DatabaseMain::instance();
  return database != nullptr ? &database->properties() : nullptr;
}

void RoomDecorator::SpawnProperties(const std::vector<std::string>& props) {
  // A second decoration replaces the first instead of stranding its props outside the pool.
  if (_showing) {
    // Left running, the old routine would grow the new props as well, alongside the new one.
    StopCoroutine(_showing);
    _showing = {};
  }
  ReleaseProperties();

  PropertyPool* propertyPool = pool ? pool.Get() : PropertyPool::instance();
  const std::vector<Database::PropertyDataScriptable>* assets = Assets();
  const RoomPosition roomAlign = _main ? _main->position : RoomPosition{};
  const Engine::Vector3 roomPos = transform().position();
  _properties.reserve(props.size());

  for (const std::string& entry : props) {
    if (entry == EMPTY_PLACE) continue;
    int id = 0;
    if (!ParsePropertyId(entry, id) || id < 1) {
      Engine::Log::Error("Room '" + gameObject().Name() + "' lists the prop \"" + entry +
                         "\", which is not a prop number; the place stays empty.");
      continue;
    }
    const std::size_t count = assets != nullptr ? assets->size() : 0;
    // Ids count from 1, so with 5 assets "5" is the last valid entry and reads index 4.
    if (static_cast<std::size_t>(id) > count) {
      Engine::Log::Error("Room '" + gameObject().Name() + "' lists the prop \"" + entry + "\", but only " +
                         std::to_string(count) + " prop assets are loaded; the place stays empty.");
      continue;
    }
    if (propertyPool == nullptr) {
      Engine::Log::Error("Room '" + gameObject().Name() + "' has props but the scene has no prop pool.");
      return;
    }
    // Prop assets are named by their number, so the entry is the sprite key.
    Engine::GameObject& prop = propertyPool->InstantiateProperty(
        (*assets)[static_cast<std::size_t>(id - 1)], std::to_string(id), roomPos, roomAlign);
    auto* renderer = prop.GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (renderer == nullptr) {
      Engine::Log::Error("The prop object '" + prop.Name() + "' has no sprite renderer.");
      // Goes back to the pool here, since a prop left out of _properties would never be released.
      prop.SetActive(false);
      continue;
    }
    renderer->SetColor(UNLIT_COLOR);
    _properties.emplace_back(renderer);
  }

  if (_properties.empty()) return;
  // In an inactive room no routine starts, and the props keep the full scale the pool gave them.
  if (gameObject().activeInHierarchy()) {
    _showing = StartCoroutine(ShowingProperty());
  }
}

Engine::Routine RoomDecorator::ShowingProperty() {
  for (const Engine::Ref<Engine::SpriteRenderer>& prop : _properties) {
    if (prop) prop->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  // All props start at 0 and take the same steps, so the first one's x scale speaks for the rest.
  // Emptiness is checked again each frame because the list may be cleared between frames.
  while (!_properties.empty()) {
    Engine::SpriteRenderer* first = _properties.front().Get();
    if (first == nullptr || std::fabs(first->transform().localScale().x - 1.0f) <= GROWN_TOLERANCE) break;
    for (const Engine::Ref<Engine::SpriteRenderer>& prop : _properties) {
      if (!prop) continue;
      Engine::Transform& transform = prop->transform();
      const Engine::Vector3 scale = transform.localScale();
      transform.SetLocalScale(scale + (Engine::Vector3::One() - scale) * GROW_STEP);
    }
    co_await Engine::NextFrame();
  }
  _showing = {};
}

Engine::Routine RoomDecorator::RemovingProperty() {
  // The room runs this routine, so it must not outlive a decorator destroyed on its own.
  const Engine::Ref<RoomDecorator> self(this);
  Engine::Color color = Engine::Color::White();
  while (std::fabs(color.a) > FADED_ALPHA) {
    color.a += (0.0f - color.a) * FADE_STEP;
    for (const Engine::Ref<Engine::SpriteRenderer>& prop : _properties) {
      if (prop) prop->SetColor(color);
    }
    co_await Engine::NextFrame();
    if (!self) co_return;
  }
  ReleaseProperties();
  if (IsRoomUnlocked()) ShowBanner(true, false);
}

void RoomDecorator::ReleaseProperties() {
  for (const Engine::Ref<Engine::SpriteRenderer>& prop : _properties) {
    if (!prop) continue;
    prop->SetColor(UNLIT_COLOR);
    prop->gameObject().SetActive(false);
  }
  _properties.clear();
}

bool RoomDecorator::IsRoomUnlocked() const {
  const UserData::RoomProgress* progress = _main ? _main->progressData() : nullptr;
  return progress != nullptr && progress->isUnlocked;
}

void RoomDecorator::ShowBanner(bool show, bool applyAll) {
  if (banner) banner->SetActive(show);
  // With applyAll false the frame is the opposite of the banner; with applyAll true both get the
  // same state, so show true turns both on.
  if (stayFrame) stayFrame->SetActive((!show) != applyAll);
}

void RoomDecorator::SetPropsVisibility(bool visible) {
  // Hiding must not deactivate: an inactive prop counts as free in the pool.
  for (const Engine::Ref<Engine::SpriteRenderer>& prop : _properties) {
    if (prop) prop->SetEnabled(visible);
  }
}

void RoomDecorator::SetLight(bool turnedOn) {
  const Engine::Color color = turnedOn ? Engine::Color::White() : UNLIT_COLOR;
  for (const Engine::Ref<Engine::SpriteRenderer>& prop : _properties) {
    if (prop) prop->SetColor(color);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Room
