#include "Framework/Package/Analytic/AnalyticManager.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Analytic/AnalyticDebug.h"
#include "Framework/Package/Analytic/AnalyticProgress.h"
#include "Framework/Package/Analytic/AnalyticUpdater.h"
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/AnalyticVendor.h"
#include "Framework/Package/Core/GeneralLogger.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Analytic {

using Implementor::Vendor;

AnalyticManager::AnalyticManager() = default;
AnalyticManager::~AnalyticManager() = default;

const Config::AnalyticConfig& AnalyticManager::LoadConfig() {
  if (const Config::AnalyticConfig* config = Config::AnalyticConfig::Instance()) return *config;
  // Every build ships the framework's copy, so this is a broken install: say so, go on with defaults.
  Engine::Log::Error(std::string("Analytic settings not found at \"") + std::string(Config::AnalyticConfig::CUSTOM) +
                     "\" or \"" + std::string(Config::AnalyticConfig::DEFAULT) + "\"; defaults are used");
  fallbackConfig_.emplace();
  return *fallbackConfig_;
}

void AnalyticManager::Init() {
  if (_isInitialized) {
    Log(Core::PackageType::Analytic, "Analytic has been initialized");
    return;
  }
  _isInitialized = true;
  _config = &LoadConfig();

  for (const auto& member : Implementor::kVendorMembers) {
    const Vendor vendor = member.value;
    const Config::BaseAnalyticConfig* block = Implementor::AnalyticVendor::GetVendorConfig(vendor, *_config);
    if (block == nullptr) continue;
    const Config::AnalyticGeneralConfig& environment = block->GetConfig();
    if (!environment.enableInitialize) continue;
    std::unique_ptr<Implementor::AnalyticImplementor> implementor =
        Implementor::AnalyticVendor::GetVendorImplementor(vendor);
    if (implementor == nullptr) {
      Core::GeneralLogger::LogIntegratorNotFound(vendor == Vendor::Facebook ? Core::ThirdpartyVendor::Facebook
                                                                            : Core::ThirdpartyVendor::Firebase);
      continue;
    }
    Log(Core::PackageType::Analytic, "Initialize Analytic Vendor " + std::string(member.name));
    implementor->Init(*_config);
    if (environment.enableSendEvent) {
      vendorMap.emplace_back(vendor, std::move(implementor));
      Log(Core::PackageType::Analytic, "Add Analytic Vendor " + std::string(member.name));
    } else {
      initializedOnly_.push_back(std::move(implementor));
    }
  }

  _progress = std::make_unique<AnalyticProgress>(*_config);
  _progress->Init();
  AnalyticDebug().Init(_progress.get());
  _payload.AddPayloadProvider(_progress.get());
  _updater = &AnalyticUpdater::Instance();
}

void AnalyticManager::TrackEvent(const std::string& eventName, EventPayload* eventPayload) {
  EventPayload created;
  EventPayload& payload = eventPayload != nullptr ? *eventPayload : created;
  _payload.PopulatePayload(payload);
  for (auto& [vendor, implementor] : vendorMap) implementor->TrackEvent(eventName, payload);
  Log(Core::PackageType::Analytic, "Track Event : " + eventName);
}

void AnalyticManager::TrackUserProperties(const UserProperties& userProperty) {
  for (auto& [vendor, implementor] : vendorMap) implementor->TrackUserProperties(userProperty);
  for (const auto& [key, value] : userProperty.GetData()) {
    Log(Core::PackageType::Analytic, "Track User Property " + key + " : " + value.ToText());
  }
}

bool AnalyticManager::IsDefaultEvent() const {
  const Config::AnalyticConfig* config = _config != nullptr ? _config : Config::AnalyticConfig::Instance();
  return config == nullptr || config->activeEventFormat == AnalyticEventFormat::Default;
}

}  // namespace Halvex::Framework::Analytic
