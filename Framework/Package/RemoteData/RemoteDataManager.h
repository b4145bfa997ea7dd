#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::RemoteData {

class RemoteDataManager : public Core::BaseManager<RemoteDataManager> {
 public:
  RemoteDataManager() = default;
};

}  // namespace Halvex::Framework::RemoteData
