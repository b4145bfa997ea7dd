/*
 * Starts the ad SDK, with the test devices configured before initialisation, and hands the debug
 * tab to AdmobDebug.
 */
#include "Framework/Integrator/Admob/AdmobIntegrator.h"

#include <optional>
#include <string>
#include <vector>

#include "Framework/Integrator/Admob/AdmobConfig.h"
#include "Framework/Integrator/Admob/AdmobDebug.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Sdk/AdNetwork/MobileAds.h"

namespace Halvex::Framework::Integrator::Admob {

void AdmobIntegrator::InitTesterDevice() {
  // Decided at compile time: other build modes return before the settings are even loaded.
  if constexpr (Core::AppConfig::BUILD_MODE != Core::BuildMode::Development) return;
  const std::optional<AdmobConfig> config = AdmobConfig::GetInstance();
  // Missing settings register an empty list and do not stop the SDK from starting.
  Sdk::AdNetwork::MobileAds::SetRequestConfiguration({config ? config->testDeviceIds : std::vector<std::string>{}});
}

void AdmobIntegrator::InitSDK() {
  // Kept ahead of Initialize so the configuration is in place before loads are requested.
  InitTesterDevice();
  // Loads are requested without waiting: a network that failed to start shows as failed loads.
  Sdk::AdNetwork::MobileAds::Initialize([] {});
}

void AdmobIntegrator::InitDebug() { AdmobDebug::Init(); }

}  // namespace Halvex::Framework::Integrator::Admob
