#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::UserData {

class UserDataManager : public Core::BaseManager<UserDataManager> {
 public:
  UserDataManager() = default;
};

}  // namespace Halvex::Framework::UserData
