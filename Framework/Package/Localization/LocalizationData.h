#pragma once
#include <string>

namespace Halvex::Framework::Localization {

/// One text of a pack, addressed by its string type and id.
struct LocalizationData {
  std::string Type;
  std::string Id;
  std::string Value;

  template <class V>
  void Reflect(V& v) {
    v("Type", Type);
    v("Id", Id);
    v("Value", Value);
  }
};

}  // namespace Halvex::Framework::Localization
