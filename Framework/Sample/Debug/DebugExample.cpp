/*
 * Fills two panel tabs with rows bound to this object's fields. Several rows share a field, each
 * through its own getter or setter and with no copy in between, so a change made in one row is
 * what the others read next. `Start` has to set `debug` before it calls `InitTest`, which uses it
 * unchecked.
 */
#include "Framework/Sample/Debug/DebugExample.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Sample/SampleText.h"

namespace Halvex::Framework::Sample::Debug {

using Framework::Core::QVR;
using Framework::Core::StringFormat;

namespace {

// Indexed by the numeric value of `Type`, so the order must follow the enum, and the count below
// must match both the names and the enum members.
constexpr const char* kTypeNames[] = {"Common", "Rare", "Epic", "Legendary"};
constexpr int kTypeCount = 4;

}  // namespace

void DebugExample::Start() {
  QVR::Debug().Init();
  debug = &QVR::Debug();
  InitTest();
}

void DebugExample::InitTest() {
  auto owned = debug->OwnedBy(this);
  debug->AddInspector("Integer Value", VALUE_TAB, [this] { return std::to_string(val); });
  debug->AddButton("Add Integer", VALUE_TAB, [this] { ++val; });
  // The slider works in floats, so `val` is converted both ways and cut toward zero when set: 12.7
  // gives 12. The button above has no upper limit and can take `val` past the slider's 100.
  debug->AddSlider(
      "Set Integer", VALUE_TAB, [this] { return static_cast<float>(val); },
      [this](float value) { val = static_cast<int>(std::trunc(value)); }, 0.0f, 100.0f);
  debug->AddInspector("Float Value", VALUE_TAB, [this] { return SampleText::OptionalDigits(fl); });
  debug->AddSlider(
      "Set Float", VALUE_TAB, [this] { return fl; }, [this](float value) { fl = value; }, 0.0f, 10.0f);
  debug->AddInput(
      "Input Float", VALUE_TAB, [this] { return SampleText::OptionalDigits(fl); },
      [this](const std::string& text) {
        // Only text that parses changes `fl`; other text is logged and the old value stays.
        if (const std::optional<float> parsed = SampleText::ParseFloat(text)) {
          fl = *parsed;
        } else {
          Engine::Log::Error("Input Float: \"" + text + "\" is not a number; the value stays " +
                             SampleText::TwoDecimals(fl));
        }
      },
      Framework::Debug::DebugInputType::DecimalNumber);

  debug->AddInspector("Current State", STATE_TAB, [this] { return StringFormat::ToText(enable); });
  debug->AddButton("Change State", STATE_TAB, [this] { enable = !enable; });
  debug->AddToggle(
      "Is State Enabled", STATE_TAB, [this] { return enable; }, [this](bool value) { enable = value; });
  // The array is indexed without a check, which relies on the two setters below: the dropdown
  // ignores an index outside 0 to 3, and the button wraps.
  debug->AddInspector("Current Type", STATE_TAB, [this] { return std::string(kTypeNames[static_cast<int>(type)]); });
  debug->AddDropdown(
      "Choose Type", STATE_TAB, [this] { return static_cast<int>(type); },
      [this](int index) {
        if (index >= 0 && index < kTypeCount) type = static_cast<Type>(index);
      },
      {kTypeNames[0], kTypeNames[1], kTypeNames[2], kTypeNames[3]});
  // Steps to the next type and wraps at the end: from `Legendary`, (3 + 1) % 4 = 0 gives `Common`.
  debug->AddButton("Change Type", STATE_TAB, [this] { type = static_cast<Type>((static_cast<int>(type) + 1) % kTypeCount); });
  // The demo text shares the state tab; the value tab holds only numbers.
  debug->AddInspector("Current Data", STATE_TAB, [this] { return data; });
  // Puts back the same text the field starts with in the header.
  debug->AddButton("Reset Data", STATE_TAB, [this] { data = "MyName"; });
  debug->AddInput(
      "Input Data", STATE_TAB, [this] { return data; }, [this](const std::string& text) { data = text; },
      Framework::Debug::DebugInputType::Standard);
}

}  // namespace Halvex::Framework::Sample::Debug
