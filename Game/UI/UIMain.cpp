#include "Game/UI/UIMain.h"

#include <algorithm>
#include <string>

#include "Game/Shell/PrefabFactory.h"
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

}  // namespace Halvex::Vadozu::Pyrel::UI
