#pragma once
// The simulated ad adapter: ads load 2 seconds of real time after they are requested and end 3
// seconds after they are shown, as the settings' simulation mode says. It sends no per-step
// analytics; counts and ".count" events still happen.
#include <array>
#include <functional>

#include "Framework/Package/Advertisement/Implementor/AdvertisementImplementor.h"

namespace Halvex::Framework::Advertisement::Implementor {

class FakeAdImplementor final : public AdvertisementImplementor {
 public:
  static constexpr float LOAD_SECONDS = 2.0f;
  static constexpr float SHOW_SECONDS = 3.0f;

  void SetAdAvailability(AdType type, bool isAvailable) override;
  void TrackAdProcess(AdType type, AdProcess process, const std::string& message) override;
  void InitSDK() override {}
  void InitAd(AdType) override {}
  void ShowAd(AdType type) override;
  void HideAd(AdType) override {}
  void RequestAd(AdType type) override;
  bool IsAdAvailable(AdType type) const override;

  /// Runs `Callback` after `time` seconds of real time.
  static void DelayCall(float time, std::function<void()> Callback);

 private:
  void ReportShow(AdType type);

  std::array<bool, 3> adAvailability{};
};

}  // namespace Halvex::Framework::Advertisement::Implementor
