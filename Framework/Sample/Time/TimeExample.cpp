/*
 * Shows the time package in a debug tab and asks for a new sync when one fails. Start adds an
 * "Init" button and listens for sync state changes; the button starts the package and, once, adds
 * the read-outs and the timer tab. The timer rows share one TimerControls record: the dropdown and
 * the input change unit and length there, "Create Timer" builds a timer from them, and the other
 * rows follow whichever timer the record holds at that moment.
 */
#include "Framework/Sample/Time/TimeExample.h"

#include <vector>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/Time/Timer.h"
#include "Framework/Package/Time/TimeUnit.h"
#include "Framework/Sample/SampleText.h"

namespace Halvex::Framework::Sample::Time {

using Framework::Core::QVR;
using Framework::Core::StringFormat;
using Framework::Time::kTimeUnitMembers;
using Framework::Time::Timer;
using Framework::Time::TimeSyncState;

/// What the timer rows share: the chosen unit and length, and the timer they follow.
struct TimeExample::TimerControls {
  // An index into kTimeUnitMembers, not the value of the unit itself.
  int selectedUnit = 0;
  float timeValue = 10.0f;
  bool test = false;
  std::shared_ptr<Timer> timer;
  // Belongs to the timer above; "Create Timer" replaces both together.
  Engine::Subscription elapsed;
};

namespace {

// Keeps the order of kTimeUnitMembers, so a dropdown index can be used directly as an index into
// that table.
std::vector<std::string> UnitNames() {
  std::vector<std::string> names;
  for (const auto& member : kTimeUnitMembers) names.emplace_back(member.name);
  return names;
}

}  // namespace

void TimeExample::Start() {
  InitDebug();
  InitListener();
}

void TimeExample::InitDebug() {
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", tabName, [this] {
    QVR::Time().Init();
    LoadedDebug();
  });
}

void TimeExample::InitListener() {
  // Registered in Start, ahead of the "Init" press, so a failure of the first sync is heard too.
  syncListener_ = QVR::Time().OnSyncStateChanged().Add([this](TimeSyncState state) { DetectSyncFailure(state); });
}

void TimeExample::LoadedDebug() {
  // Besides doubling the rows, a second pass would replace timerControls_ and free the record that
  // the existing rows point to.
  if (IsLoaded) return;
  IsLoaded = true;
  Framework::Debug::DebugManager& debug = QVR::Debug();
  auto owned = debug.OwnedBy(this);
  debug.AddInspector("Sync Status", tabName, [] { return StringFormat::ToText(QVR::Time().SyncState()); });
  debug.AddInspector("Now", tabName, [] { return std::to_string(QVR::Time().Now()); });
  LoadTimerExample();
}

void TimeExample::LoadTimerExample() {
  auto controls = std::make_shared<TimerControls>();
  // Gives the rows a timer to act on before "Create Timer" is pressed, as they dereference it
  // unchecked. This one gets no Elapsed handler, so "Test Value" flips only for timers made by the
  // button.
  controls->timer = QVR::Time().CreateTimer(Framework::Time::TimeUnit::Second, 10.0f);
  timerControls_ = controls;
  // The rows borrow the record that timerControls_ owns. A shared pointer in the Elapsed handler
  // would make the record keep itself alive through its own timer.
  TimerControls* state = controls.get();
  const std::string tab = tabName + "/Timer";

  Framework::Debug::DebugManager& debug = QVR::Debug();
  auto owned = debug.OwnedBy(this);
  debug.AddInspector("Timer State", tab, [state] { return StringFormat::ToText(state->timer->State()); });
  debug.AddDropdown(
      "Time Unit", tab, [state] { return state->selectedUnit; },
      [state](int index) {
        // "Create Timer" indexes the table without a check, so an index out of range is dropped
        // here and the old choice stays.
        if (index >= 0 && static_cast<std::size_t>(index) < kTimeUnitMembers.size()) state->selectedUnit = index;
      },
      UnitNames());
  // Text that does not parse sets the length to 0 and does not keep the previous one.
  debug.AddInput(
      "Time Value", tab, [state] { return StringFormat::ToText(state->timeValue); },
      [state](const std::string& text) { state->timeValue = SampleText::ParseFloat(text).value_or(0.0f); },
      Framework::Debug::DebugInputType::DecimalNumber);
  debug.AddButton("Create Timer", tab, [state] {
    // Unit and length are read only here: changing them leaves the current timer as it is.
    state->timer = QVR::Time().CreateTimer(kTimeUnitMembers[state->selectedUnit].value, state->timeValue);
    state->elapsed = state->timer->Elapsed().Add([state] {
      state->test = !state->test;
      Engine::Log::Info("Timer Elapsed Event executed");
    });
  });
  debug.AddButton("Start Timer", tab, [state] { state->timer->Start(); });
  debug.AddButton("Stop Timer", tab, [state] { state->timer->Stop(); });
  debug.AddInspector("Test Value", tab, [state] { return StringFormat::ToText(state->test); });
  debug.AddInspector("Time Remaining", tab, [state] { return SampleText::TimeSpan(state->timer->TimeRemaining()); });
  debug.AddInspector("Time Elapsed", tab, [state] { return SampleText::TimeSpan(state->timer->TimeElpased()); });
  debug.AddInspector("Progress", tab, [state] { return SampleText::TwoDecimals(state->timer->Progress()); });
}

void TimeExample::DetectSyncFailure(TimeSyncState state) {
  if (state != TimeSyncState::FailedToSync) return;
  Engine::Log::Info("Failed To Sync, Try to sync time again");
  // A retry that fails is reported as a state change again and leads back here, so tries go on
  // with no upper count. The lambda captures nothing of the sample and may run after it is gone.
  Framework::Core::GeneralCoroutine::WaitForSeconds(1.0f, [] { QVR::Time().SyncTime(); }, true);
}

}  // namespace Halvex::Framework::Sample::Time
