/*
 * Runs the game's analytics and turns game actions into events and user properties. Awake keeps
 * one instance across scene loads; its Start initialises the manager, registers the payload
 * provider and counts the session. The Track methods put "game." or "ftue." before event names,
 * and for rewards and purchases they first let AnalyticsCustomPayload count the action, so what is
 * sent holds the new count.
 */
#include "Game/Analytics/AnalyticsMain.h"

#include <cstdint>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/UserProperties.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Analytics/AnalyticsCustomPayload.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Analytics {

namespace {

using Framework::Analytic::AnalyticValue;
using Framework::Core::QVR;

AnalyticValue ToAnalyticValue(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::boolean:
      return AnalyticValue(value.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: {
      const auto number = value.get<std::int64_t>();
      // Whole numbers go out as int where they fit and as 64-bit otherwise: 5 is sent as an int,
      // 3000000000 as an std::int64_t.
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return AnalyticValue(static_cast<int>(number));
      }
      return AnalyticValue(number);
    }
    case nlohmann::json::value_t::number_float:
      return AnalyticValue(value.get<double>());
    case nlohmann::json::value_t::string:
      return AnalyticValue(value.get<std::string>());
    case nlohmann::json::value_t::null:
      return AnalyticValue();
    default:
      // Arrays and objects are sent as their JSON text, for example "[1,2]".
      return AnalyticValue(value.dump());
  }
}

}  // namespace

void AnalyticsMain::Awake() {
  const auto instances = Engine::FindObjectsOfType<AnalyticsMain>();
  // The search can return this component too, hence the comparison. An instance that finds another
  // gives way, so the one already running keeps its provider and session.
  for (const AnalyticsMain* other : instances) {
    if (other != this) {
      _isDuplicate = true;
      Engine::Object::Destroy(gameObject());
      return;
    }
  }
  Engine::Object::DontDestroyOnLoad(gameObject());
}

void AnalyticsMain::Start() {
  // A copy on its way out must not count a session of its own.
  if (_isDuplicate) return;
  auto& analytics = QVR::Analytic();
  analytics.Init();
  _payload = std::make_unique<AnalyticsBasicPayload>();
  // The manager gets a bare pointer while _payload stays the owner, so OnDestroy must take it out
  // before the provider is freed.
  analytics.AddEventPayloadProvider(_payload.get());
  // A reference, so the increment lands in the player's data; the property then reports the count
  // with this session in it.
  int& session = UserData::UserDataManager::data.analytics.count.session;
  session += 1;
  TrackProperty("gameplaySessionCount", session);
}

void AnalyticsMain::OnDestroy() {
  // Empty in a duplicate, whose Start returned early, so there is nothing to remove.
  if (_payload) QVR::Analytic().RemoveEventPayloadProvider(_payload.get());
}

void AnalyticsMain::TrackProperty(const std::string& name, nlohmann::json value) {
  Framework::Analytic::UserProperties properties;
  properties.Add(name, ToAnalyticValue(value));
  QVR::Analytic().TrackUserProperties(properties);
}

void AnalyticsMain::TrackEvent(const std::string& eventName) { QVR::Analytic().TrackEvent("game." + eventName); }

void AnalyticsMain::TrackCount(const std::string& eventName, nlohmann::json value) {
  Framework::Analytic::EventPayload payload;
  payload.Add("count", ToAnalyticValue(value));
  QVR::Analytic().TrackEvent("game." + eventName, payload);
}

void AnalyticsMain::TrackFunnel(const std::string& name) { QVR::Analytic().TrackEvent("ftue." + name); }

void AnalyticsMain::TrackReward(int id, PayloadPeriodicAction action) {
  // Has to run before the property below is sent, because this call raises rewardFreeAccepted.
  Framework::Analytic::EventPayload payload = AnalyticsCustomPayload::PopulateRewardPayload(id, action);
  const char* name = action == PayloadPeriodicAction::Appear    ? "appear"
                     : action == PayloadPeriodicAction::Clicked ? "clicked"
                                                                : "accepted";
  QVR::Analytic().TrackEvent(std::string("game.periodic.") + name, payload);
  if (action == PayloadPeriodicAction::Accepted) {
    TrackProperty("user.freeRewardAccepted", UserData::UserDataManager::data.analytics.count.rewardFreeAccepted);
  }
}

void AnalyticsMain::TrackAdsReward(PayloadRewardType type, bool accepted) {
  Framework::Analytic::EventPayload payload = AnalyticsCustomPayload::PopulateAdsRewardPayload(type, accepted);
  // A refused gem ad is sent as "game.periodic.gem.rejected".
  QVR::Analytic().TrackEvent("game.periodic." + GetPeriodicString(type) + (accepted ? ".accepted" : ".rejected"), payload);
  // A refusal is counted in the payload's own record only; the total and its user property stay as
  // they are.
  if (!accepted) return;
  // The total over all kinds, apart from the counters per kind: one accepted gem ad raises both.
  int& count = UserData::UserDataManager::data.analytics.count.rewardAdsAccepted;
  count += 1;
  TrackProperty("user.adsRewardAccepted", count);
}

void AnalyticsMain::TrackGameShop(int id) {
  Framework::Analytic::EventPayload payload = AnalyticsCustomPayload::PopulateShopPayload(id);
  QVR::Analytic().TrackEvent("game.shop.buy", payload);
}

std::string AnalyticsMain::GetPeriodicString(PayloadRewardType type) {
  switch (type) {
    case PayloadRewardType::GoldX:
      return "gold";
    case PayloadRewardType::GemX:
      return "gem";
    // One name for both boosts, in line with the single record they share in the payload.
    case PayloadRewardType::BoostX:
    case PayloadRewardType::BoostY:
      return "boost";
  }
  // A number outside the enumeration has no member name to shorten.
  return std::to_string(static_cast<int>(type));
}

}  // namespace Halvex::Vadozu::Pyrel::Analytics
