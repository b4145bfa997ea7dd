#pragma once
// Sample of the account package: picks a vendor, logs in and out, and asks for the player's
// profile and picture, writing each outcome to the log.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/Account/Vendor.h"

namespace Halvex::Framework::Account::Example {

class AccountExample : public Engine::Behaviour {
 public:
  static constexpr const char* TAB = "Example/Account";
  static constexpr int PICTURE_SIDE = 320;

  AccountExample() = default;

 protected:
  void Start() override;

 private:
  void InitDebug();

  /// The vendor the controls act on.
  Vendor vendor = Vendor::Halvex;
};

}  // namespace Halvex::Framework::Account::Example
