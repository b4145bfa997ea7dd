// The cheat panel: the "Game" tab tree that PyrelDebug registers into the debug panel once per
// process. Every control reaches the game through PQ and the game's user-data service when it
// runs, and every input is checked before it reaches the save.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Background/BackgroundBaseRealtime.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Database/RarityType.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Times/TimesMain.h"
#include "Game/Times/TimesOffliner.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UserData/GemPurposeType.h"
#include "Game/UserData/GemSourceType.h"
#include "Game/UserData/ProgressLimits.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Shell {

namespace {

using Framework::Debug::DebugInputType;
using Framework::Debug::DebugManager;
using UserData::ProgressLimits;

// The slash nests the tab below the root, so Tab("Vorn") gives "Game/Vorn".
std::string Tab(const char* name) { return std::string(PyrelDebug::MAIN_TAB) + "/" + name; }

/// The whole text as a number of type N, or none.
template <class N>
std::optional<N> Parse(std::string_view text) {
  // from_chars skips no leading spaces, takes no plus sign and stops at the first character that
  // does not fit. Comparing `end` with the end of the text is therefore what turns "12a" into none
  // instead of 12. A number too large for N comes back as an error and also gives none.
  N value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if constexpr (std::is_floating_point_v<N>) {
    // from_chars accepts "inf" and "nan" for floating-point types, and neither may reach the
    // timers or amounts set from here.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

/// A whole number of 0 or more; anything else gives 0.
int CountOrZero(const std::string& text) {
  // "7" gives 7, while "-3", "2.5", "abc" and an empty field give 0.
  const std::optional<int> value = Parse<int>(text);
  return value && *value > 0 ? *value : 0;
}

/// A finite number of 0 or more; anything else gives 0.
float AmountOrZero(const std::string& text) {
  const std::optional<float> value = Parse<float>(text);
  return value && *value > 0.0f ? *value : 0.0f;
}

std::string FloatText(float value) { return Framework::Core::StringFormat::ToText(value); }

std::string Fixed(double value, int decimals) {
  // The largest double has 309 digits before the point, so 512 bytes hold it with a sign and the 0
  // or 2 decimals the callers ask for. With more decimals snprintf would cut the text off, not
  // write past the buffer.
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Reports a rejected input and does nothing else; the caller still has to leave without touching
// the game's data.
void Refuse(const std::string& what) { PyrelDebug::LogWarning("Cheat refused: " + what); }

/// The money amount of the user-data tab, or none when it is not a finite amount of 0 or more.
std::optional<double> MoneyAmount() {
  const PyrelDebug::CheatState& state = PyrelDebug::State();
  // With the starting values this is 2 times 10 to the 150th. An exponent of 400 overflows to
  // infinity, and together with a value of 0 it gives NaN; the isfinite test below turns both into
  // none. A negative value fails the second test.
  const double amount = std::pow(10.0, static_cast<double>(state._moneyExponent)) * static_cast<double>(state._moneyValue);
  if (!std::isfinite(amount) || amount < 0.0) return std::nullopt;
  return amount;
}

/// Algorithms of "Apply to Unlocked": shards and levels added, the notification recomputed.
template <class Entry>
void ApplyAdding(Entry& entry, int levelAdding, int countAdding, int maxLevel, const Database::DatabaseMain& database) {
  // The sum is made in long long because both parts are ints and a typed addition may be near the
  // int limit. The clamp then brings it back into range: a count of 10 with -25 added gives -15,
  // stored as 0.
  const long long count = static_cast<long long>(entry.count) + countAdding;
  entry.count = static_cast<int>(std::clamp<long long>(count, 0, ProgressLimits::MAX_COUNT));
  // With maxLevel 8, level 3 plus 10 gives 13 and is stored as 8. The max(1, maxLevel) below keeps
  // the clamp's bounds in order, as std::clamp is undefined when the lower bound exceeds the upper
  // one.
  const long long level = static_cast<long long>(entry.level) + levelAdding;
  // No requirement row lies below level 1, so a level is never taken under it.
  entry.level = static_cast<int>(std::clamp<long long>(level, 1, std::max(1, maxLevel)));
  // Has to follow both clamps, because it compares the new count with the requirement row of the
  // new level. At maxLevel no row is looked up.
  if (entry.level < maxLevel) entry.hasNotification = entry.count > database.RequirementFor(entry.level).count;
}

}  // namespace

PyrelDebug::CheatState& PyrelDebug::State() {
  // Built on the first call and kept until the process ends. The panel's callbacks call State()
  // again when they run, so they capture no pointer to it.
  static CheatState state;
  return state;
}

std::string PyrelDebug::TenantDurationKey(int rarity) {
  const auto names = EnumMemberNames(Database::RarityType{});
  // The range is tested before indexing, so a number without a name still gets a key of its own:
  // -1 yields TENANT_DURATION_KEY followed by "-1". Initialize and the "Apply Custom Lifetime"
  // button both build their keys here, which is what lets one read back what the other stored.
  const std::string name = rarity >= 0 && rarity < static_cast<int>(names.size())
                               ? std::string(names[static_cast<std::size_t>(rarity)])
                               : std::to_string(rarity);
  return std::string(Room::RoomMain::TENANT_DURATION_KEY) + name;
}

// The flag is static, so the component of a reloaded scene returns at once and the controls are
// not registered twice. It is set last: if registration throws, the flag stays false and a later
// Start tries again.
void PyrelDebug::Start() {
  if (_isInitialized) return;
  Framework::Core::QVR::Debug().Init();
  CreateDebugger();
  _isInitialized = true;
}

void PyrelDebug::CreateDebugger() {
  // Must run before the tabs are built. VornTab hands the building labels to its dropdown and
  // TenantTab takes its number of inputs from the override list, both at registration.
  Initialize();
  BackgroundTab();
  GachaTab();
  VornTab();
  TapTab();
  TenantTab();
  FacilityTab();
  TimeTab();
  UserDataTab();
  MissionTab();

  DebugManager& debug = Framework::Core::QVR::Debug();
  // A frame later: the reload destroys the scene's event system, which is still handing out
  // the tap that pressed this button.
  debug.AddButton("Reset All", MAIN_TAB, [] {
    // The empty temporary selects the rvalue overload of ResetAll, which then starts from a
    // default progress.
    Framework::Core::GeneralCoroutine::CallNextFrame([] { ResetAll(std::optional<UserData::VornProgress>()); });
  });
  debug.AddToggle(
      "Skip Next Tutorial", MAIN_TAB, [] { return Tutorial::TutorialMain::skipTutorial; },
      [](bool value) { Tutorial::TutorialMain::skipTutorial = value; });
  debug.AddInspector("Total Tap", MAIN_TAB, [] {
    // Looked up at each reading instead of being captured, since the control outlives the scene
    // that holds the raycaster. The text is empty while there is none.
    const Camera::CameraRaycaster* caster = PQ::Camera::Cast();
    return caster != nullptr ? std::to_string(caster->totalTap) : std::string();
  });
}

void PyrelDebug::Initialize() {
  CheatState& state = State();
  // Both lists are emptied before the database test, so without a database they are empty and the
  // controls built from them have no entries.
  state._buildingIndexes.clear();
  state._tenantCustomDurations.clear();
  const Database::DatabaseMain* database = PQ::Database();
  if (database == nullptr) return;
  // Labels count from 1 while the dropdown's value counts from 0: the first building is shown as
  // "1" and selected as 0.
  for (std::size_t i = 0; i < database->buildings().size(); ++i) state._buildingIndexes.push_back(std::to_string(i + 1));
  std::vector<std::pair<std::string, float>> writeBack;
  for (std::size_t i = 0; i < database->tenantRarities().size(); ++i) {
    std::string key = TenantDurationKey(static_cast<int>(i));
    // A rarity with no stored key gets -1, the mark for no override. A stored value that is not
    // finite is replaced by the same mark on the next line.
    float minutes = Engine::PlayerPrefs::HasKey(key) ? Engine::PlayerPrefs::GetFloat(key, -1.0f) : -1.0f;
    if (!std::isfinite(minutes)) minutes = -1.0f;
    state._tenantCustomDurations.push_back(minutes);
    // The value is queued even when it was just read, so after SetFloats each rarity row has a key
    // holding a finite number.
    writeBack.emplace_back(std::move(key), minutes);
  }
  // One commit for every key rather than one each.
  Engine::PlayerPrefs::SetFloats(writeBack);
}

void PyrelDebug::BackgroundTab() {
  DebugManager& debug = Framework::Core::QVR::Debug();
  const std::string tab = Tab("Background");
  debug.AddToggle(
      "Realtime", tab,
      [] {
        const Background::BackgroundBaseRealtime* sky = PQ::Background();
        return sky != nullptr && sky->isRealtime;
      },
      [](bool value) {
        if (Background::BackgroundBaseRealtime* sky = PQ::Background()) sky->isRealtime = value;
      });
  // The slider runs over worldTime's range of 0 to 24, not over 0 to 100, and the setter clamps to
  // the same limits. In a scene without a background it reads 0 and moving it does nothing.
  debug.AddSlider(
      "Time Percentage", tab,
      [] {
        const Background::BackgroundBaseRealtime* sky = PQ::Background();
        return sky != nullptr ? sky->worldTime : 0.0f;
      },
      [](float value) {
        if (Background::BackgroundBaseRealtime* sky = PQ::Background()) sky->worldTime = std::clamp(value, 0.0f, 24.0f);
      },
      0.0f, 24.0f);
}

void PyrelDebug::GachaTab() {
  Framework::Core::QVR::Debug().AddInput(
      "Forced ID", Tab("Gacha"), [] { return std::to_string(forcedGachaId); },
      [](const std::string& text) {
        const Database::DatabaseMain* database = PQ::Database();
        const std::optional<int> id = Parse<int>(text);
        // Two conditions have to hold: the text is a whole number and the same text is a tenant id
        // in the table. The text itself is looked up, not the number, so "007" is not taken for
        // "7". Anything else, or a scene without a database, sets -1 and ends the forcing.
        forcedGachaId = id && database != nullptr && database->tenants().Contains(text) ? *id : -1;
      },
      DebugInputType::IntegerNumber);
}

void PyrelDebug::VornTab() {
  DebugManager& debug = Framework::Core::QVR::Debug();
  const std::string tab = Tab("Vorn");
  debug.AddDropdown(
      "Building ID", tab, [] { return State()._selectedBuilding; },
      [](int value) { State()._selectedBuilding = value; }, State()._buildingIndexes);
  debug.AddButton("Build", tab, [] {
    // The selection is the index from 0, so the entry labelled "3" acts on data.buildings[2]. It
    // is tested against the progress list before use because the labels came from the database,
    // whose length may differ.
    const int b = State()._selectedBuilding;
    UserData::VornProgress& data = UserData::UserDataManager::data;
    Vorn::VornMain* complex = PQ::Vorn::Main();
    Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
    if (complex == nullptr || modifier == nullptr || b < 0 || b >= static_cast<int>(data.buildings.size())) return;
    if (data.buildings[static_cast<std::size_t>(b)].isBuilt) return;
    // Only a shown building or the one right after them.
    if (b > static_cast<int>(complex->buildings.size())) return;
    // With two buildings shown, indexes up to 2 get this far. The search tells a building whose
    // construction is already running from one not yet begun, and FinishBuilding is told which of
    // the two it has.
    const bool underConstruction = std::find(data.buildProgressId.begin(), data.buildProgressId.end(), b) !=
                                   data.buildProgressId.end();
    modifier->FinishBuilding(b, !underConstruction);
  });
  debug.AddButton("Unlock All Room", tab, [] {
    const int b = State()._selectedBuilding;
    UserData::VornProgress& data = UserData::UserDataManager::data;
    Vorn::VornMain* complex = PQ::Vorn::Main();
    if (complex == nullptr || b < 0 || b >= static_cast<int>(data.buildings.size())) return;
    if (!data.buildings[static_cast<std::size_t>(b)].isBuilt) return;
    // A building can be built in the progress and yet have no entry in the scene's collection, so
    // it is searched for and the press ends quietly when it is not found.
    const auto shown = complex->buildings.find(b);
    if (shown == complex->buildings.end()) return;
    for (const Engine::Ref<Room::RoomMain>& roomRef : shown->second.rooms) {
      // The reference may no longer lead to a living room, and a room may have no progress record;
      // both are passed over. Rooms already unlocked are left alone, so pressing the button again
      // does not unlock them twice.
      Room::RoomMain* room = roomRef.Get();
      if (room == nullptr) continue;
      const UserData::RoomProgress* progress = room->progressData();
      if (progress != nullptr && !progress->isUnlocked) room->UnlockRoom(false);
    }
  });
  debug.AddInput(
      "Prestige Count", tab, [] { return std::to_string(State()._prestigeCount); },
      [](const std::string& text) { State()._prestigeCount = CountOrZero(text); }, DebugInputType::IntegerNumber);
  debug.AddButton("Prestige", tab, [] {
    const int count = State()._prestigeCount;
    const UserData::VornProgress& data = UserData::UserDataManager::data;
    const int rank = data.rank != nullptr ? data.rank->level : 0;
    // Added as long long because the typed count may be as large as an int can hold. A missing
    // rank record counts as rank 0. The test comes before UpgradeRank so that a refused prestige
    // leaves the rank as it was.
    if (static_cast<long long>(rank) + count > ProgressLimits::MAX_RANK_LEVEL) {
      Refuse("a prestige of " + std::to_string(count) + " ranks passes the highest rank");
      return;
    }
    UserData::UserDataManager::UpgradeRank(count);
  });
}

void PyrelDebug::TapTab() {
  DebugManager& debug = Framework::Core::QVR::Debug();
  const std::string tab = Tab("Tap");
  debug.AddInput(
      "Tap Count", tab, [] { return std::to_string(tapCount); },
      [](const std::string& text) {
        // "25" becomes 10, "-1" becomes 0, and text that is no whole number also gives 0.
        const std::optional<int> value = Parse<int>(text);
        tapCount = value ? std::clamp(*value, 0, 10) : 0;
      },
      DebugInputType::Standard);
  debug.AddToggle(
      "Auto Tap", tab, [] { return autoTap; }, [](bool value) { autoTap = value; });
  debug.AddToggle(
      "Auto Collect", tab, [] { return autoCollect; }, [](bool value) { autoCollect = value; });
  debug.AddInput(
      "Required Tap", tab,
      [] {
        const Camera::CameraRaycaster* caster = PQ::Camera::Cast();
        return caster != nullptr ? std::to_string(caster->tapRequired) : std::string();
      },
      [](const std::string& text) {
        if (Camera::CameraRaycaster* caster = PQ::Camera::Cast()) caster->tapRequired = CountOrZero(text);
      },
      DebugInputType::Standard);
  // Describes one delay input by pointers to members, exactly one of which is set: `scalar` for a
  // float of the raycaster itself, `component` for the x or y of its tapCycleDelay. This lets one
  // loop body register the three inputs.
  struct Delay {
    const char* caption;
    float Camera::CameraRaycaster::* scalar;
    float Engine::Vector2::* component;
  };
  for (const Delay delay : {Delay{"Tap Reset Delay", &Camera::CameraRaycaster::tapDelay, nullptr},
                            Delay{"Tap Cycle A Delay", nullptr, &Engine::Vector2::x},
                            Delay{"Tap Cycle B Delay", nullptr, &Engine::Vector2::y}}) {
    // Captures `delay` by value, since the loop variable is gone when the panel calls back.
    // Returning a reference lets the getter and the setter below share the same lookup.
    const auto field = [delay](Camera::CameraRaycaster& caster) -> float& {
      return delay.scalar != nullptr ? caster.*delay.scalar : caster.tapCycleDelay.*delay.component;
    };
    debug.AddInput(
        delay.caption, tab,
        [field] {
          Camera::CameraRaycaster* caster = PQ::Camera::Cast();
          return caster != nullptr ? FloatText(field(*caster)) : std::string();
        },
        [field](const std::string& text) {
          if (Camera::CameraRaycaster* caster = PQ::Camera::Cast()) field(*caster) = AmountOrZero(text);
        },
        DebugInputType::Standard);
  }
}

void PyrelDebug::TenantTab() {
  DebugManager& debug = Framework::Core::QVR::Debug();
  const std::string tab = Tab("Tenant");
  debug.AddButton("Unlock All", tab, [] {
    const Database::DatabaseMain* database = PQ::Database();
    if (database == nullptr) return;
    UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant();
    for (const auto& [id, row] : database->tenants()) {
      // Tenants the player already owns are skipped, which keeps their level and count. The others
      // are added to the progress first and then announced to the page, and they are added even
      // when the scene has no tenant page.
      if (UserData::UserDataManager::GetTenantData(id) != nullptr) continue;
      UserData::UserDataManager::AddTenant(row);
      if (page != nullptr) page->UpdateNewTenant(id);
    }
  });
  // Negative numbers are welcome here and in the count below, since ApplyAdding clamps the result.
  // Text that is no whole number gives 0, which leaves the level as it is.
  debug.AddInput(
      "Level Adding", tab, [] { return std::to_string(State()._tenantLevelAdding); },
      [](const std::string& text) { State()._tenantLevelAdding = Parse<int>(text).value_or(0); },
      DebugInputType::IntegerNumber);
  debug.AddInput(
      "Count Adding", tab, [] { return std::to_string(State()._tenantCountAdding); },
      [](const std::string& text) { State()._tenantCountAdding = Parse<int>(text).value_or(0); },
      DebugInputType::IntegerNumber);
  debug.AddButton("Apply to Unlocked", tab, [] {
    Database::DatabaseMain* database = PQ::Database();
    if (database == nullptr) return;
    UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant();
    std::vector<UserData::TenantProgress>& tenants = UserData::UserDataManager::data.tenants;
    for (std::size_t i = 0; i < tenants.size(); ++i) {
      // The rarity supplies the level cap. A saved tenant for which the tables give no rarity is
      // left unchanged.
      const Database::TenantRarityDB* rarity = database->queries().GetTenantRarity(tenants[i].id);
      if (rarity == nullptr) continue;
      ApplyAdding(tenants[i], State()._tenantLevelAdding, State()._tenantCountAdding, rarity->maxLevel, *database);
      if (page != nullptr) page->UpdateNewTenant(tenants[i].id);
    }
  });
  // One override per rarity row the table has, captioned with the rarity's name.
  const auto names = EnumMemberNames(Database::RarityType{});
  // The smaller of the two lengths, as `i` indexes both the names and the overrides. Initialize
  // has already sized the override list, so the captured index fits it later on.
  const std::size_t rows = std::min(State()._tenantCustomDurations.size(), names.size());
  for (std::size_t i = 0; i < rows; ++i) {
    debug.AddInput(
        std::string(names[i]), tab, [i] { return FloatText(State()._tenantCustomDurations[i]); },
        [i](const std::string& text) {
          // A negative number is accepted on purpose: it is how an override is removed. Text that
          // is no number keeps the former value, unlike the inputs that fall back to 0.
          if (const std::optional<float> minutes = Parse<float>(text)) {
            State()._tenantCustomDurations[i] = *minutes;
          } else {
            Refuse("the stay override \"" + text + "\" is not a number");
          }
        },
        DebugInputType::Standard);
  }
  debug.AddButton("Apply Custom Lifetime", tab, [] {
    // The inputs above change nothing but the panel's own values; this button is what writes them
    // to the preferences, under the same keys Initialize reads.
    const std::vector<float>& minutes = State()._tenantCustomDurations;
    for (std::size_t i = 0; i < minutes.size(); ++i) {
      Engine::PlayerPrefs::SetFloat(TenantDurationKey(static_cast<int>(i)), minutes[i]);
    }
  });
}

void PyrelDebug::FacilityTab() {
  DebugManager& debug = Framework::Core::QVR::Debug();
  const std::string tab = Tab("Facility");
  debug.AddButton("Unlock All", tab, [] {
    const Database::DatabaseMain* database = PQ::Database();
    if (database == nullptr) return;
    UI::Page::UIPageFacilityMain* page = PQ::UI::Page::Facility();
    for (const auto& [id, row] : database->facilities()) {
      // As with the tenants, facilities already owned are skipped, and the progress entry is made
      // before the page hears of it.
      if (UserData::UserDataManager::GetFacilityData(id) != nullptr) continue;
      UserData::UserDataManager::AddFacility(row);
      if (page != nullptr) page->UpdateNewFacility(id, true);
    }
  });
  debug.AddInput(
      "Level Adding", tab, [] { return std::to_string(State()._facilityLevelAdding); },
      [](const std::string& text) { State()._facilityLevelAdding = Parse<int>(text).value_or(0); },
      DebugInputType::IntegerNumber);
  debug.AddInput(
      "Count Adding", tab, [] { return std::to_string(State()._facilityCountAdding); },
      [](const std::string& text) { State()._facilityCountAdding = Parse<int>(text).value_or(0); },
      DebugInputType::IntegerNumber);
  debug.AddButton("Apply to Unlocked", tab, [] {
    Database::DatabaseMain* database = PQ::Database();
    if (database == nullptr) return;
    UI::Page::UIPageFacilityMain* page = PQ::UI::Page::Facility();
    std::vector<UserData::FacilityProgress>& facilities = UserData::UserDataManager::data.facilities;
    // Walks by index and asks for the size at each turn, because an iterator or a reference into
    // the list would not survive the list being moved by the page's call at the end of the body.
    for (std::size_t i = 0; i < facilities.size(); ++i) {
      const Database::FacilityRarityDB* rarity = database->queries().GetFacilityRarity(facilities[i].id);
      if (rarity == nullptr) continue;
      ApplyAdding(facilities[i], State()._facilityLevelAdding, State()._facilityCountAdding, rarity->maxLevel,
                  *database);
      // The id is copied: the page's grant may move the list.
      const std::string id = facilities[i].id;
      if (page != nullptr) page->UpdateNewFacility(id, true);
    }
  });
}

void PyrelDebug::TimeTab() {
  DebugManager& debug = Framework::Core::QVR::Debug();
  const std::string tab = Tab("Time");
  // The position in this list is the value SkipTime turns into seconds, so the order here and the
  // choice there have to change together.
  debug.AddDropdown(
      "Time", tab, [] { return State()._selectedType; }, [](int value) { State()._selectedType = value; },
      {"Second", "Minute", "Hour"});
  debug.AddInput(
      "Value", tab, [] { return std::to_string(State()._skipTime); },
      [](const std::string& text) {
        // A whole number of 0 or more: time only moves forward.
        const std::optional<std::int64_t> value = Parse<std::int64_t>(text);
        State()._skipTime = value && *value > 0 ? *value : 0;
      },
      DebugInputType::DecimalNumber);
  debug.AddButton("Skip Time", tab, [] { SkipTime(); });
  debug.AddToggle(
      "Pause Frame Update", tab, [] { return pauseFrameUpdate; }, [](bool value) { pauseFrameUpdate = value; });
  debug.AddToggle(
      "Pause Time Update", tab, [] { return pauseTimeUpdate; }, [](bool value) { pauseTimeUpdate = value; });
  debug.AddToggle(
      "Bypass Time Sync", tab, [] { return byPassTimeSync; }, [](bool value) { byPassTimeSync = value; });
}

void PyrelDebug::SkipTime() {
  const CheatState& state = State();
  // Seconds per chosen unit: 5 with "Hour" selected becomes 5 * 3600 = 18000 seconds. Any
  // selection other than 1 or 2 counts as seconds.
  const std::int64_t unit = state._selectedType == 1 ? 60 : state._selectedType == 2 ? 3600 : 1;
  // Capped well inside the offline calculator's range; a skip of nothing changes nothing.
  constexpr std::int64_t kMaxSeconds = std::int64_t{100} * 365 * 86400;
  // Divides the limit instead of multiplying the input, which could overflow. The limit is
  // 3153600000 seconds, so up to 876000 hours or 52560000 minutes pass, and the product further
  // down stays within it.
  if (state._skipTime <= 0 || state._skipTime > kMaxSeconds / unit) {
    Refuse("a skip of " + std::to_string(state._skipTime) + " units");
    return;
  }
  Times::TimesMain* times = PQ::Times();
  Times::TimesOffliner* offliner = times != nullptr ? times->offliner.Get() : nullptr;
  if (offliner == nullptr) return;
  // The order matters: the income is read from the offliner after the skip has been calculated,
  // and the save comes last so that it includes the money.
  offliner->OfflineIncrement(state._skipTime * unit);
  UserData::UserDataManager::AddMoney(offliner->income);
  UserData::UserDataManager::Save(false);
}

void PyrelDebug::UserDataTab() {
  DebugManager& debug = Framework::Core::QVR::Debug();
  const std::string tab = Tab("User Data");
  debug.AddInput(
      "Value", tab, [] { return Fixed(State()._moneyValue, 2); },
      [](const std::string& text) { State()._moneyValue = Parse<float>(text).value_or(0.0f); },
      DebugInputType::DecimalNumber);
  // Text that is no whole number gives 0, and 10 to the power 0 is 1, so the amount is then the
  // value itself. A value of 2.50 with exponent 3 makes 2500.
  debug.AddInput(
      "Exponent", tab, [] { return std::to_string(State()._moneyExponent); },
      [](const std::string& text) { State()._moneyExponent = Parse<int>(text).value_or(0); },
      DebugInputType::IntegerNumber);
  debug.AddButton("Add", tab, [] {
    // The amount is worked out at the press, from whatever the two inputs hold by then.
    if (const std::optional<double> amount = MoneyAmount()) {
      UserData::UserDataManager::AddMoney(*amount);
    } else {
      Refuse("the money amount is not a number of 0 or more below the largest double");
    }
  });
  debug.AddButton("Reduce", tab, [] {
    if (const std::optional<double> amount = MoneyAmount()) {
      UserData::UserDataManager::ReduceMoney(*amount);
    } else {
      Refuse("the money amount is not a number of 0 or more below the largest double");
    }
  });
  debug.AddInput(
      "Gem", tab, [] { return Fixed(State()._gemValue, 0); },
      [](const std::string& text) { State()._gemValue = Parse<double>(text).value_or(0.0); },
      DebugInputType::DecimalNumber);
  // Shared by the two gem buttons, which keep a copy because this local is gone when they are
  // pressed. It reports the refusal itself, so they simply do nothing on none.
  const auto gemAmount = []() -> std::optional<double> {
    const double gems = State()._gemValue;
    // The sum is tested as well as the amount: two finite doubles can add up to infinity, and a
    // gem balance that reached it could not be brought back by subtracting.
    if (!std::isfinite(gems) || gems < 0.0 || !std::isfinite(UserData::UserDataManager::data.gem + gems)) {
      Refuse("the gem amount is not a number of 0 or more that the gems can take");
      return std::nullopt;
    }
    return gems;
  };
  debug.AddButton("Add", tab, [gemAmount] {
    if (const std::optional<double> gems = gemAmount()) UserData::UserDataManager::AddGem(*gems, UserData::GemSourceType::Debug);
  });
  debug.AddButton("Reduce", tab, [gemAmount] {
    if (const std::optional<double> gems = gemAmount()) {
      UserData::UserDataManager::ReduceGem(*gems, UserData::GemPurposeType::Debug);
    }
  });
}

void PyrelDebug::MissionTab() {
  DebugManager& debug = Framework::Core::QVR::Debug();
  const std::string tab = Tab("Rank");
  debug.AddInput(
      "Rank", tab,
      [] {
        const auto& rank = UserData::UserDataManager::data.rank;
        return rank != nullptr ? std::to_string(rank->level) : std::string();
      },
      [](const std::string& text) {
        auto& rank = UserData::UserDataManager::data.rank;
        const std::optional<int> level = Parse<int>(text);
        // One message covers three cases: no rank record, text that is no whole number, and a
        // number out of range. The record is tested first because the assignment below goes
        // through it.
        if (rank == nullptr || !level || *level < 0 || *level > ProgressLimits::MAX_RANK_LEVEL) {
          Refuse("the rank \"" + text + "\" lies outside 0 to " + std::to_string(ProgressLimits::MAX_RANK_LEVEL));
          return;
        }
        // Sets the level directly, whereas the "Prestige" button goes through UpgradeRank. Nothing
        // is saved here; the "Save" button is the explicit way to do that.
        rank->level = *level;
      },
      DebugInputType::IntegerNumber);
  debug.AddButton("Save", tab, [] { Framework::Core::QVR::UserData().Save(true); });
  debug.AddButton("Finish Mission", tab, [] {
    // The manager is looked up at the press, and in a scene without one the button does nothing.
    if (Mission::MissionManager* missions = PQ::MissionManager()) missions->FinishActiveMission();
  });
  debug.AddButton("Finish All Mission", tab, [] {
    if (Mission::MissionManager* missions = PQ::MissionManager()) missions->FinishAllActiveMission();
  });
}

}  // namespace Halvex::Vadozu::Pyrel::Shell
