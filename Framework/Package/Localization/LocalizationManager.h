#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Localization {

class LocalizationManager : public Core::BaseManager<LocalizationManager> {
 public:
  LocalizationManager() = default;
};

}  // namespace Halvex::Framework::Localization
