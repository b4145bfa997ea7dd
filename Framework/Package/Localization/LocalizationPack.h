#pragma once
#include <vector>

#include "Framework/Package/Localization/Language.h"
#include "Framework/Package/Localization/LocalizationData.h"

namespace Halvex::Framework::Localization {

/// One pack file: {"Language": 0, "Data": [{"Type": ..., "Id": ..., "Value": ...}, ...]}.
struct LocalizationPack {
  /// As written in the file; the bundle that lists the pack decides its language.
  Localization::Language Language = Localization::Language::EN;
  std::vector<LocalizationData> Data;

  template <class V>
  void Reflect(V& v) {
    v("Language", Language);
    v("Data", Data);
  }
};

}  // namespace Halvex::Framework::Localization
