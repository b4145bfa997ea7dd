#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Purchasing/Config/PurchasingConfigItem.h"

namespace Halvex::Framework::Purchasing::Config {

struct AndroidConfig {
  /// The store's public licence key; editor data that nothing reads at run time.
  std::string googlePublishingKey;
  /// None when the settings hold no list at all.
  std::optional<std::vector<PurchasingConfigItem>> items;

  template <class V>
  void Reflect(V& v) {
    v("googlePublishingKey", googlePublishingKey);
    v("items", items);
  }
};

struct IosConfig {
  std::optional<std::vector<PurchasingConfigItem>> items;

  template <class V>
  void Reflect(V& v) {
    v("items", items);
  }
};

/// The product lists per platform; only the android list is used.
struct PurchasingConfigData {
  AndroidConfig android;
  IosConfig ios;

  const std::optional<std::vector<PurchasingConfigItem>>& GetData() const { return android.items; }

  template <class V>
  void Reflect(V& v) {
    v("android", android);
    v("ios", ios);
  }
};

}  // namespace Halvex::Framework::Purchasing::Config
