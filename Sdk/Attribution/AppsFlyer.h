#pragma once
// The attribution SDK. On the desktop nothing leaves the process: the start-up and every event
// are recorded for tests to read. Main thread only.
#include <string>
#include <utility>
#include <vector>

namespace Sdk::Attribution {

/// Event values in the order they were given.
using EventValues = std::vector<std::pair<std::string, std::string>>;

struct EventRecord {
  std::string name;
  EventValues values;
  /// Whether the SDK had been started when the event was sent (it keeps earlier ones until then).
  bool afterStart = false;
};

struct PurchaseValidationRecord {
  /// Public key, signature, purchase data, price and currency, in that order.
  std::vector<std::string> texts;
  std::vector<std::pair<std::string, std::string>> additionalParameters;
  /// The scene component that would receive the SDK's answer; none when not given.
  const void* receiver = nullptr;
};

class AppsFlyer {
 public:
  AppsFlyer() = delete;

  static void InitSDK(const std::string& devKey, const std::string& appId);
  static void StartSDK();
  static void SendEvent(const std::string& name, const EventValues& values);
  /// The Android purchase validation; recorded, never answered on the desktop.
  static void ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                           const std::string& purchaseData, const std::string& price,
                                           const std::string& currency, const EventValues& additionalParameters,
                                           const void* receiver);

  static int InitCount();
  static int StartCount();
  static const std::string& DevKey();
  static const std::string& AppId();
  static bool IsStarted();
  static const std::vector<EventRecord>& Events();
  static const std::vector<PurchaseValidationRecord>& Validations();
  static void Reset();
};

}  // namespace Sdk::Attribution
