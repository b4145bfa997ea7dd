/*
 * Prices and sells a room's levels and its staff levels, and keeps the page's price, count, tier
 * and staff texts in step with the save. Three running price sums (ten levels, a hundred levels
 * and the "MAX" run) start at the room's current level, so a change of level has to be followed by
 * sliding or resetting them. A level purchase reads price and count first, then raises the saved
 * level and takes the money, then rebuilds the windows and texts, then checks the tier and saves.
 * Staff purchases work the same way on one stored price. Missing scene objects are tolerated:
 * without widgets the texts are skipped, and without a room record nothing is sold.
 */
#include "Game/Room/RoomUpgrader.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Character/CharacterStaff.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/RoomBands.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

// Besides being the ceiling of sums, the cap is the answer for a level that has no price, so code
// that adds or compares prices has to test for it before trusting a sum.
constexpr double kPriceCap = RoomBands::PRICE_CAP;
constexpr int kTenWindow = 10;
constexpr int kHundredWindow = 100;
constexpr int kStaffLevelLargeSize = 17;

// A sum of prices that overflows, or reaches the cap, stands at the cap.
double CapSum(double sum) { return std::isfinite(sum) && sum < kPriceCap ? sum : kPriceCap; }

// The buy buttons' money test; without a value getter in the scene the same rule on the save.
bool Affordable(double price, const std::string& shown) {
  // The shown text goes along with the number, so the texts have to be refreshed whenever a window
  // price changes.
  if (const Vorn::VornValueGetter* value = PQ::Vorn::Value()) return value->IsEnoughMoney(price, shown);
  return std::isfinite(price) && price < kPriceCap && price <= UserDataManager::data.money;
}

// A save without a rank record counts as rank 0, so staff rows that ask for a higher rank stay
// locked.
int SavedRank() { return UserDataManager::data.rank ? UserDataManager::data.rank->level : 0; }

// Rows are indexed from 0 while staff level 0 means no staff yet, so passing the current staff
// level yields the row of the next one. Null means no tables or no such row.
const Database::StaffDB* StaffRow(int index) {
  const Database::DatabaseMain* tables = PQ::Database();
  if (tables == nullptr || index < 0 || static_cast<std::size_t>(index) >= tables->staffs().size()) return nullptr;
  return &tables->staffs()[static_cast<std::size_t>(index)];
}

void Replay(Engine::Animation* animation) {
  if (animation == nullptr) return;
  animation->Stop();
  animation->Play();
}

void SetText(Engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// Counted by the mission facade when the scene has one, else straight into the save.
void ProgressMission(UserData::MissionCategory category, double value, int targetID) {
  if (Mission::MissionManager* missions = PQ::MissionManager()) {
    missions->ProgressMission(category, value, targetID);
  } else {
    UserDataManager::data.mission.ProgressMission(category, value, targetID);
  }
}

void PlaySound(const std::string& name) { Framework::Core::QVR::Audio().PlaySFX(name, false); }

}  // namespace

// Until this has run, or when the object has no RoomMain, Record is null, Level is 0 and
// GetUpgradePrice answers the cap, so neither purchase goes through.
void RoomUpgrader::Awake() { _main = GetComponent<RoomMain>(); }

// Prices.

