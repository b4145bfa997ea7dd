#pragma once
#include <string>
#include <vector>

namespace Halvex::Framework::Asset::Config {

/// The asset type and context vocabularies that the authoring tools offer. Nothing loads it at
/// run time, so a running game never holds one.
struct AssetConfig {
  std::vector<std::string> AssetType;
  std::vector<std::string> AssetContext;

  /// The cached asset; null at run time.
  static const AssetConfig* Instance() { return _instance; }
  static std::vector<std::string> GetAssetTypes() { return _instance ? _instance->AssetType : std::vector<std::string>{}; }
  static std::vector<std::string> GetAssetContext() {
    return _instance ? _instance->AssetContext : std::vector<std::string>{};
  }

 private:
  inline static const AssetConfig* _instance = nullptr;
};

}  // namespace Halvex::Framework::Asset::Config
