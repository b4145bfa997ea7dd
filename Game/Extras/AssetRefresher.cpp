/*
 * Collects the scene's sprite changers and localised texts once at wake, starts their loaders,
 * then refreshes every collected object late in each frame. ChangeID works out the next id and
 * hands over to ApplyAsset, which pushes it into the same two lists.
 */
#include "Game/Extras/AssetRefresher.h"

#include <charconv>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Asset/AssetLoader.h"
#include "Framework/Package/Localization/LocalizationLoader.h"
#include "Framework/Package/Localization/LocalizationObject.h"
#include "Game/Extras/DetailPositioner.h"

namespace Halvex::Vadozu::Pyrel::Extras {

void AssetRefresher::Awake() {
  _assetLoader = Engine::FindObjectOfType<Framework::Asset::AssetLoader>();
  _localyLoader = Engine::FindObjectOfType<Framework::Localization::LocalizationLoader>();
  // The lists are a snapshot: objects created after this point are not previewed, and those gone
  // since are skipped by the null checks.
  for (auto* changer : Engine::FindObjectsOfType<Framework::Asset::AssetChanger>()) _assetChangers.emplace_back(changer);
  for (auto* text : Engine::FindObjectsOfType<Framework::Localization::LocalizationObject>()) {
    _localyChangers.emplace_back(text);
  }
  if (auto* loader = _assetLoader.Get()) loader->Load();
  if (auto* loader = _localyLoader.Get()) loader->Load();
}

void AssetRefresher::LateUpdate() {
  for (const auto& changer : _assetChangers) {
    if (auto* target = changer.Get()) target->Refresh();
  }
  for (const auto& text : _localyChangers) {
    if (auto* target = text.Get()) target->Refresh();
  }
}

void AssetRefresher::ChangeID(int direction) {
  // An id that is no number (typed in the inspector) counts as 0, so a step up shows the first.
  int current = 0;
  // Leading digits are enough, so "12b" reads as 12; a number too large for int leaves 0.
  std::from_chars(id.data(), id.data() + id.size(), current);
  // Widened first, so that a huge typed id plus the step cannot overflow int.
  long long next = static_cast<long long>(current) + direction;
  // Wrapping goes to the opposite end and drops any excess: 30 + 1 gives 1, 1 - 1 gives 30, and 28
  // + 5 gives 1, not 3.
  if (next < FIRST_ID) next = LAST_ID;
  if (next > LAST_ID) next = FIRST_ID;
  id = std::to_string(next);
  ApplyAsset();
}

void AssetRefresher::ApplyAsset() {
  for (const auto& changer : _assetChangers) {
    if (auto* target = changer.Get()) target->SetValue(id);
  }
  for (const auto& text : _localyChangers) {
    if (auto* target = text.Get()) target->SetStringID(id);
  }
  if (!_detailPositioner) _detailPositioner = GetComponent<DetailPositioner>();
  if (auto* positioner = _detailPositioner.Get()) positioner->LoadData();
}

}  // namespace Halvex::Vadozu::Pyrel::Extras