double RoomUpgrader::GetUpgradePrice(int level) const {
  const RoomMain* room = _main.Get();
  if (room == nullptr) return kPriceCap;
  const Database::RoomDB* row = room->database();
  const RoomBands::Inputs band = RoomBands::Read(row, room->buildingId, room->id, level, false);
  if (!band.valid) return kPriceCap;

  // The level picks one of three formulas: up to 100, 101 to 1000, and above 1000. RoomBands::Read
  // supplies the band, its exponents and the position on the curve that they share.
  double base = 0;
  if (level <= 100) {
    // The first band runs in a straight line from the initial price to this maximum, with
    // curveValue as the fraction. With an initial price of 10, a maximum of 1010 and a curveValue
    // of 0.5 the base is 10 + 1000 * 0.5 = 510.
    const double maximum = row->upgradePriceConst * 1.5 * std::pow(10.0, band.exps[0]);
    base = row->initialUpgradePrice + (maximum - row->initialUpgradePrice) * band.curveValue;
  } else if (level <= 1000) {
    // The income constant scales the start of these bands, as in the rent.
    base = std::pow(1.5, band.band) * row->GetBandMaximum(band.band - 1, band.exps, Database::RoomDB::UPGRADE_PRICE_MODIFIERS) +
           row->GetRealUpgradePriceMax(band.band, band.exps) * band.curveValue;
  } else {
    base = row->GetRealUpgradePriceMax(band.band - 1, band.exps) + row->GetRealUpgradePriceMax(band.band, band.exps) * band.curveValue;
  }

  // Rounding comes before the discount, so a discounted price may have a fraction: a base of 5
  // with a discount of 0.25 costs 3.75. Halves go to the even neighbour, so 2.5 becomes 2.
  double price = RoomBands::RoundHalfToEven(base);
  price = price - price * static_cast<double>(RoomBands::UpgradeDiscount());
  // An overflowed base may turn into infinity or, after the discount's subtraction, into NaN. Both
  // fail isfinite and become the cap. A discount total of 1 or more ends at 0 rather than at a
  // negative price.
  if (!std::isfinite(price) || price >= kPriceCap) return kPriceCap;
  return price > 0.0 ? price : 0.0;
}

double RoomUpgrader::GetStaffCost() const {
  const UserData::RoomProgress* record = Record();
  if (record != nullptr && record->staffLevel >= MAX_STAFF_LEVEL) return 0;
  const Database::RoomDB* row = _main ? _main->database() : nullptr;
  // Without a price for the next level the staff cannot be bought.
  if (record == nullptr || row == nullptr || record->staffLevel < 0 ||
      static_cast<std::size_t>(record->staffLevel) >= row->upgradeStaffPrices.size()) {
    return kPriceCap;
  }
  // The entry at the current staff level is the price of the next one: at staff level 2, entry 2
  // pays for level 3.
  const double price = row->upgradeStaffPrices[static_cast<std::size_t>(record->staffLevel)];
  const double discounted = price - price * static_cast<double>(RoomBands::UpgradeDiscount());
  return discounted > 0.0 ? discounted : 0.0;
}

// Selection.

UserData::RoomProgress* RoomUpgrader::Record() const { return _main ? _main->progressData() : nullptr; }

int RoomUpgrader::Level() const {
  const UserData::RoomProgress* record = Record();
  return record != nullptr ? record->level : 0;
}

int RoomUpgrader::Mode() {
  const UI::Page::UIPageRoomMain* page = PQ::UI::Page::Room();
  return page != nullptr ? page->upgradeIndex() : 0;
}

// Null when the room has no manager UI. Callers then skip the widgets, while prices, windows and
// purchases carry on without them.
ManagerContent* RoomUpgrader::Content() const {
  RoomUI* ui = _main ? _main->managerUI() : nullptr;
  return ui != nullptr ? &ui->content : nullptr;
}

int RoomUpgrader::selectedUpgradeCount() const {
  switch (Mode()) {
    case 1: return _upgradeTen.count;
    case 2: return _upgradeHundred.count;
    // _upgradeCurrentLevel is the last level whose price is in the sum, hence the + 1. A room at
    // level 20 with the window at 24 pays for the steps from 20, 21, 22, 23 and 24, which is 5
    // levels, and ends at 25.
    case 3: return _upgradeCurrentLevel - Level() + 1;
    default: return 1;
  }
}

double RoomUpgrader::selectedUpgradePrice() const {
  switch (Mode()) {
    case 1: return _upgradeTen.price;
    case 2: return _upgradeHundred.price;
    case 3: return _upgradeCurrentPrice;
    default: return GetUpgradePrice(Level() - 1);
  }
}

// UpgradeRoom charges this price. In single mode it is the step up from the current level, whereas
// selectedUpgradePrice gives the step that led to it; the other modes read the same windows in
// both.
double RoomUpgrader::ModePrice() const {
  switch (Mode()) {
    case 1: return _upgradeTen.price;
    case 2: return _upgradeHundred.price;
    case 3: return _upgradeCurrentPrice;
    default: return GetUpgradePrice(Level());
  }
}

