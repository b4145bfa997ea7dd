// The room's money side: its banded rent and prices, and the income cycle that runs each frame,
// each second, on taps and over offline time.
#include "Game/Room/RoomMain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <span>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Character/CharacterStaff.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomBands.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Times/TimesMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

// Replaces a rent only when its arithmetic gives not-a-number; an infinite rent is passed on as it
// is.
constexpr double kPriceCap = RoomBands::PRICE_CAP;

// Without a modifier the effect is 0, so a chance tested as "random below effect" simply fails.
float GetBonusEffect(Database::FacilityEffectType type) {
  const Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
  return modifier != nullptr ? modifier->GetBonusEffect(type) : 0.0f;
}

// The cost-button look at `index`, or none while the display or its table lacks it.
const std::shared_ptr<const Engine::Sprite>& CostSprite(std::size_t index) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::shared_ptr<const Engine::Sprite> kNone;
  const UI::UIMain* display = PQ::UI::Main();
  if (display == nullptr || index >= display->costButtonSprites.size()) return kNone;
  return display->costButtonSprites[index];
}

// Sprite 0 is the disabled look for each cost button; `enabledSprite` is 1 for the unlock and
// upgrade buttons and 2 for the action button. Button and image are handled separately, so either
// may be null.
void SetButton(Engine::Button* button, Engine::Image* image, bool interactable, std::size_t enabledSprite) {
  if (button != nullptr) button->SetInteractable(interactable);
  // Every frame writes the look again; only a change is worth a copy of the sprite's handle.
  if (image == nullptr) return;
  const std::shared_ptr<const Engine::Sprite>& look = CostSprite(interactable ? enabledSprite : 0);
  if (image->sprite() != look) image->SetSprite(look);
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// Finds the base rent by level band, then scales it by one summed multiplier. It changes no state,
// so it can be called for online and offline figures alike.
double RoomMain::GetIncomeWithoutTenant(bool offline) const {
  const Database::RoomDB* row = database();
  const UserData::RoomProgress* record = progressData();
  if (record == nullptr) return 0;
  const int level = record->level;
  const RoomBands::Inputs band = RoomBands::Read(row, buildingId, id, level, true);
  // The row is dereferenced from here on without a null check of its own, so `valid` has to cover
  // a missing row too.
  if (!band.valid) return 0;

  double base = 0;
  if (level <= 100) {
    // Moves from the initial income to the band's maximum along the curve: with an initial income
    // of 10, a maximum of 110 and a curve value of 0.5, the base is 60.
    base = row->initialIncome + (row->GetBandMaximum(band.band, band.exps, Database::RoomDB::INCOME_MODIFIERS) - row->initialIncome) *
                                    band.curveValue;
  } else if (level <= 1000) {
    // Starts from the maximum of the band before, so the curve adds only this band's own
    // increment.
    base = row->GetBandMaximum(band.band - 1, band.exps, Database::RoomDB::INCOME_MODIFIERS) +
           row->GetRealIncomeMax(band.band, band.exps) * band.curveValue;
  } else {
    // Past level 1000 the base is the previous band's increment, not its maximum.
    base = row->GetRealIncomeMax(band.band - 1, band.exps) + row->GetRealIncomeMax(band.band, band.exps) * band.curveValue;
  }

  // The table holds whole factors, so 1 is taken off to get a share that can be added below: 1.5
  // becomes 0.5. Staff level 1 reads entry 0, and a level past the table adds nothing. An
  // unstaffed room gets a 0.1 share, but only offline.
  float staff = 0.0f;
  if (record->staffLevel >= 1) {
    const auto& staffs = PQ::Database()->staffs();
    const auto index = static_cast<std::size_t>(record->staffLevel - 1);
    if (index < staffs.size()) staff = staffs[index].incomeMultiplier - 1.0f;
  } else if (offline) {
    staff = 0.1f;
  }
  const Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
  const float incomeBonus = modifier != nullptr ? modifier->GetBonusEffect(Database::FacilityEffectType::IncomeBonus) : 0.0f;
  const Vorn::VornValueGetter* value = PQ::Vorn::Value();
  const float coinBonus = value != nullptr ? value->GetIncomeCoinBonus() : 0.0f;
  const int rank = UserDataManager::data.rank ? UserDataManager::data.rank->level : 0;
  const Reward::RewardMain* rewards = PQ::Rewards();
  const float boost = rewards != nullptr ? rewards->bonusEffect.income : 1.0f;

  // The shares add up instead of compounding. A tier share of 0.5, staff 0.5, bonuses 0.1, rank 2
  // (0.5) and a boost of 2 (1.0) give 1 + 2.6 = 3.6, where multiplying them would give more.
  float multiplier = Database::RoomDB::GetTierMultiplier(tier()) + 1.0f;
  multiplier += staff;
  multiplier += incomeBonus + coinBonus;
  multiplier += static_cast<float>(rank) * 0.25f;
  multiplier += boost - 1.0f;

  // Only the base is rounded, before the multiplier: 10.5 becomes 10, and times 3.6 pays 36. The
  // result itself may have a fraction.
  const double income = RoomBands::RoundHalfToEven(base) * static_cast<double>(multiplier);
  return std::isnan(income) ? kPriceCap : income;
}

double RoomMain::GetIncome(bool offline) {
  const UserData::RoomProgress* record = progressData();
  double rent = 0;
  // A room without its tenant's row pays nothing, even when its banded rent is infinite.
  if (record != nullptr && (record->isFilled || record->isLeaved) && _tenantDatabase) {
    // Only an Income tenant changes the rent here; a Speed tenant acts through `progressSpeed`
    // instead.
    const float factor =
        _tenantDatabase->effectType == Database::TenantEffectType::Income ? _tenantDatabase->effectValue() : 1.0f;
    rent = static_cast<double>(factor) * GetIncomeWithoutTenant(offline);
    // A factor of 0 times an infinite rent is not-a-number, so the check is needed again after
    // this product.
    if (std::isnan(rent)) rent = kPriceCap;
  }
  // An offline query leaves before `_incomePerSecond` is touched, so it cannot disturb the figure
  // that the frame and second steps add up.
  if (offline) return rent;
  const Database::RoomDB* row = database();
  // Cleared first, so a room whose tenant has just left still returns its rent but shows no income
  // per second.
  _incomePerSecond = 0;
  if (record != nullptr && record->isFilled && row != nullptr) {
    // Speed shortens the cycle: a rent of 600 over a 10-second cycle at speed 2 takes 5 seconds
    // and gives 120 per second.
    _incomePerSecond = rent / static_cast<double>(row->cycleDuration / progressSpeed());
  }
  return rent;
}

// Per frame, per second, taps and offline time.

bool RoomMain::barIsFull() const {
  // The page's bar decides when there is one; the room's own copy counts only without it, and a
  // cycle of 0 or less is then never full.
  if (const RoomUI* ui = managerUI(); ui != nullptr && ui->content.bar) return ui->barIsFull();
  const float cycle = CycleDuration();
  return cycle > 0.0f && _barValue >= cycle;
}

void RoomMain::SetBarValue(float value) {
  const float cycle = CycleDuration();
  // Holds the value within 0 and the cycle, so progress beyond a full bar is dropped, not carried
  // into the next cycle.
  _barValue = std::clamp(value, 0.0f, cycle > 0.0f ? cycle : 0.0f);
  if (RoomUI* ui = managerUI()) {
    if (Engine::Slider* bar = ui->content.bar.Get()) {
      // The maximum is set before the value; otherwise the bar would clamp the new value to the
      // old maximum. The value is then read back so that the room's copy and the bar agree.
      if (bar->maxValue() != cycle && cycle > 0.0f) bar->SetMaxValue(cycle);
      bar->SetValue(_barValue, false);
      _barValue = bar->value();
    }
  }
}

void RoomMain::ShowCoin(bool show) {
  // Kept even without a coin renderer, because the frame step uses it to raise the coin once per
  // full bar.
  _coinShown = show;
  if (Engine::SpriteRenderer* coin = coinRenderer.Get()) SetActive(&coin->gameObject(), show);
}

void RoomMain::SetActionButton(bool interactable) {
  RoomUI* ui = managerUI();
  if (ui == nullptr) return;
  SetButton(ui->content.actionButton.Get(), ui->content.actionSprite.Get(), interactable, 2);
}

bool RoomMain::IsOnCurrentPage() const {
  const Camera::CameraPagination* pages = PQ::Camera::Page();
  // Without pagination the page counts as 0, so only the rooms of building 0 are on it.
  return (pages != nullptr ? pages->index() : 0) == buildingId;
}

void RoomMain::UpdatePerFrame(bool shown) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  if (!record->isUnlocked) {
    // A locked room out of view skips the price check, so `_isUnlockable` keeps its last value
    // until the room is shown again.
    if (!shown) return;
    _isUnlockable = isUnlockable();
    if (RoomUI* ui = managerUI()) SetButton(ui->unlockButton.Get(), ui->unlockSprite.Get(), _isUnlockable, 1);
    return;
  }
  UpdateForUnlocked(*record, shown);
}

