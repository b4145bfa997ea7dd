#pragma once
// A scene component that writes one localised text into the text widgets of its object. The raw
// text is looked up once and kept until the string id or the language changes; free tags
// ("[gem]") and auto tags ("[@Job_Name|0]") in it are replaced on every refresh.
#include <concepts>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Localization/LocalizationAutoTag.h"
#include "Framework/Package/Localization/TagValueMap.h"

namespace Halvex::Framework::Localization {

class LocalizationObject : public Engine::Behaviour {
 public:
  void Refresh();
  /// Takes a new id and looks its raw text up again.
  void SetStringID(const std::string& stringID);
  template <std::integral T>
  void SetStringID(T stringID) {
    SetStringID(std::to_string(stringID));
  }
  void SetTagValue(const std::string& tag, const std::string& value);
  /// Overrides the id written in the auto tags of one type; the raw text stays.
  void SetAutoTagID(const std::string& stringType, const std::string& stringID);
  void ClearRawString();
  void ClearAutoTag();

  // Targets; unset ones are taken from the object when it is created.
  Engine::Ref<Engine::Text> TargetText;
  Engine::Ref<Engine::TextMesh> TargetTextMesh;

  std::string StringType;
  std::string StringID;
  /// The text last written to the targets.
  std::string FormattedString;
  /// The text as the table holds it; empty until found.
  std::string RawString;
  TagValueMap TagValueDict;
  std::unordered_map<std::string, std::string> AutoTagStringIdDict;
  std::optional<std::vector<LocalizationAutoTag>> AutoTags;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RemoveAutoTagValues();

  Engine::Subscription languageChanged_;
  Engine::Subscription providerAdded_;
};

}  // namespace Halvex::Framework::Localization
