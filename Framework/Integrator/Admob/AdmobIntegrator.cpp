#include "Framework/Integrator/Admob/AdmobIntegrator.h"

#include <string>

#include "Framework/Integrator/Admob/AdmobDebug.h"
#include "Sdk/AdNetwork/MobileAds.h"

namespace Halvex::Framework::Integrator::Admob {

void AdmobIntegrator::InitSDK() {
  Sdk::AdNetwork::MobileAds::SetRequestConfiguration({{std::string(TEST_DEVICE_ID)}});
  // Loads are requested without waiting: a network that failed to start shows as failed loads.
  Sdk::AdNetwork::MobileAds::Initialize([] {});
}

void AdmobIntegrator::InitDebug() { AdmobDebug::Init(); }

}  // namespace Halvex::Framework::Integrator::Admob
