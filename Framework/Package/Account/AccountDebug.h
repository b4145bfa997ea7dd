#pragma once
#include <memory>

#include "Framework/Package/Account/Vendor.h"

namespace Halvex::Framework::Account {

/// The accounts' tab of the debug panel: the login state of a chosen vendor, and logging in and out.
class AccountDebug {
 public:
  static constexpr const char* STATE_TAB = "QVR/Package/Account/State";

  void Init();

 private:
  std::shared_ptr<Vendor> vendor_ = std::make_shared<Vendor>(Vendor::Halvex);
};

}  // namespace Halvex::Framework::Account
