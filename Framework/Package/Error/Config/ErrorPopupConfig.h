#pragma once
#include <string>

#include "Framework/Package/Error/ErrorOrientation.h"

namespace Halvex::Framework::Error::Config {

/// The popup's object template for one screen orientation.
struct ErrorPopupConfig {
  ErrorOrientation Orientation = ErrorOrientation::Landscape;
  /// Resource path of an object template whose root carries an ErrorPopup.
  std::string Prefab;

  template <class V>
  void Reflect(V& v) {
    v("Orientation", Orientation);
    v("Prefab", Prefab);
  }
};

}  // namespace Halvex::Framework::Error::Config
