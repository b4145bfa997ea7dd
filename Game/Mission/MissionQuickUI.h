#pragma once
// A compact mission row with the texts of the popup's rows and a check mark once the mission is
// complete; the game's own screens do not drive it, a scene may.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UserData/MissionData.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionQuickUI : public Engine::Behaviour {
 public:
  Engine::Ref<Framework::Asset::AssetChanger> iconChanger;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Text> progressInfo;
  /// Shown when the mission is complete, in place of the progress.
  Engine::Ref<Engine::GameObject> checklist;

  const UserData::MissionData& missionData() const { return _missionData; }

  void SetContent(const UserData::MissionData& mission);
  void UpdateProgress();
  void UpdateIcon();

 private:
  UserData::MissionData _missionData;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
