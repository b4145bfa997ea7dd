/*
 * Ties one language to its popup and mail texts; ErrorConfig searches a list of these and takes
 * the first match.
 */
#pragma once
#include "Framework/Package/Error/ErrorLanguage.h"
#include "Framework/Package/Error/ErrorString.h"

namespace Halvex::Framework::Error::Config {

/// The texts of one language.
struct ErrorStringConfig {
  ErrorLanguage Language = ErrorLanguage::EN;
  ErrorString String;

  template <class V>
  void Reflect(V& v) {
    v("Language", Language);
    v("String", String);
  }
};

}  // namespace Halvex::Framework::Error::Config
