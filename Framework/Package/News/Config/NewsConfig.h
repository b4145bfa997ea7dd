#pragma once
#include <string>
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::News::Config {

/// The news package's settings asset.
struct NewsConfig {
  static constexpr std::string_view CUSTOM = "News/NewsConfig";
  static constexpr std::string_view DEFAULT = "_News_/NewsConfig";

  /// Object templates of the popup for a tall screen and for any other.
  std::string newsPanelPortrait = "_News_/NewsPanelPortrait";
  std::string newsPanelLandscape = "_News_/NewsPanelLandscape";
  /// Show the popup by itself once the news is ready (unless hidden for today).
  bool isAutoShownOnStart = false;

  static const NewsConfig* Instance() { return Core::SettingsAsset<NewsConfig>::Instance(); }
  /// The template for the screen's current orientation.
  const std::string& GetPrefab() const;

  template <class V>
  void Reflect(V& v) {
    v("newsPanelPortrait", newsPanelPortrait);
    v("newsPanelLandscape", newsPanelLandscape);
    v("isAutoShownOnStart", isAutoShownOnStart);
  }
};

}  // namespace Halvex::Framework::News::Config
