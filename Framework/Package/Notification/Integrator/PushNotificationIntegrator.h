#pragma once
#include <map>
#include <string>

#include "Framework/Package/Notification/INotificationHandler.h"

namespace Halvex::Framework::Notification::Integrator {

/// Base of the push back ends: hands each arriving data map to its handler.
class PushNotificationIntegrator {
 public:
  virtual ~PushNotificationIntegrator() = default;

  /// Keeps `handler` (not owned) and starts the back end.
  void Init(INotificationHandler* handler) {
    _handler = handler;
    InitSDK();
  }
  void ProcessNotificationData(const std::map<std::string, std::string>& data) {
    if (_handler != nullptr) _handler->ProcessPushNotificationData(data);
  }

 protected:
  virtual void InitSDK() = 0;

 private:
  INotificationHandler* _handler = nullptr;
};

}  // namespace Halvex::Framework::Notification::Integrator
