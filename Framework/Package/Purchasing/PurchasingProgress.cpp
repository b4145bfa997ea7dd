/*
 * Counts purchases and mirrors the total to analytics as a user property, at start and after each
 * addition.
 */
#include "Framework/Package/Purchasing/PurchasingProgress.h"

#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/UserProperties.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Purchasing {

void PurchasingProgress::Init() {
  // Must come first: it loads the saved count, and pushing before it would report 0.
  Core::BaseProgress::Init();
  UpdateUserProperties();
}

void PurchasingProgress::AddCount() {
  ++_purchaseCount;
  Save();
  UpdateUserProperties();
}

void PurchasingProgress::UpdateUserProperties() {
  Analytic::UserProperties properties;
  properties.Add(std::string(HEADER) + "iapPurchased", _purchaseCount);
  // Leaves before analytics is touched, so with the switch off this method does not start that
  // package.
  if (_config == nullptr || !_config->enableDefaultAnalyticEvent) return;
  Core::QVR::Analytic().Init();
  Core::QVR::Analytic().TrackUserProperties(properties);
}

}  // namespace Halvex::Framework::Purchasing
