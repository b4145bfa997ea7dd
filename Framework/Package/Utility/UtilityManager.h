#pragma once
#include <string_view>

#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Utility/Config/UtilityConfig.h"

namespace Halvex::Framework::Utility {

class UtilityManager : public Core::BaseManager<UtilityManager> {
 public:
  /// The store's application-details page; the application id goes in the query key "id".
  static constexpr std::string_view STORE_DETAILS_ADDRESS = "https://play.google.com/store/apps/details";

  UtilityManager() = default;

  /// Opens this application's page in the platform store. Without an application id (no
  /// AppConfig, or an empty `android.packageName`) nothing is opened and an error line says why.
  void VisitAppStore();

 private:
  // Nothing sets it; kept as the package's settings slot.
  const Config::UtilityConfig* _config = nullptr;
};

}  // namespace Halvex::Framework::Utility
