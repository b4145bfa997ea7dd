#pragma once
#include "Framework/Package/News/NewsData.h"

namespace Halvex::Framework::News {

class INewsHandler {
 public:
  virtual ~INewsHandler() = default;
  /// Once, when processing finished: the header whose active items now carry their pictures.
  virtual void OnNewsDataReceived(const NewsData& data) = 0;
};

}  // namespace Halvex::Framework::News
