#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Share {

class ShareManager : public Core::BaseManager<ShareManager> {
 public:
  ShareManager() = default;
};

}  // namespace Halvex::Framework::Share
