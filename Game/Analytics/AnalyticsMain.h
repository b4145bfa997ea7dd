#pragma once
// The game's analytics: its event names ("game.", "ftue." and "user." prefixes) over the
// framework analytics service, which fans them out to the vendors.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Analytics/AnalyticsBasicPayload.h"
#include "Game/Analytics/PayloadPeriodicAction.h"
#include "Game/Analytics/PayloadRewardType.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Analytics {

class AnalyticsMain : public Template::Singleton<AnalyticsMain> {
 public:
  /// One user property.
  void TrackProperty(const std::string& name, nlohmann::json value);
  /// "game." + eventName without payload.
  void TrackEvent(const std::string& eventName);
  /// "game." + eventName with {"count": value}.
  void TrackCount(const std::string& eventName, nlohmann::json value);
  /// "ftue." + name without payload.
  void TrackFunnel(const std::string& name);
  /// "game.periodic." + the action in lower case, with the reward payload; an accepted free
  /// reward also sets "user.freeRewardAccepted".
  void TrackReward(int id, PayloadPeriodicAction action);
  /// "game.periodic." + the kind + ".accepted" or ".rejected"; an accepted one is counted and
  /// sets "user.adsRewardAccepted".
  void TrackAdsReward(PayloadRewardType type, bool accepted);
  /// "game.shop.buy" with the item's buy count.
  void TrackGameShop(int id);
  /// The type's name without its last letter, in lower case: "gold", "gem", "boost".
  static std::string GetPeriodicString(PayloadRewardType type);

 protected:
  /// A second instance removes itself; the first is kept across scene loads.
  void Awake() override;
  /// Starts the analytics service, registers the economy payload and counts the session.
  void Start() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<AnalyticsBasicPayload> _payload;
  bool _isDuplicate = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Analytics
