#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::News {

class NewsManager : public Core::BaseManager<NewsManager> {
 public:
  NewsManager() = default;
};

}  // namespace Halvex::Framework::News
