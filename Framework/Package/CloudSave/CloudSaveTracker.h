#pragma once
// Turns cloud save's bind changes into analytics events: "qvr.cloud.bind.<account>" when a
// kind becomes bound and "qvr.cloud.unbind.<account>" when it is unbound.
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Package/CloudSave/CloudSaveBind.h"

namespace Halvex::Framework::CloudSave {

class CloudSaveManager;

class CloudSaveTracker {
 public:
  static constexpr const char* TRACK_EVENT = "qvr.cloud.";

  /// "device", "google", "facebook" or "halvex"; the empty text for any other value.
  static std::string AccountName(CloudSaveBind bind);

  /// Follows `manager`'s bind changes and starts analytics.
  void Init(CloudSaveManager& manager);

 private:
  void OnBindStateChanged(CloudSaveBind bind, bool isBound);

  Engine::Subscription subscription_;
};

}  // namespace Halvex::Framework::CloudSave
