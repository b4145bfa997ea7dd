#include "Game/UI/UIMain.h"

#include <algorithm>
#include <string>

#include "Game/Camera/CameraPagination.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornValueGetter.h"
#include "Game/Shell/PyrelConstant.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI {

void UIMain::Init() {
  if (_initialized) return;
  _initialized = true;
  if (_header) return;
  if (Engine::ObjectTemplate::Find(std::string(Shell::PyrelConstant::UI_HEADER_PATH)) == nullptr) return;
  if (UIHeader* header = Shell::PrefabFactory::GetClone<UIHeader>(std::string(Shell::PyrelConstant::UI_HEADER_PATH),
                                                                  &gameObject().transform())) {
    header->transform().SetSiblingIndex(1);
    _header = header;
  }
}

void UIMain::UpdateRankWording() {
  const int level = UserData::UserDataManager::data.rank ? UserData::UserDataManager::data.rank->level : 0;
  UIHeader* header = _header.Get();
  if (header == nullptr) return;
  if (Engine::Text* rankInfo = header->rankInfo.Get()) rankInfo->SetText(std::to_string(level));
  if (Framework::Asset::AssetChanger* badge = header->rankChanger.Get()) {
    badge->SetValue(std::to_string(std::min(level, MAX_RANK_EMBLEM)));
  }
}

void UIMain::UpdatePerFrame() {
  Vorn::VornValueGetter* value = Shell::PQ::Vorn::Value();
  // The header's money texts come with its money widgets.
  if (value != nullptr) value->SetPassiveDps(0);
  Camera::CameraPagination* pages = Shell::PQ::Camera::Page();
  const auto& saved = UserData::UserDataManager::data.buildings;
  for (std::size_t index = 0; index < saved.size(); ++index) {
    if (pages != nullptr && saved[index].isReadyToUnlock && !saved[index].isBuilt) {
      pages->ShowNotification(static_cast<int>(index), true);
    }
  }
  Vorn::VornMain* main = Shell::PQ::Vorn::Main();
  if (main == nullptr) return;
  for (auto& [id, building] : main->buildings) {
    int toDo = 0;
    int buildingId = -1;
    for (const Engine::Ref<Room::RoomMain>& entry : building.rooms) {
      Room::RoomMain* room = entry.Get();
      if (room == nullptr) continue;
      if (buildingId < 0) buildingId = room->buildingId;
      room->UpdatePerFrame();
      toDo += room->hasSomethingToDo ? 1 : 0;
    }
    if (pages != nullptr && buildingId >= 0) pages->ShowNotification(buildingId, toDo > 0);
  }
}

void UIMain::SpawnEffect(Engine::Vector3 position, ScreenEffect type) {
  std::vector<Engine::Ref<Engine::GameObject>>& pool = type == ScreenEffect::Collect ? _pooledCollectEffects : _pooledTapEffects;
  std::erase_if(pool, [](const Engine::Ref<Engine::GameObject>& entry) { return !entry; });
  Engine::GameObject* effect = nullptr;
  for (const Engine::Ref<Engine::GameObject>& entry : pool) {
    if (!entry->activeSelf()) {
      effect = entry.Get();
      break;
    }
  }
  if (effect != nullptr) {
    effect->SetActive(true);
    effect->transform().SetAsLastSibling();
  } else {
    if (static_cast<int>(pool.size()) > MAX_POOLED_COUNT) return;
    const std::string& path = type == ScreenEffect::Collect ? collectEffectPrefab : tapEffectPrefab;
    if (path.empty()) return;
    Engine::GameObject* parent = effectParent ? effectParent.Get() : &gameObject();
    effect = Shell::PrefabFactory::GetClone(path, &parent->transform());
    if (effect == nullptr) return;
    pool.emplace_back(effect);
  }
  effect->transform().SetPosition(position);
}

}  // namespace Halvex::Vadozu::Pyrel::UI
