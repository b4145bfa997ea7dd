/*
 * Puts a count field and two timing buttons on a debug tab, so that two serialisers can be
 * compared on the same small record. Both buttons go through RunTest, which runs synchronously and
 * logs the elapsed time. The count is read when a button is pressed, so an edit applies to the
 * next run.
 */
#include "Framework/Sample/Parser/ParserExample.h"

#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonUtility.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Framework/Sample/SampleText.h"

namespace Halvex::Framework::Sample::Parser {

using Framework::Core::QVR;
using Framework::Core::StringFormat;

void ParserExample::Start() {
  constexpr const char* tab = "Example/Parser";
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddInput(
      "Set Count", tab, [this] { return std::to_string(count); },
      [this](const std::string& text) {
        // Text that does not parse leaves the count as it was, and the error line names the kept
        // value.
        if (const std::optional<int> parsed = SampleText::ParseInt(text)) {
          count = *parsed;
        } else {
          Engine::Log::Error("Set Count: \"" + text + "\" is not an integer; the count stays " + std::to_string(count));
        }
      },
      Framework::Debug::DebugInputType::IntegerNumber);
  // Each run is named after the serialiser it measures, so the two log lines can be told apart.
  debug.AddButton(std::string(FRAMEWORK_SERIALISER), tab, [this] {
    const ClassTest record;
    // The action borrows the local record by reference, which holds because RunTest finishes its
    // loop before returning.
    RunTest(count, FRAMEWORK_SERIALISER, [&record] { (void)Framework::Parser::JSONParser::ToJSON(record, false); });
  });
  debug.AddButton(std::string(ENGINE_SERIALISER), tab, [this] {
    const ClassTest record;
    RunTest(count, ENGINE_SERIALISER, [&record] { (void)Engine::JsonUtility::ToJson(record); });
  });
}

// A count of zero or less skips the loop but still logs a line.
void ParserExample::RunTest(int count, std::string_view name, const std::function<void()>& action) {
  const std::int64_t start = Framework::Core::GeneralUtility::GetCurrentDeviceTime();
  for (int i = 0; i < count; ++i) action();
  // The clock difference is divided by 1000.0 in floating point, so a difference of 250 is
  // reported as 0.25 seconds.
  const double seconds =
      static_cast<double>(Framework::Core::GeneralUtility::GetCurrentDeviceTime() - start) / 1000.0;
  Engine::Log::Info("Run " + std::string(name) + " for " + std::to_string(count) + " process. Took " +
                    StringFormat::ToText(seconds) + " seconds");
}

}  // namespace Halvex::Framework::Sample::Parser
