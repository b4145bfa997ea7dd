#pragma once
#include <algorithm>
#include <vector>

#include "Framework/Package/CloudSave/ICloudSaveDataProvider.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::CloudSave {

class CloudSaveManager : public Core::BaseManager<CloudSaveManager> {
 public:
  CloudSaveManager() = default;

  bool IsInitialized() const { return _isInitialized; }

  /// Adds `provider` unless it is already registered; needs no Init.
  void RegisterProvider(ICloudSaveDataProvider* provider) {
    if (provider == nullptr) return;
    if (std::find(_providerList.begin(), _providerList.end(), provider) != _providerList.end()) return;
    _providerList.push_back(provider);
  }

  /// Removes `provider` when it is registered.
  void UnregisterProvider(ICloudSaveDataProvider* provider) { std::erase(_providerList, provider); }

  /// Registered providers in registration order.
  const std::vector<ICloudSaveDataProvider*>& ProviderList() const { return _providerList; }

 private:
  bool _isInitialized = false;
  std::vector<ICloudSaveDataProvider*> _providerList;
};

}  // namespace Halvex::Framework::CloudSave