// Refreshes the widgets and figures first, then advances or collects the bar. Each part that only
// matters to the eye tests `shown`; the upgrade check, the actionable flag, the passive income and
// the bar run regardless.
void RoomMain::UpdateForUnlocked(UserData::RoomProgress& record, bool shown) {
  RoomUI* ui = managerUI();
  RoomUpgrader* seller = upgrader();
  // The upgrade window follows the money for every room: it completes the rank at the price cap.
  if (seller != nullptr) seller->CheckMaxableUpgrade();
  if (shown && seller != nullptr && ui != nullptr) {
    SetButton(ui->content.upgradeButton.Get(), ui->content.upgradeSprite.Get(), seller->isUpgradeable(), 1);
  }
  if (record.isFilled) {
    const bool staffable = seller != nullptr && seller->staffIsUpgradeable();
    if (shown) SetActionButton(staffable);
    SetActionable(staffable);
  } else if (shown) {
    const Character::CharacterTenant* figure = _tenant.Get();
    // In a room without a tenant the button stays disabled while the old tenant's figure is still
    // walking out.
    SetActionButton(figure == nullptr || !figure->isLeaving());
  }
  // The label is rewritten only when the stay changes, so a standing frame builds no text.
  if (Engine::TextMesh* label = time.Get(); shown && label != nullptr && record.tenantRestDuration != _shownRestDuration) {
    _shownRestDuration = record.tenantRestDuration;
    label->SetText(Shell::Formatter::SecondToDigitalMinute(static_cast<float>(record.tenantRestDuration)));
  }
  if (record.staffLevel > 0) {
    // Adds to a total shared by the rooms, so a second frame step for the same room would count it
    // twice.
    if (Vorn::VornValueGetter* value = PQ::Vorn::Value()) value->SetPassiveDps(value->passiveDps() + _incomePerSecond);
  }
  // The figures only walk and turn about; nobody sees that of a room out of view.
  if (Character::CharacterTenant* figure = _tenant.Get();
      shown && figure != nullptr && figure->gameObject().activeInHierarchy()) {
    figure->UpdatePerFrame();
  }
  if (Character::CharacterStaff* figure = _staff.Get(); shown && figure != nullptr) figure->UpdatePerFrame();

  if (shown && _isPerSecond && ui != nullptr) {
    if (Engine::RectTransform* stripe = ui->content.autofillRect.Get()) {
      Engine::Vector2 local = stripe->anchoredPosition();
      // Moves one unit per frame whatever the frame time; from 80 the next step reaches 81 and
      // wraps to 0.
      local.x += 1.0f;
      if (local.x >= AUTOFILL_END) local.x = 0.0f;
      stripe->SetAnchoredPosition(local);
    }
  }

  if (barIsFull()) {
    // Staff collect on any page, while the debug auto-collect works only on the page in view.
    // Otherwise the full bar waits under its coin for a tap.
    if (record.isFilled && (record.staffLevel > 0 || (Shell::PyrelDebug::autoCollect && IsOnCurrentPage()))) {
      CollectIncome(Engine::Random::Value() < GetBonusEffect(Database::FacilityEffectType::DoubleCollectChance));
    } else if (!_coinShown) {
      ShowCoin(true);
      hasSomethingToDo = true;
    }
  } else if (!record.isFilled) {
    hasSomethingToDo = true;
  } else if (!Tutorial::TutorialMain::isPaused) {
    // Progress uses unscaled time, so a changed time scale does not slow the rent; only the
    // tutorial's pause holds the bar.
    SetBarValue(_barValue + Engine::Time::UnscaledDeltaTime() * progressSpeed());
  }
}

