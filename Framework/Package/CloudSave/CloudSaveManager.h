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

  /// Asks for one automatic upload of the current snapshot. Uploads do not exist yet, so the
  /// request is only counted.
  void AutoSave() { ++_autoSaveRequestCount; }
  /// How many automatic saves were asked for in this process.
  int AutoSaveRequestCount() const { return _autoSaveRequestCount; }
  /// Stands in for Init in tests of the packages that ask IsInitialized, until Init exists.
  void SetInitializedForTesting(bool value) { _isInitialized = value; }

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
  int _autoSaveRequestCount = 0;
  std::vector<ICloudSaveDataProvider*> _providerList;
};

}  // namespace Halvex::Framework::CloudSave
