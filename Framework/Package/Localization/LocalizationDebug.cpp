/*
 * Builds the localisation tab from rows whose callbacks read and write live state. The language
 * rows go to the manager and the device; the lookup rows share one PageState, so a change of type
 * or id shows in the value row. The lookup rows are added only when the settings asset lists
 * string types.
 */
#include "Framework/Package/Localization/LocalizationDebug.h"

#include <memory>
#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Localization/Config/LocalizationConfig.h"
#include "Framework/Package/Localization/LanguageDetector.h"
#include "Framework/Package/Localization/LocalizationManager.h"

namespace Halvex::Framework::Localization {

namespace {
// What the rows share between frames.
struct PageState {
  std::vector<std::string> stringTypes;
  int typeIndex = 0;
  std::string stringId;
};
}  // namespace

void LocalizationDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  LocalizationManager& service = Core::QVR::Localization();

  // The names follow kLanguageMembers, where EN sits at 0 and ID at 1, equal to their enum values.
  // The casts between dropdown index and Language rely on that, so a new member must keep it.
  std::vector<std::string> languages;
  for (const auto& member : kLanguageMembers) languages.emplace_back(member.name);
  debug.AddDropdown(
      "Current Language", TAB, [&service] { return static_cast<int>(service.GetLanguage()); },
      [&service](int index) { service.SetLanguage(static_cast<Language>(index)); }, languages);
  debug.AddInspector("Device Language Code", TAB, [] { return LanguageDetector::GetDeviceLanguageCode(); });

  // The callbacks below outlive this call and keep the state alive through their own copies of the
  // pointer.
  auto state = std::make_shared<PageState>();
  state->stringTypes = Config::LocalizationConfig::GetStringType();
  if (state->stringTypes.empty()) return;
  debug.AddDropdown(
      "String Type", TAB, [state] { return state->typeIndex; }, [state](int index) { state->typeIndex = index; },
      state->stringTypes);
  debug.AddInput(
      "String ID", TAB, [state] { return state->stringId; },
      [state](const std::string& id) { state->stringId = id; }, Debug::DebugInputType::Standard);
  debug.AddInspector("String Value", TAB, [state, &service] {
    // A negative index turns into a huge unsigned one, so the single check below covers both ends.
    const auto index = static_cast<std::size_t>(state->typeIndex);
    if (index >= state->stringTypes.size()) return std::string();
    return service.GetLocalizedString(state->stringTypes[index], state->stringId);
  });
}

}  // namespace Halvex::Framework::Localization
