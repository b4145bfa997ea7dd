#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Account {

class AccountManager : public Core::BaseManager<AccountManager> {
 public:
  AccountManager() = default;
};

}  // namespace Halvex::Framework::Account
