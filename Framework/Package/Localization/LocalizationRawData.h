#pragma once
#include <string>

#include "Framework/Package/Localization/Language.h"

namespace Halvex::Framework::Localization {

/// One row of a two-language sheet, as the authoring tools read it.
struct LocalizationRawData {
  std::string StringType;
  std::string StringId;
  std::string EN;
  std::string ID;

  const std::string& GetValue(Language lang) const { return lang == Language::ID ? ID : EN; }
};

}  // namespace Halvex::Framework::Localization
