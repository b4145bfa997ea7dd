/*
 * Shows one localised text and keeps it current. Refresh works in stages: it fetches the raw text
 * if none is held, resolves auto tags into TagValueDict, then replaces the tags in a copy and
 * writes that to the widgets. The setters and the manager's events drop whatever cached part has
 * gone stale, if any, and call Refresh.
 */
#include "Framework/Package/Localization/LocalizationObject.h"

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Localization/LocalizationManager.h"

namespace Halvex::Framework::Localization {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty tag matches nowhere; replacing it would never end.
  if (from.empty()) return;
  // The search resumes after the inserted text, so a value that contains its own tag does not loop
  // forever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}
}  // namespace

void LocalizationObject::Awake() {
  if (!TargetText) TargetText = GetComponent<Engine::Text>();
  if (!TargetTextMesh) TargetTextMesh = GetComponent<Engine::TextMesh>();
  Refresh();
  LocalizationManager& service = LocalizationManager::Instance();
  // The raw text held is in the old language, and Refresh looks it up again only once it is empty.
  languageChanged_ = service.OnLanguageChanged().Add([this](Language) {
    ClearRawString();
    Refresh();
  });
  // Nothing is cleared here: text already found stays, and Refresh fills in what was still
  // missing.
  providerAdded_ = service.OnProviderAdded().Add([this] { Refresh(); });
}

void LocalizationObject::OnDestroy() {
  languageChanged_.Reset();
  providerAdded_.Reset();
}

void LocalizationObject::Refresh() {
  const LocalizationManager& service = LocalizationManager::Instance();
  if (RawString.empty()) {
    RawString = service.GetLocalizedString(StringType, StringID);
    AutoTags = LocalizationAutoTag::FindAutoTags(RawString);
  }
  if (AutoTags) {
    for (LocalizationAutoTag& tag : *AutoTags) {
      if (TagValueDict.contains(tag.autoTag)) continue;
      // With Job_Name set to "3", the tag "[@Job_Name|0]" looks up id "3", but the marker as
      // written remains the text to replace.
      if (const auto id = AutoTagStringIdDict.find(tag.stringType); id != AutoTagStringIdDict.end()) {
        tag.stringId = id->second;
      }
      std::string value = service.GetLocalizedString(tag.stringType, tag.stringId);
      // An empty result is not stored, so the tag is tried again on the next Refresh.
      if (!value.empty()) TagValueDict[tag.autoTag] = std::move(value);
    }
  }
  if (RawString.empty()) return;
  FormattedString = RawString;
  for (const auto& [tag, value] : TagValueDict) ReplaceAll(FormattedString, tag, value);
  if (FormattedString.empty()) return;
  if (Engine::Text* text = TargetText.Get()) text->SetText(FormattedString);
  if (Engine::TextMesh* mesh = TargetTextMesh.Get()) mesh->SetText(FormattedString);
}

void LocalizationObject::SetStringID(const std::string& stringID) {
  StringID = stringID;
  ClearRawString();
  Refresh();
}

void LocalizationObject::SetTagValue(const std::string& tag, const std::string& value) {
  TagValueDict[tag] = value;
  Refresh();
}

void LocalizationObject::SetAutoTagID(const std::string& stringType, const std::string& stringID) {
  AutoTagStringIdDict[stringType] = stringID;
  // Refresh skips tags that already have a value, so the old ones must go for the new id to take
  // effect; free tags such as "[gem]" stay.
  RemoveAutoTagValues();
  Refresh();
}

void LocalizationObject::ClearRawString() {
  RawString.clear();
  ClearAutoTag();
}

void LocalizationObject::ClearAutoTag() {
  AutoTags.reset();
  RemoveAutoTagValues();
}

void LocalizationObject::RemoveAutoTagValues() {
  TagValueDict.erase_if([](const std::string& tag) { return LocalizationAutoTag::IsAnAutoTag(tag); });
}

}  // namespace Halvex::Framework::Localization
