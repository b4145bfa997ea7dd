#pragma once
// A game scene whose complex is laid out from its templates: the small tables of VornFixture,
// the value getter, the room page, the camera with its pager and tap handler, and a save with
// building 0 built. Tests shape the save, then call Generate() to run the first frame.
#include <cstddef>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Room/RoomMain.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornTemplates.h"
#include "Game/Vorn/VornValueGetter.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace VornTesting {

class ComplexFixture : public VornFixture {
 protected:
  using CameraPagination = Halvex::Vadozu::Pyrel::Camera::CameraPagination;
  using CameraRaycaster = Halvex::Vadozu::Pyrel::Camera::CameraRaycaster;
  using RoomMain = Halvex::Vadozu::Pyrel::Room::RoomMain;
  using UIPageRoomMain = Halvex::Vadozu::Pyrel::UI::Page::UIPageRoomMain;
  using VornBuildingConstruct = Halvex::Vadozu::Pyrel::Vorn::VornBuildingConstruct;
  using VornValueGetter = Halvex::Vadozu::Pyrel::Vorn::VornValueGetter;

  static constexpr int kBuildings = 4;

  ComplexFixture() {
    getter_ = &main_->gameObject().AddComponent<VornValueGetter>();
    page_ = &Engine::GameObject::Create("Room Page").AddComponent<UIPageRoomMain>();
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>();
    camera.transform().SetLocalPosition({0.0f, 2.0f, -50.0f});
    pager_ = &camera.AddComponent<CameraPagination>();
    caster_ = &camera.AddComponent<CameraRaycaster>();
    Halvex::Vadozu::Pyrel::Vorn::VornTemplates::ConfigureComplex(*main_);
    auto& data = UserDataManager::data;
    data.buildings.assign(kBuildings, {});
    for (auto& building : data.buildings) building.rooms.assign(5, {});
    data.buildings[0].isBuilt = true;
    data.buildings[0].isReadyToUnlock = true;
    data.buildings[0].rooms[0].isUnlocked = true;
  }

  /// Runs the complex's first frame.
  void Generate() { StepFrame(); }

  VornBuildingConstruct* Site(int id) const {
    if (static_cast<std::size_t>(id) >= modifier_->constructElements.size()) return nullptr;
    return modifier_->constructElements[static_cast<std::size_t>(id)].control.Get();
  }

  RoomMain* Room(int building, int slot) const { return main_->GetRoom(building, slot); }

  VornValueGetter* getter_ = nullptr;
  UIPageRoomMain* page_ = nullptr;
  CameraPagination* pager_ = nullptr;
  CameraRaycaster* caster_ = nullptr;
};

}  // namespace VornTesting
