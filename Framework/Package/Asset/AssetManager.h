#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Asset {

class AssetManager : public Core::BaseManager<AssetManager> {
 public:
  AssetManager() = default;
};

}  // namespace Halvex::Framework::Asset
