/*
 * Flies a tappable reward carrier back and forth over the available building areas. Update either
 * waits out a delay while the carrier is outside that range and then calls Spawn, or moves it
 * along and turns it between random heights. A tap reaches IsRaycasted, which draws a reward,
 * passes it to the popups and sets _isRaycasting. Hiding, the routine handed to the popup manager,
 * acts on that flag: it shrinks the carrier, waits for the popups to close and parks it outside
 * the range, where the waiting starts again.
 */
#include "Game/Reward/RewardCarrier.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Reward {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

constexpr float kShrinkedScale = 0.01f;
constexpr float kShrinkStep = 0.25f;

void Track(Analytics::PayloadPeriodicAction action) {
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) analytics->TrackReward(0, action);
}

bool SyncCoverShown() {
  const Times::TimesMain* times = PQ::Times();
  const Engine::GameObject* cover = times != nullptr ? times->mainCover.Get() : nullptr;
  return cover != nullptr && cover->activeSelf();
}

}  // namespace

void RewardCarrier::Awake() {
  _renderer = GetComponent<Engine::SpriteRenderer>();
  _collider = GetComponent<Engine::BoxCollider>();
  _shiny = gameObject().GetComponentInChildren<Engine::ParticleSystem>();
  if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) {
    // Captures a Ref instead of a bare this, because the routine runs over many frames and has to
    // notice when the carrier is destroyed.
    popups->rewardCarrierHiding = [self = Engine::Ref<RewardCarrier>(this)] { return Hiding(self); };
  }
}

void RewardCarrier::OnDestroy() {
  // Cleared so that the popups do not keep a hiding step for a carrier that is gone.
  if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) popups->rewardCarrierHiding = nullptr;
}

void RewardCarrier::Start() {
  // The popups may wake after the carrier; the hiding step is handed over once both stand.
  if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop(); popups != nullptr && !popups->rewardCarrierHiding) {
    popups->rewardCarrierHiding = [self = Engine::Ref<RewardCarrier>(this)] { return Hiding(self); };
  }
  _targetHeight = Engine::Random::Range(heightBound.x, heightBound.y);
  _currentDelay = Engine::Random::Range(cycleDelay.x, cycleDelay.y);
}

void RewardCarrier::SetStartPositions() {
  const Camera::CameraPagination* pager = PQ::Camera::Page();
  const Vorn::VornMain* complex = PQ::Vorn::Main();
  if (pager == nullptr || complex == nullptr || pager->paginations.empty()) return;
  const int areas = complex->GetBuildingAvailableAreaCount();
  // The right end follows the last available area, kept within the pages: 3 areas of 5 pages give
  // index 2, 0 areas give index 0, and 9 areas give index 4.
  const auto last = static_cast<std::size_t>(std::clamp(areas - 1, 0, static_cast<int>(pager->paginations.size()) - 1));
  _startPositions = {pager->paginations.front().x - START_OFFSET, pager->paginations[last].x + START_OFFSET};
  _hasStartPositions = true;
}

bool RewardCarrier::outsideOfGame() {
  if (!_hasStartPositions) SetStartPositions();
  // With no range known yet the carrier counts as outside, so it is not flown.
  if (!_hasStartPositions) return true;
  const float x = transform().position().x;
  return x < _startPositions[0] || x > _startPositions[1];
}

void RewardCarrier::RandomNextCycle() { _currentDelay = Engine::Random::Range(cycleDelay.x, cycleDelay.y); }

