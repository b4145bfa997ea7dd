/*
 * Fills a compact mission row from its own copy of a mission, so later changes to the source show
 * only after another SetContent. The copy is stored first because both update methods read it.
 */
#include "Game/Mission/MissionQuickUI.h"

#include "Game/Mission/MissionTexts.h"

namespace Halvex::Vadozu::Pyrel::Mission {

void MissionQuickUI::SetContent(const UserData::MissionData& mission) {
  _missionData = mission;
  if (Engine::Text* label = description.Get()) label->SetText(MissionTexts::Description(mission));
  UpdateProgress();
  UpdateIcon();
}

// Progress text and check mark are switched in opposite directions, so a reused row also returns
// from complete to incomplete.
void MissionQuickUI::UpdateProgress() {
  const bool complete = _missionData.IsComplete();
  if (Engine::Text* label = progressInfo.Get()) {
    label->SetText(MissionTexts::Amount(_missionData.category, _missionData.progress) + " / " +
                   MissionTexts::Amount(_missionData.category, _missionData.goal));
    label->gameObject().SetActive(!complete);
  }
  if (Engine::GameObject* check = checklist.Get()) check->SetActive(complete);
}

void MissionQuickUI::UpdateIcon() {
  if (Framework::Asset::AssetChanger* changer = iconChanger.Get()) {
    changer->SetValue(std::string(MissionTexts::QuickIconKey(_missionData.category)));
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
