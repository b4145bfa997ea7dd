/*
 * Carries one building site from its sale sign through the countdown to the finish marker. The
 * view is drawn from flags kept here, while the time left and the built state are read from the
 * saved progress, which Update displays but does not count down. A tap either completes a building
 * whose time has run out or charges the price and starts the work through VornModifier. The
 * construction sound begins in ConstructMode, follows the camera in Update and stops in OnDestroy.
 */
#include "Game/Vorn/VornBuildingConstruct.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

const Database::BuildingDB* Row(int id) {
  const Database::DatabaseMain* database = PQ::Database();
  if (database == nullptr || id < 0 || static_cast<std::size_t>(id) >= database->buildings().size()) return nullptr;
  return &database->buildings()[static_cast<std::size_t>(id)];
}

bool IsUnderConstruction(int id) {
  return std::ranges::find(UserDataManager::data.buildProgressId, id) != UserDataManager::data.buildProgressId.end();
}

}  // namespace

// The pointer leads into the saved vector, so use it at once and do not keep it; null means the id
// has no saved entry.
UserData::BuildingProgress* VornBuildingConstruct::SavedBuilding() const {
  auto& buildings = UserDataManager::data.buildings;
  if (_id < 0 || static_cast<std::size_t>(_id) >= buildings.size()) return nullptr;
  return &buildings[static_cast<std::size_t>(_id)];
}

// The price climbs in steps whose size grows with the time: 90 s is 2 started minutes and costs 2,
// 1500 s is 3 started ten-minute blocks and costs (3 - 1) * 5 + 10 = 20, and 7200 s is 2 hours and
// costs 15 + 35 = 50. The tiers join without a drop, with 10 at 600 s and 35 at 3600 s. Zero or
// negative time still costs 1.
double VornBuildingConstruct::GemCost(std::int64_t second) {
  const float t = static_cast<float>(second);
  if (t <= 60.0f) return 1;
  if (t <= 600.0f) return std::ceil(t / 60.0f);
  if (t <= 3600.0f) return (std::ceil(t / 600.0f) - 1.0f) * 5.0f + 10.0f;
  return (std::ceil(t / 3600.0f) - 1.0f) * 15.0f + 35.0f;
}

double VornBuildingConstruct::gemCost() const {
  const UserData::BuildingProgress* saved = SavedBuilding();
  return GemCost(saved != nullptr ? saved->buildingTime : 0);
}

float VornBuildingConstruct::SoundVolume(float cameraX, int buildingId, float sfxVolume) {
  const float pageX = Camera::CameraPagination::BASE_OFFSET + VornMain::BUILDING_WIDTH * static_cast<float>(buildingId);
  const float volume = 1.0f - std::fabs(cameraX - pageX) / SOUND_RANGE;
  // The player's volume is a ceiling, not a factor: at half of SOUND_RANGE the result is 0.5, or
  // 0.3 if the setting is 0.3. Raising a negative setting to 0 keeps the upper bound from falling
  // below the lower, which std::clamp does not allow.
  return std::clamp(volume, 0.0f, std::max(sfxVolume, 0.0f));
}

void VornBuildingConstruct::Start() {
  RefreshBuiltPrice();
  // A site restored in mid-construction has its flag set by VornMain::AddBuildingConstruct, so it
  // goes straight to the construction view without the first-time clips.
  if (_isConstructing) ConstructingAnimation(false);
}

void VornBuildingConstruct::Update() {
  if (!_isConstructing) return;
  if (_audioId != -1) {
    // The camera's own place, so the sound swells and fades while a swipe carries it past.
    const Camera::CameraPagination* pager = PQ::Camera::Page();
    const float cameraX = pager != nullptr ? pager->transform().position().x : Camera::CameraPagination::BASE_OFFSET;
    auto& audio = Framework::Core::QVR::Audio();
    audio.SetSFXVolume(_audioId, SoundVolume(cameraX, _id, audio.GetVolume(Framework::Audio::AudioType::SFX)));
  }
  const UserData::BuildingProgress* saved = SavedBuilding();
  // A missing entry or an overrun countdown is shown as zero time.
  const std::int64_t left = saved != nullptr ? std::max<std::int64_t>(saved->buildingTime, 0) : 0;
  constructTime = Shell::Formatter::SecondToDigitalTime(static_cast<float>(left));
  if (Engine::TextMesh* label = constructTimeLabel.Get()) label->SetText(constructTime);
}

void VornBuildingConstruct::OnDestroy() {
  if (_audioId != -1) Framework::Core::QVR::Audio().StopSFX(_audioId);
  _audioId = -1;
}

