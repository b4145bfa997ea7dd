#pragma once
// Where the network's test ads appear on the desktop: a labelled strip for a visible banner and a
// full-screen panel with a close control for a showing interstitial or rewarded ad. It is built
// once, the first time an ad appears while the engine runs, and kept across scenes; afterwards
// each change of an ad only switches and moves what is already there.
#include "Engine/Core/Behaviour.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Sdk::AdNetwork {

class TestAdOverlay : public Engine::Behaviour {
 public:
  static constexpr int SORTING_ORDER = 30000;
  /// Seconds of real time a rewarded test ad must stay open before closing it earns the reward.
  static constexpr double REWARD_SECONDS = 5.0;

  /// Shows what the network's ads show now; builds the overlay the first time one is visible.
  static void Sync();
  /// The overlay, or null while none was needed.
  static TestAdOverlay* Current();

  bool IsBannerShown() const;
  bool IsFullScreenShown() const;

 protected:
  void OnDestroy() override;

 private:
  void Build();
  void Apply();
  void OnClose();

  Engine::GameObject* banner_ = nullptr;
  Engine::RectTransform* bannerRect_ = nullptr;
  Engine::Text* bannerText_ = nullptr;
  Engine::GameObject* fullScreen_ = nullptr;
  Engine::Text* fullScreenText_ = nullptr;
  double openedAt_ = 0.0;
};

}  // namespace Sdk::AdNetwork
