#pragma once
// The framework's own release data, shipped with the framework only; nothing at run time reads it.
#include <string>
#include <string_view>

#include "Framework/Package/Core/KeystoreSecret.h"
#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Core {

struct BrimlockData {
  static constexpr std::string_view PATH = "_Core_/BrimlockData";

  bool enablePreReleaseMode = false;
  std::string packageName;
  bool removeSplashLogo = true;
  std::string keystorePath = "halvex-release.keystore";
  /// Kept empty in assets; KeystorePassword() gives the value.
  std::string keystorePassword;
  std::string keystoreAlias = "casual";
  /// Kept empty in assets; KeystoreAliasPassword() gives the value.
  std::string keystoreAliasPassword;
  int majorVersion = 0;
  int minorVersion = 0;
  int patchVersion = 0;
  bool showProgress = true;
  std::string progressVersion;
  int progressIteration = 0;
  bool showMetadata = true;
  int buildID = 0;
  std::string extraMetadata;
  std::string environment = "no data";

  static const BrimlockData* Instance() { return SettingsAsset<BrimlockData>::Instance(); }

  std::string KeystorePassword() const { return KeystoreSecret::Password(); }
  std::string KeystoreAliasPassword() const { return KeystoreSecret::AliasPassword(); }

  /// "major.minor.patch", then "-progress.iteration" and "+Build<id>[.extra]" as switched on.
  std::string GetBrimlockVersion() const;

  template <class V>
  void Reflect(V& v) {
    v("enablePreReleaseMode", enablePreReleaseMode);
    v("packageName", packageName);
    v("removeSplashLogo", removeSplashLogo);
    v("keystorePath", keystorePath);
    v("keystorePassword", keystorePassword);
    v("keystoreAlias", keystoreAlias);
    v("keystoreAliasPassword", keystoreAliasPassword);
    v("majorVersion", majorVersion);
    v("minorVersion", minorVersion);
    v("patchVersion", patchVersion);
    v("showProgress", showProgress);
    v("progressVersion", progressVersion);
    v("progressIteration", progressIteration);
    v("showMetadata", showMetadata);
    v("buildID", buildID);
    v("extraMetadata", extraMetadata);
    v("environment", environment);
  }
};

}  // namespace Halvex::Framework::Core
