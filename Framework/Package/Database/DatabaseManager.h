#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Database {

class DatabaseManager : public Core::BaseManager<DatabaseManager> {
 public:
  DatabaseManager() = default;
};

}  // namespace Halvex::Framework::Database
