#pragma once
#include <string>

#include "Framework/Package/Localization/Language.h"

namespace Halvex::Framework::Localization {

/// One pack of a provider: the language it serves and the text resource that holds it.
struct LocalizationBundle {
  Language language = Language::EN;
  /// Resource path of the pack, without extension ("Localization/Packs/EN").
  std::string source;

  template <class V>
  void Reflect(V& v) {
    v("language", language);
    v("source", source);
  }
};

}  // namespace Halvex::Framework::Localization