void VornBuildingConstruct::RefreshBuiltPrice() {
  const Database::BuildingDB* row = Row(_id);
  _builtPrice = row != nullptr ? row->discountedBuiltPrice() : 0;
  const std::string priceText = Shell::Formatter::DoubleToCurrency(_builtPrice, false);
  if (VornModifier* modifier = PQ::Vorn::Modifier()) {
    if (_id >= 0 && static_cast<std::size_t>(_id) < modifier->constructElements.size()) {
      modifier->constructElements[static_cast<std::size_t>(_id)].priceText = priceText;
    }
  }
  // The price and the text kept in VornModifier are updated in either state; the sale sign's own
  // texts matter only before construction.
  if (_isConstructing) return;
  salePrice = priceText;
  saleTime = Shell::Formatter::SecondToLongTime(row != nullptr ? static_cast<float>(row->builtTime) : 0.0f);
  if (Engine::TextMesh* label = salePriceLabel.Get()) label->SetText(salePrice);
  if (Engine::TextMesh* label = saleTimeLabel.Get()) label->SetText(saleTime);
}

void VornBuildingConstruct::ConstructingAnimation(bool firstTime) {
  if (firstTime && builtAnimation) {
    StartCoroutine(FirstConstruction());
    return;
  }
  ConstructMode();
  if (firstTime) _isConstructing = true;
}

// Plays the tapped sign to its end, swaps the views, then plays the start clip. The constructing
// flag waits for the swap, so Update and the booster buttons stay idle while the sign is still
// moving. The clip reference is tested again after each frame because its object may be gone by
// then.
Engine::Routine VornBuildingConstruct::FirstConstruction() {
  Engine::Ref<Engine::Animation> clip = builtAnimation;
  if (clip && clip->Play(ANIM_SIGN_TAPPED)) {
    while (clip && clip->isPlaying()) co_await Engine::NextFrame{};
  }
  ConstructMode();
  _isConstructing = true;
  if (clip && clip->Play(ANIM_CONSTRUCT_START)) {
    while (clip && clip->isPlaying()) co_await Engine::NextFrame{};
  }
}

void VornBuildingConstruct::ConstructMode() {
  // An id other than -1 means the loop is already playing, and a second call must not start
  // another.
  if (_audioId == -1) _audioId = Framework::Core::QVR::Audio().PlaySFX("construction", true);
  if (auto* collider = GetComponent<Engine::BoxCollider>()) collider->SetOffset({0.0f, CONSTRUCT_COLLIDER_Y});
  contentSaleActive = false;
  contentConstructActive = true;
  ShowContent();
}

void VornBuildingConstruct::ShowFinish() {
  if (builtAnimation) builtAnimation->Play(ANIM_PRESTIGE_FINISH);
  contentBuildingFinishActive = true;
  ShowContent();
}

void VornBuildingConstruct::ShowContent() {
  if (contentSale) contentSale->SetActive(contentSaleActive);
  if (contentConstruct) contentConstruct->SetActive(contentConstructActive);
  if (dust) dust->SetActive(contentConstructActive);
  if (contentBuildingFinish) contentBuildingFinish->SetActive(contentBuildingFinishActive);
}

bool VornBuildingConstruct::IsRaycasted() {
  if (_isBuilt || _finishedAtOnce) return false;
  VornModifier* modifier = PQ::Vorn::Modifier();
  const UserData::BuildingProgress* saved = SavedBuilding();
  if (saved == nullptr || saved->isBuilt) return false;
  // Ready to collect means three things together: no time left, the marker shown, and the id still
  // listed as under construction.
  if (saved->buildingTime <= 0 && contentBuildingFinishActive && IsUnderConstruction(_id)) {
    if (modifier != nullptr) modifier->FinishBuilding(_id, false);
    return true;
  }
  if (IsUnderConstruction(_id)) return false;
  // The price may have changed since the sign was drawn; test what will be charged.
  RefreshBuiltPrice();
  const VornValueGetter* getter = PQ::Vorn::Value();
  const bool affordable = getter != nullptr ? getter->IsEnoughMoney(_builtPrice, salePrice)
                                            : std::isfinite(_builtPrice) && _builtPrice <= UserDataManager::data.money;
  if (!affordable) return false;
  // Tested before the payment, so no money is taken when nothing could start the building.
  if (modifier == nullptr) return false;

  UserDataManager::ReduceMoney(_builtPrice);
  const Database::BuildingDB* row = Row(_id);
  // Without a build time there is no countdown to run, so the building is finished in the same
  // tap.
  if (row == nullptr || row->builtTime <= 0) {
    _finishedAtOnce = true;
    modifier->FinishBuilding(_id, true);
  } else {
    modifier->StartBuilding(_id);
    ConstructingAnimation(true);
  }
  return true;
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