void RewardCarrier::Spawn() {
  // Worked out again for each flight, since the number of available areas may have changed.
  SetStartPositions();
  _startIndex = Engine::Random::Range(0, 2);
  // Index 0 starts at the left end and flies right, index 1 starts at the right end and flies
  // left.
  _direction.x = _startIndex == 0 ? 1.0f : -1.0f;
  Engine::Vector3 position = transform().position();
  // The carrier starts exactly on the boundary. outsideOfGame compares with strict < and >, so
  // this already counts as inside.
  position.x = _startPositions[static_cast<std::size_t>(_startIndex)];
  transform().SetPosition(position);
  if (Engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetFlipX(_direction.x < 0);
  SetRendered(true);
  // Used once the carrier has left the range untapped: it returns after one second. A tapped
  // carrier gets a random delay from Park instead.
  _currentDelay = 1;
  _hasSeen = false;
  _hasNoted = false;
  ChangeSprite(0);
  if (Engine::ParticleSystem* shiny = _shiny.Get()) shiny->Play();
}

void RewardCarrier::ChangeSprite(int index) {
  // Only the first sprite can be tapped. The switch to the second one after a tap blocks further
  // taps until Spawn restores the first.
  if (Engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(index == 0);
  if (Engine::SpriteRenderer* renderer = _renderer.Get(); renderer != nullptr && index >= 0 && index < 2) {
    renderer->SetSprite(sprites[static_cast<std::size_t>(index)]);
  }
}

bool RewardCarrier::InsideCameraBounds() const {
  const Camera::CameraPagination* pager = PQ::Camera::Page();
  if (pager == nullptr) return false;
  const float x = transform().position().x;
  return x > pager->bounds[0] && x < pager->bounds[1];
}

void RewardCarrier::CheckAppearStatus() {
  if (!_hasSeen && InsideCameraBounds()) _hasSeen = true;
  // _hasNoted limits the event to one per flight; Spawn clears both flags.
  if (_hasSeen && !_hasNoted) {
    Track(Analytics::PayloadPeriodicAction::Appear);
    _hasNoted = true;
  }
}

void RewardCarrier::RandomBehaviour(bool preferUp) {
  _targetHeight = preferUp ? Engine::Random::Range(_targetHeight, heightBound.y)
                           : Engine::Random::Range(heightBound.x, _targetHeight);
  _direction.y = -_direction.y;
}

bool RewardCarrier::IsHeld() const {
  const auto& rank = UserDataManager::data.rank;
  // While held, Update returns at once, so neither the flight nor the delay goes on. A missing
  // rank holds the carrier just as a low one does.
  if (!rank || rank->level < MIN_RANK) return true;
  if (const UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) {
    if (popups->lastPopop == "Periodic") return true;
    if (popups->lastPopop == "Periodic Confirmation" && popups->descriptionIndex == 0) return true;
  }
  // A boost the carrier gave still runs.
  if (const RewardMain* rewards = PQ::Rewards()) {
    const auto& effects = rewards->currentEffects();
    // Only the two slots without "Premium" hold the carrier; running premium boosts do not.
    if (effects[static_cast<std::size_t>(DuratedEffects::DoubleIncome)].isActive ||
        effects[static_cast<std::size_t>(DuratedEffects::DoubleTapSpeed)].isActive) {
      return true;
    }
  }
  const Vorn::VornValueGetter* value = PQ::Vorn::Value();
  return value == nullptr || value->buildingCount() == 0;
}

void RewardCarrier::Update() {
  _velocity = {};
  if (IsHeld()) return;
  const bool blocked = SyncCoverShown() || UI::Popop::UIPopupMain::IsTutorialRunning();
  const bool seen = _hasSeen || InsideCameraBounds();
  const float frame = Engine::Time::DeltaTime();

  // While the sync cover or the tutorial blocks the carrier, the delay is not counted down and
  // nothing spawns.
  if (!blocked && outsideOfGame()) {
    _currentDelay -= frame;
    if (_currentDelay <= 0) {
      Spawn();
    } else {
      SetRendered(false);
    }
    return;
  }

  CheckAppearStatus();
  const UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  const bool popupShown = popups != nullptr && popups->lastPopop.has_value();
  // An open popup stops the carrier only once it has been seen; before that it goes on flying
  // towards the view. A block stops it in either case.
  _velocity.x = blocked || (popupShown && seen) ? 0.0f : moveSpeed.x * _direction.x;
  const float limit = 0.4f * moveSpeed.y;
  _velocity.y = std::clamp(_velocity.y + moveSpeed.y * _direction.y * frame, -limit, limit);

  Engine::Vector3 position = transform().position();
  // On passing its target the carrier turns and draws the next one on the other side. With bounds
  // 2 to 6 and a target of 5, rising past 5 draws a new target between 2 and 5 and starts the
  // descent.
  if (_direction.y >= 1 && position.y > _targetHeight) {
    _targetHeight = Engine::Random::Range(heightBound.x, _targetHeight);
    _direction.y = -_direction.y;
  } else if (_direction.y < 1 && position.y < _targetHeight) {
    _targetHeight = Engine::Random::Range(_targetHeight, heightBound.y);
    _direction.y = -_direction.y;
  }
  // The body moves by its velocity.
  position.x += _velocity.x * frame;
  position.y += _velocity.y * frame;
  transform().SetPosition(position);
}

bool RewardCarrier::IsRaycasted() {
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  Database::DatabaseMain* database = PQ::Database();
  if (popups == nullptr || database == nullptr) return false;
  const std::optional<Database::PeriodicRewardDB> reward = database->queries().GetRandomPeriodics();
  // A table without a row of the drawn kind has nothing to offer: the tap goes on to the screen.
  if (!reward) return false;
  // The reward and the popup's state are set before ShowPopUp, so the popup opens with this draw.
  popups->reward = *reward;
  popups->descriptionIndex = 0;
  popups->isCloseable = false;
  _isRaycasting = true;
  // Type 1 asks for confirmation first and leaves the free counter alone. Other types count as a
  // free reward of the day, saved at once; PurchaseMain::DayCheck resets that counter.
  if (reward->rewardType == 1) {
    popups->ShowPopUp(true, true, true, std::string("Periodic Confirmation"));
  } else {
    UserDataManager::data.rewardFreeDayCount += 1;
    UserDataManager::Save(false);
    popups->ShowPopUp(true, true, true, std::string("Periodic"));
  }
  Track(Analytics::PayloadPeriodicAction::Clicked);
  ChangeSprite(1);
  return true;
}

Engine::Routine RewardCarrier::Hiding(Engine::Ref<RewardCarrier> carrier) {
  // Runs only after a tap. Clearing the flag makes a further call without a new tap end here.
  if (!carrier || !carrier->_isRaycasting) co_return;
  carrier->_isRaycasting = false;
  // Each frame takes away a quarter of the scale: 1, 0.75, 0.5625 and so on, which falls below
  // 0.01 after 17 frames. The Ref is tested again after every wait, as the carrier may be
  // destroyed in between.
  while (carrier && carrier->transform().localScale().x > kShrinkedScale) {
    const Engine::Vector3 scale = carrier->transform().localScale();
    carrier->transform().SetLocalScale(scale + (Engine::Vector3{} - scale) * kShrinkStep);
    co_await Engine::NextFrame();
  }
  for (;;) {
    const UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
    // Parking waits until no popup is open, and the popup manager is looked up again each frame
    // because it may go away too.
    if (!carrier || popups == nullptr || !popups->lastPopop) break;
    co_await Engine::NextFrame();
  }
  if (carrier) carrier->Park();
}

void RewardCarrier::Park() {
  if (!_hasStartPositions) SetStartPositions();
  Engine::Vector3 position = transform().position();
  // One unit left of the range makes outsideOfGame true, so Update starts counting down the delay
  // drawn below.
  position.x = _startPositions[0] - 1;
  transform().SetPosition(position);
  // Undoes the shrinking done by Hiding; Spawn does not set the scale.
  transform().SetLocalScale({PARK_SCALE, PARK_SCALE, PARK_SCALE});
  RandomNextCycle();
  if (Engine::ParticleSystem* shiny = _shiny.Get()) shiny->Stop();
}

void RewardCarrier::SetRendered(bool shown) {
  if (Engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetEnabled(shown);
}

bool RewardCarrier::isShown() const {
  const Engine::SpriteRenderer* renderer = _renderer.Get();
  return renderer != nullptr && renderer->Enabled();
}

}  // namespace Halvex::Vadozu::Pyrel::Reward
