#include "Framework/Package/Time/TimeDebug.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Time/Config/TimeConfig.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/Time/TimeUnit.h"
#include "Framework/Package/Time/TimeUtil.h"

namespace Halvex::Framework::Time {

namespace {

using Core::StringFormat;

/// What the cheat tab keeps between frames.
struct CheatState {
  std::size_t unitIndex = 0;
  float value = 10.0f;
};

/// The whole text as a float; 0 when it is not one.
float ParseValue(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes no explicit plus sign; a typed "+5" still means 5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0.0f;
  return value;
}

std::vector<std::string> UnitNames() {
  std::vector<std::string> names;
  for (const auto& member : kTimeUnitMembers) names.emplace_back(member.name);
  return names;
}

}  // namespace

std::string TimeDebug::FormatTime(std::int64_t time) {
  try {
    return TimeUtil::GetTimeString(time, true);
  } catch (const std::out_of_range&) {
    // A large cheat can carry the clock past year 9999; the read-out is refreshed every frame,
    // so it shows the number rather than failing each time.
    return std::to_string(time);
  }
}

void TimeDebug::Init(const TimeSynchronizer& sync) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  TimeManager& time = Core::QVR::Time();
  const TimeSynchronizer* clock = &sync;
  const Config::TimeConfig* config = Config::TimeConfig::Instance();

  debug.AddToggle(
      "Allow Cheat", STATE_TAB, [config] { return config != nullptr && config->AllowCheat; },
      [config](bool value) {
        // The held asset is the process's one mutable copy; the loader only hands it out
        // read-only, and this switch is its sole writer.
        if (config != nullptr) const_cast<Config::TimeConfig*>(config)->AllowCheat = value;
      });
  debug.AddInspector("Sync State", STATE_TAB, [&time] { return StringFormat::ToText(time.SyncState()); });
  debug.AddButton("Sync Time", STATE_TAB, [&time] { time.SyncTime(); });
  debug.AddInspector("Now", STATE_TAB, [clock] { return FormatTime(clock->Now()); });
  debug.AddInspector("Offset Time", STATE_TAB, [clock] { return std::to_string(clock->OffsetTime()); });
  debug.AddInspector("Buffer Time", STATE_TAB, [clock] { return std::to_string(clock->BufferTime()); });
  debug.AddInspector("Current Server", STATE_TAB, [clock] { return FormatTime(clock->CurrentServerTime()); });
  debug.AddInspector("Current Device", STATE_TAB, [clock] { return FormatTime(clock->CurrentDeviceTime()); });
  debug.AddInspector("Benchmark Server", STATE_TAB, [clock] { return FormatTime(clock->BenchmarkServerTime()); });
  debug.AddInspector("Benchmark Device", STATE_TAB, [clock] { return FormatTime(clock->BenchmarkDeviceTime()); });

  auto cheat = std::make_shared<CheatState>();
  debug.AddDropdown(
      "Time Unit", CHEAT_TAB, [cheat] { return static_cast<int>(cheat->unitIndex); },
      [cheat](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < kTimeUnitMembers.size()) {
          cheat->unitIndex = static_cast<std::size_t>(index);
        }
      },
      UnitNames());
  debug.AddInput(
      "Time Value", CHEAT_TAB, [cheat] { return StringFormat::ToText(cheat->value); },
      [cheat](const std::string& text) { cheat->value = ParseValue(text); }, Debug::DebugInputType::DecimalNumber);
  debug.AddButton("Add Cheat Time", CHEAT_TAB,
                  [&time, cheat] { time.AddCheatTime(kTimeUnitMembers[cheat->unitIndex].value, cheat->value); });
  debug.AddButton("Reset Cheat Time", CHEAT_TAB, [&time] { time.ResetCheatTime(); });
}

}  // namespace Halvex::Framework::Time