const std::string& RoomUpgrader::ShownUpgradePrice() const {
  // The method returns a reference, so the fallback needs static storage; a local string would be
  // gone by the time the caller read it.
  static const std::string kNone;
  const ManagerContent* content = Content();
  const Engine::Text* text = content != nullptr ? content->upgradePrice.Get() : nullptr;
  return text != nullptr ? text->text() : kNone;
}

bool RoomUpgrader::isUpgradeable() const { return Affordable(ModePrice(), ShownUpgradePrice()); }

// Windows.

void RoomUpgrader::CalculateMultipleUpgradePrice(UpgradeValue& value, int maxUpgradeCount) {
  const int level = Level();
  double price = GetUpgradePrice(level);
  int count = 1;
  // The first price is already in the sum, so the loop starts at 1: from level 20 with a maximum
  // of 10 it adds the prices of 21 to 29. It stops at the cap, which leaves count below the
  // maximum.
  for (int i = 1; i < maxUpgradeCount && price < kPriceCap; ++i) {
    price = CapSum(price + GetUpgradePrice(level + i));
    count += 1;
  }
  value.count = count;
  value.price = price;
}

// Slides a window forward after a purchase instead of summing it again. The saved level must
// already be the new one, and deltaPrice must be exactly what the deltaCount bought levels
// contributed to the front of the window.
void RoomUpgrader::RecalculateMultiUpgradePrice(UpgradeValue& value, double deltaPrice, int deltaCount, int maxUpgradeCount) {
  int a = value.count - deltaCount;
  // A window at the cap has lost its parts to rounding, and one shorter than the purchase
  // cannot be slid: both are summed afresh.
  if (value.price >= kPriceCap || a < 0) {
    CalculateMultipleUpgradePrice(value, maxUpgradeCount);
    return;
  }
  const int level = Level();
  // What is left after the subtraction is the first a levels from the new level, so new prices
  // join at level + a. For a ten-window at level 20 and one level bought, the prices of 20 to 29
  // lose that of 20, a is 9, and the price of 21 + 9 = 30 is added.
  int remaining = maxUpgradeCount - a;
  double sum = value.price - deltaPrice;
  while (remaining > 0 && sum < kPriceCap) {
    sum = CapSum(sum + GetUpgradePrice(level + a));
    a += 1;
    remaining -= 1;
  }
  value.count = a;
  value.price = sum;
}

// Shrinks the "MAX" window to a single level, whether or not the money covers it;
// CheckMaxableUpgrade grows it again. _upgradeNextPrice holds the sum with one more level, which
// is the amount the money has to reach before the window grows.
void RoomUpgrader::ResetMaxWindow() {
  const int level = Level();
  _upgradeCurrentLevel = level;
  _upgradeCurrentPrice = GetUpgradePrice(level);
  _upgradeNextPrice = CapSum(_upgradeCurrentPrice + GetUpgradePrice(level + 1));
}

void RoomUpgrader::CalculateAllUpgradePrice() {
  CalculateMultipleUpgradePrice(_upgradeTen, kTenWindow);
  CalculateMultipleUpgradePrice(_upgradeHundred, kHundredWindow);
  ResetMaxWindow();
  RefreshUpgradeInfo();
}

void RoomUpgrader::RecalculateAllUpgradePrice(int count, int level) {
  switch (Mode()) {
    case 0:
      // The room has already moved up, so level - 1 is the step just paid. This fits single mode
      // only, where count is 1.
      RecalculateMultiUpgradePrice(_upgradeTen, GetUpgradePrice(level - 1), count, kTenWindow);
      RecalculateMultiUpgradePrice(_upgradeHundred, GetUpgradePrice(level - 1), count, kHundredWindow);
      break;
    case 1:
      // The ten-window still holds the price just paid.
      RecalculateMultiUpgradePrice(_upgradeHundred, _upgradeTen.price, count, kHundredWindow);
      CalculateMultipleUpgradePrice(_upgradeTen, kTenWindow);
      break;
    default:
      // A "MAX" purchase can span any number of levels, even more than a window holds, so both
      // windows are summed from the new level.
      CalculateMultipleUpgradePrice(_upgradeHundred, kHundredWindow);
      CalculateMultipleUpgradePrice(_upgradeTen, kTenWindow);
      break;
  }
  // The shown window price must follow the windows, or the next press would be judged on a
  // stale text.
  RefreshUpgradeInfo();
}