void RoomMain::UpdatePerSecond(bool countActive) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr || !record->isFilled) return;
  if (countActive) {
    if (Vorn::VornValueGetter* value = PQ::Vorn::Value()) {
      const Camera::CameraRaycaster* caster = PQ::Camera::Cast();
      // A per-second room counts once because taps bring it no money; other rooms are weighted by
      // the tap count.
      const double taps = _isPerSecond ? 1.0 : static_cast<double>(caster != nullptr ? caster->tapCount : 1);
      value->SetActiveDps(value->activeDps() + _incomePerSecond * taps);
    }
  }
  record->tenantRestDuration = record->tenantRestDuration - 1 <= 0 ? 0 : record->tenantRestDuration - 1;
  // The saved counterpart of the bar, advanced by a second's progress; `OfflineIncrement`
  // continues from it.
  record->elapsedTime += progressSpeed();
}

void RoomMain::SpawnCollectEffect(Engine::Vector3 world) {
  UI::UIMain* display = PQ::UI::Main();
  if (display == nullptr) return;
  const Camera::CameraRaycaster* caster = PQ::Camera::Cast();
  display->SpawnEffect(caster != nullptr ? caster->WorldToRectPosition(world) : world, UI::ScreenEffect::Collect);
}

// A tap on a full bar in view collects it; any other tap adds `value`. The tap that fills the bar
// therefore does not collect, and a full bar on another page just stays full.
void RoomMain::FasterCycle(float value, bool isDouble) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr || !record->isFilled) return;
  if (!_isPerSecond) {
    if (barIsFull() && IsOnCurrentPage()) {
      if (record->staffLevel <= 0) Framework::Core::QVR::Audio().PlaySFX("collect_money", false);
      CollectIncome(isDouble);
    } else {
      SetBarValue(_barValue + value);
      record->elapsedTime = _barValue;
    }
    return;
  }
  // A per-second room gets only the effect, and only while it is visible; no rent is paid here.
  const Engine::Renderer* renderer = roomRenderer.Get();
  if (renderer != nullptr && renderer->isVisible() && coinRenderer) SpawnCollectEffect(coinRenderer->transform().position());
}

// Pays the whole cycles and keeps the rest. With a 60-second cycle, 50 elapsed and 200 away, the
// total is 250: 4 cycles are paid and 10 seconds remain on the bar.
void RoomMain::OfflineIncrement(std::int64_t second) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr || !record->isUnlocked || !record->isFilled) return;
  const float cycle = CycleDuration();
  const float total = record->elapsedTime + static_cast<float>(second);
  if (cycle > 0.0f && total >= cycle) {
    const double income = GetIncome(true);
    const double cycles = std::floor(static_cast<double>(total) / static_cast<double>(cycle));
    _offlineIncome = income * cycles;
    // The bar restarts from the remainder below, so a coin left from a full bar no longer applies.
    if (_offlineIncome > 0) ShowCoin(false);
    if (Times::TimesMain* times = PQ::Times()) {
      if (Times::TimesOffliner* offliner = times->offliner.Get()) offliner->income += _offlineIncome;
    }
    record->elapsedTime = static_cast<float>(static_cast<double>(total) - static_cast<double>(cycle) * cycles);
  } else {
    record->elapsedTime = total;
  }
  SetBarValue(record->elapsedTime);
}

}  // namespace Halvex::Vadozu::Pyrel::Room
