#pragma once
#include "Framework/Package/Analytic/EventPayload.h"

namespace Halvex::Framework::Analytic {

/// Adds common parameters to every tracked event.
class IPayloadProvider {
 public:
  virtual ~IPayloadProvider() = default;
  /// Adds through EventPayload::Add, so keys already present keep their values.
  virtual void PopulatePayload(EventPayload& payload) = 0;
};

}  // namespace Halvex::Framework::Analytic