void RoomUpgrader::CheckMaxableUpgrade() {
  const int level = Level();
  // A level changed elsewhere (a reset) leaves the window behind: it starts again from there.
  if (_upgradeCurrentLevel < level) {
    ResetMaxWindow();
    RefreshUpgradeInfo();
  }
  const double money = UserDataManager::data.money;
  // A sum at the cap is never affordable, so the window never grows into it.
  if (money >= _upgradeNextPrice && _upgradeNextPrice < kPriceCap) {
    do {
      // The three fields move together so that _upgradeNextPrice stays the current sum plus the
      // price of the following level. At level 5 with every step costing 10 and 35 in money, the
      // sums go from 10 and 20 to 20 and 30, then to 30 and 40, and stop there with the window at
      // level 7, a count of 3.
      _upgradeCurrentPrice = _upgradeNextPrice;
      _upgradeCurrentLevel += 1;
      _upgradeNextPrice = CapSum(_upgradeNextPrice + GetUpgradePrice(_upgradeCurrentLevel + 1));
    } while (money >= _upgradeNextPrice && _upgradeNextPrice < kPriceCap);
    RefreshUpgradeInfo();
  } else if (money < _upgradeCurrentPrice && _upgradeCurrentLevel > level) {
    do {
      // Shrinking undoes one growth step: the old sum becomes the next price before the last
      // level's price is taken off, and that price is looked up before the level is lowered. The
      // loop ends at the room's own level, so at least one level stays in the window even when it
      // cannot be paid.
      _upgradeNextPrice = _upgradeCurrentPrice;
      _upgradeCurrentPrice -= GetUpgradePrice(_upgradeCurrentLevel);
      _upgradeCurrentLevel -= 1;
    } while (money < _upgradeCurrentPrice && _upgradeCurrentLevel > level);
    RefreshUpgradeInfo();
  }
}

int RoomUpgrader::GetMaxableUpgradeCount(double money) const {
  const int level = Level();
  const double first = GetUpgradePrice(level);
  double total = first;
  int k = level;
  while (true) {
    const double next = CapSum(total + GetUpgradePrice(k + 1));
    if (next >= kPriceCap || money < next) break;
    k += 1;
    total = next;
  }
  // The loop counts only the levels after the first, so the first is added here if it can be paid.
  // With steps of 10 and 35 in money, k moves up twice and the answer is 2 + 1 = 3; with 5 in
  // money it is 0.
  return k - level + (first < kPriceCap && money >= first ? 1 : 0);
}

// Purchase.

void RoomUpgrader::UpgradeRoom() {
  UserData::RoomProgress* record = Record();
  if (record == nullptr || !record->isUnlocked) return;
  // Judged at the press: a second press in the same frame must not buy on the first one's money.
  const double price = ModePrice();
  if (!Affordable(price, ShownUpgradePrice())) return;
  // Price and count are both read before the level is raised, since Level() feeds them and the
  // "MAX" count would shrink otherwise. That count can be zero or negative when the level was
  // raised elsewhere past the window, and then nothing is sold.
  const int count = selectedUpgradeCount();
  if (count <= 0) return;

  if (ManagerContent* content = Content()) {
    Replay(content->upgradeAnimation.Get());
    Replay(content->levelAnimation.Get());
  }
  // Each building takes five consecutive target ids, one per room id from 0 to 4: room 4 of
  // building 2 is 2 * 5 + 4 = 14.
  ProgressMission(UserData::MissionCategory::UpgradeRoom, count, _main->buildingId * 5 + _main->id);
  record->level += count;
  PlaySound("button_click");
  UserDataManager::ReduceMoney(price);

  // Needs the raised level. The "MAX" window is reset before the other two are recalculated
  // because that step ends by writing the texts, which in "MAX" mode come from this window.
  ResetMaxWindow();
  RefreshUpgradeInfo();
  RecalculateAllUpgradePrice(count, record->level);

  RefreshTier(false);
  _main->GetIncome(false);
  if (RoomUI* ui = _main->managerUI()) ui->RefreshLevelText(record->level);
  UserDataManager::Save(false);

  // Tested as a range, not as equality, because a purchase of ten or more can jump straight over
  // level 4.
  if (record->level > 3 && !Tutorial::TutorialMain::IsCompleteTutorial(Tutorial::TutorialMarker::FirstMission)) {
    if (Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main()) tutorial->StartTutorial(Tutorial::TutorialMarker::FirstMission);
  }
}

