/*
 * Maps a vendor to two separate things: its settings block and its adapter. Neither lookup depends
 * on the other, and building an adapter does not start its SDK, which is left to the adapter's
 * Init. A new vendor needs a case in both switches.
 */
#include "Framework/Package/Analytic/Implementor/AnalyticVendor.h"

#include "Framework/Package/Analytic/Implementor/AdjustAnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/AppsflyerAnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/DrelkAnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/EngineAnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/FacebookAnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/FirebaseAnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/GameAnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

// The result points into the caller's configuration, so it must not be used after that object is
// gone.
const Config::BaseAnalyticConfig* AnalyticVendor::GetVendorConfig(Vendor vendor, const Config::AnalyticConfig& config) {
  switch (vendor) {
    case Vendor::Adjust: return &config.adjustAnalytic;
    case Vendor::Appsflyer: return &config.appsflyerAnalytic;
    case Vendor::Drelk: return &config.drelkAnalytic;
    case Vendor::Facebook: return &config.facebookAnalytic;
    case Vendor::Firebase: return &config.firebaseAnalytic;
    case Vendor::GameAnalytic: return &config.gameAnalytic;
    case Vendor::Engine: return &config.engineAnalytic;
  }
  // Reached only by a value cast from outside the enumeration. Without a default label, compilers
  // can warn when a new vendor has no case.
  return nullptr;
}

// Every call builds a separate adapter owned by the caller; nothing is cached here.
std::unique_ptr<AnalyticImplementor> AnalyticVendor::GetVendorImplementor(Vendor vendor) {
  switch (vendor) {
    case Vendor::Adjust: return std::make_unique<AdjustAnalyticImplementor>();
    case Vendor::Appsflyer: return std::make_unique<AppsflyerAnalyticImplementor>();
    case Vendor::Drelk: return std::make_unique<DrelkAnalyticImplementor>();
    case Vendor::GameAnalytic: return std::make_unique<GameAnalyticImplementor>();
    case Vendor::Engine: return std::make_unique<EngineAnalyticImplementor>();
    case Vendor::Facebook: return std::make_unique<FacebookAnalyticImplementor>();
    case Vendor::Firebase: return std::make_unique<FirebaseAnalyticImplementor>();
  }
  return nullptr;
}

}  // namespace Halvex::Framework::Analytic::Implementor
