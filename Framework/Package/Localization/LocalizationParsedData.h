#pragma once
#include <map>
#include <string>
#include <vector>

#include "Framework/Package/Localization/Language.h"
#include "Framework/Package/Localization/LocalizationData.h"

namespace Halvex::Framework::Localization {

/// A sheet split into packs by language, as the authoring tools write them.
struct LocalizationParsedData {
  std::vector<std::string> stringType;
  std::map<Language, std::vector<LocalizationData>> packs;
};

}  // namespace Halvex::Framework::Localization