void RoomUpgrader::RefreshUpgradeInfo() {
  if (ManagerContent* content = Content()) {
    const int mode = Mode();
    double price = 0;
    int count = 1;
    switch (mode) {
      case 1: price = _upgradeTen.price; count = _upgradeTen.count; break;
      case 2: price = _upgradeHundred.price; count = _upgradeHundred.count; break;
      case 3: price = _upgradeCurrentPrice; count = _upgradeCurrentLevel - Level() + 1; break;
      default: price = GetUpgradePrice(Level()); break;
    }
    SetText(content->upgradePrice.Get(), Shell::Formatter::DoubleToCurrency(price, false));
    SetText(content->upgradeCount.Get(), std::to_string(count) + "x");
  }
  // Exact comparison works because GetUpgradePrice returns the cap constant itself and the "MAX"
  // window never grows into it. The test is therefore met when the very next level is priced at
  // the cap.
  if (_upgradeCurrentPrice == kPriceCap) CompleteRankAtCap();
}

void RoomUpgrader::CompleteRankAtCap() {
  Mission::MissionManager* missions = PQ::MissionManager();
  if (missions == nullptr) return;
  if (!UserDataManager::data.rank) UserDataManager::data.rank = std::make_unique<UserData::RankProgress>();
  UserData::RankProgress& rank = *UserDataManager::data.rank;
  int required = 0;
  int planned = 0;
  try {
    // Both lookups come before completedCount and the seed are written, so a throw leaves those
    // two as they were.
    required = missions->rank.GetRequiredMission(rank.level);
    planned = missions->rank.GetMissionCount(rank.level);
  } catch (const std::logic_error&) {
    // No rank table loaded: there is nothing to complete.
    return;
  }
  // Only ever raised, so a room at the cap finishes the rank once.
  if (rank.completedCount >= required) return;
  rank.completedCount = required;
  UserDataManager::data.mission.currentSeed = planned;
  missions->FinishAllActiveMission();
}

// With evolveSprite false, a level still short of the stored tier's required level only moves the
// milestone bar; reaching it plays the star and the sound and then takes the new tier. With true,
// the tier and widgets are set from the level without any celebration.
void RoomUpgrader::RefreshTier(bool evolveSprite) {
  const Vorn::VornValueGetter* value = PQ::Vorn::Value();
  if (value == nullptr) return;
  const int level = Level();
  ManagerContent* content = Content();
  Engine::Slider* milestone = content != nullptr ? content->milestoneBar.Get() : nullptr;

  if (!evolveSprite) {
    if (level < value->GetTierRequiredLevel(_tier)) {
      if (milestone != nullptr) {
        milestone->SetMaxValue(static_cast<float>(value->GetTierRange(_tier, level)));
        milestone->SetValue(static_cast<float>(value->GetTierRangeValue(_tier, level)), false);
      }
      return;
    }
    if (content != nullptr) {
      if (Engine::ParticleSystem* star = content->starEffect.Get()) {
        star->gameObject().SetActive(false);
        star->gameObject().SetActive(true);
        star->Play();
      }
    }
    if (Reward::RewardMain* rewards = Shell::PQ::Rewards()) rewards->SpawnStar(transform().position());
    PlaySound("tier_up");
  }

  // Taken from the level rather than counted up by one, so a large purchase that crosses several
  // tiers lands on the right one with a single celebration.
  _tier = value->GetTier(level);
  if (content != nullptr) {
    SetText(content->milestoneLevel.Get(), "Lv" + std::to_string(value->GetTierRequiredLevel(_tier)));
    if (milestone != nullptr) {
      milestone->SetMaxValue(static_cast<float>(value->GetTierRange(_tier, level)));
      milestone->SetValue(static_cast<float>(value->GetTierRangeValue(_tier, level)), false);
    }
  }
}

