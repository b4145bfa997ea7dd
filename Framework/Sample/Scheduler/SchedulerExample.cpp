/*
 * Lets a developer run a timed schedule from a debug tab and watch its timer. Start adds an "Init"
 * button, and pressing it starts the time package and adds the remaining rows. Those rows share
 * one ScheduleControls object, which holds the chosen unit, the duration and the timer. When the
 * schedule ends, ChangeDisplayText copies the input text to the display text.
 */
#include "Framework/Sample/Scheduler/SchedulerExample.h"

#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Scheduler/SchedulerManager.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/Time/Timer.h"
#include "Framework/Package/Time/TimeUnit.h"
#include "Framework/Sample/SampleText.h"

namespace Halvex::Framework::Sample::Scheduler {

using Framework::Core::QVR;
using Framework::Core::StringFormat;
using Framework::Time::kTimeUnitMembers;

namespace {

constexpr const char* kTab = "Example/Scheduler";

// State behind one set of rows. The row callbacks hold it by shared_ptr, so it outlives
// LoadedDebug and lasts as long as a callback that captured it.
struct ScheduleControls {
  int selectedUnit = 0;
  float timeValue = 10.0f;
  std::shared_ptr<Framework::Time::Timer> timer;
};

}  // namespace

void SchedulerExample::Start() { InitDebug(); }

void SchedulerExample::InitDebug() {
  QVR::Scheduler();
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", kTab, [this] { LoadedDebug(); });
}

void SchedulerExample::LoadedDebug() {
  // Comes before CreateTimer below, so the timer is made by a time manager that has been
  // initialised.
  QVR::Time().Init();
  Framework::Debug::DebugManager& debug = QVR::Debug();
  auto owned = debug.OwnedBy(this);
  debug.AddInspector("Display Text", kTab, [this] { return textDisplay; });
  debug.AddInput(
      "Input Text", kTab, [this] { return text; }, [this](const std::string& value) { text = value; },
      Framework::Debug::DebugInputType::Standard);

  auto controls = std::make_shared<ScheduleControls>();
  std::vector<std::string> units;
  for (const auto& member : kTimeUnitMembers) units.emplace_back(member.name);
  debug.AddDropdown(
      "Time Unit", kTab, [controls] { return controls->selectedUnit; },
      [controls](int index) {
        // An index outside the unit table is ignored, because the "Schedule" button uses the
        // stored one as an array index without checking it again.
        if (index >= 0 && static_cast<std::size_t>(index) < kTimeUnitMembers.size()) controls->selectedUnit = index;
      },
      std::move(units));
  debug.AddInput(
      "Time Value", kTab, [controls] { return StringFormat::ToText(controls->timeValue); },
      [controls](const std::string& value) { controls->timeValue = SampleText::ParseFloat(value).value_or(0.0f); },
      Framework::Debug::DebugInputType::DecimalNumber);
  // Created before the read-out rows, which dereference it without a null check. The same timer is
  // handed to the scheduler on a press, so the rows follow the object the schedule was given.
  controls->timer = QVR::Time().CreateTimer(Framework::Time::TimeUnit::Second, 10.0f);

  Engine::Ref<SchedulerExample> self(this);
  debug.AddButton("Schedule", kTab, [controls, self] {
    // The schedule outlives a press; the sample may be gone when its timer ends.
    QVR::Scheduler().WaitForTimer(
        kTimeUnitMembers[controls->selectedUnit].value, controls->timeValue,
        [self] {
          // The reference is resolved when the timer ends, and a sample that is gone by then is
          // skipped.
          if (SchedulerExample* sample = self.Get()) sample->ChangeDisplayText();
        },
        controls->timer, "Test Scheduler");
  });
  debug.AddInspector("Timer State", kTab, [controls] { return StringFormat::ToText(controls->timer->State()); });
  debug.AddInspector("Time Remaining", kTab,
                     [controls] { return SampleText::TimeSpan(controls->timer->TimeRemaining()); });
  debug.AddInspector("Time Elapsed", kTab, [controls] { return SampleText::TimeSpan(controls->timer->TimeElpased()); });
  // Progress goes through the two-decimal format, so a value of 0.5 reads "0.5".
  debug.AddInspector("Progress", kTab, [controls] { return SampleText::TwoDecimals(controls->timer->Progress()); });
}

// Reads the input text at the moment the schedule ends, so edits made while the timer runs are the
// ones displayed.
void SchedulerExample::ChangeDisplayText() {
  textDisplay = text;
  Engine::Log::Info("Display Text successfully changed");
}

}  // namespace Halvex::Framework::Sample::Scheduler