// Staff.

bool RoomUpgrader::staffIsUpgradeable() const {
  const UserData::RoomProgress* record = Record();
  if (record == nullptr || record->staffLevel > MAX_STAFF_LEVEL - 1 || record->staffLevel < 0) return false;
  const Database::StaffDB* next = StaffRow(record->staffLevel);
  if (next == nullptr || SavedRank() < next->unlockedAtRank) return false;
  const ManagerContent* content = Content();
  const Engine::Text* shown = content != nullptr ? content->staffPrice.Get() : nullptr;
  // Judges the stored _staffPrice, not a fresh GetStaffCost, so UpdateStaffPrice has to run after
  // anything else that changes the discount or the staff level.
  return Affordable(_staffPrice, shown != nullptr ? shown->text() : std::string());
}

bool RoomUpgrader::UpgradeStaff() {
  UserData::RoomProgress* record = Record();
  // Judged at the press, like the level upgrade.
  if (record == nullptr || !staffIsUpgradeable()) return false;

  if (ManagerContent* content = Content()) Replay(content->actionAnimation.Get());
  PlaySound("button_click");
  // The stored price is the one that was just judged, so it is paid before the level rises and
  // GetStaffCost replaces it with the price of the following level.
  UserDataManager::ReduceMoney(_staffPrice);

  record->staffLevel += 1;
  _staffPrice = GetStaffCost();

  if (const UserData::MissionData* mission = UserDataManager::data.mission.GetDataByCategory(UserData::MissionCategory::OwnStaffLevel)) {
    const double goal = mission->goal;
    // Progress is reported as the whole goal in one go once the level reaches it: with a goal of
    // 3, staff level 2 reports nothing and staff level 3 reports 3.
    if (goal <= record->staffLevel) ProgressMission(UserData::MissionCategory::OwnStaffLevel, goal, 1);
  }

  PlaySound("staff_" + std::to_string(record->staffLevel));
  // The first level has no figure to evolve yet, so it spawns one; later levels evolve the figure
  // already standing in the room.
  if (record->staffLevel == 1) {
    _main->SpawnStaff();
  } else if (Character::CharacterStaff* figure = _main->staff()) {
    figure->StartEvolve();
  }

  _main->RefreshIncomeState();
  _main->GetIncome(false);
  RefreshUpgradeStaffInfo();
  UserDataManager::Save(false);
  return true;
}

void RoomUpgrader::UpdateStaffPrice() {
  _staffPrice = GetStaffCost();
  RefreshUpgradeStaffInfo();
}

void RoomUpgrader::RefreshUpgradeStaffInfo() {
  const UserData::RoomProgress* record = Record();
  ManagerContent* content = Content();
  if (record == nullptr || content == nullptr) return;
  const int staffLevel = record->staffLevel;
  if (staffLevel >= MAX_STAFF_LEVEL) {
    SetText(content->staffLevel.Get(), "");
    SetText(content->staffPrice.Get(), "MAX");
    return;
  }
  const Database::StaffDB* next = StaffRow(staffLevel);
  // A rank lock takes the place of the price in the same text. staffIsUpgradeable checks the rank
  // before it reads that text, so the lock message is not judged as a price.
  if (next != nullptr && SavedRank() < next->unlockedAtRank) {
    SetText(content->staffPrice.Get(), "Peringkat " + std::to_string(next->unlockedAtRank));
  } else {
    SetText(content->staffPrice.Get(), Shell::Formatter::DoubleToCurrency(_staffPrice, false));
  }
  // Shows the level on offer, not the one owned: at staff level 2 the text is built from "{Lv}3".
  SetText(content->staffLevel.Get(), Shell::Formatter::GetLargeSmallText("{Lv}" + std::to_string(staffLevel + 1), kStaffLevelLargeSize));
}

}  // namespace Halvex::Vadozu::Pyrel::Room
