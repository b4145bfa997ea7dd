#pragma once
// A record that only one vendor's adapter understands, made by the static factories; every
// slot a factory does not name keeps its default.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Analytic/AnalyticValue.h"
#include "Framework/Package/Analytic/Implementor/Vendor.h"
#include "Framework/Package/Analytic/Item/VendorEvent.h"

namespace Halvex::Framework::Analytic::Item {

class VendorParam {
 public:
  using StrDict = std::vector<std::pair<std::string, std::string>>;

  std::string StrValue;
  int IntValue = 0;
  float FloatValue = 0.0f;
  std::int64_t LongValue = 0;
  bool BoolValue = false;
  AnalyticValue ObjectValue;
  std::vector<std::string> StrValues;
  Implementor::Vendor VendorValue = Implementor::Vendor::Adjust;
  VendorEvent DefaultEventValue = VendorEvent::ScreenViewed;
  Engine::Ref<Engine::Component> ComponentValue;
  StrDict StrDictValue;

  /// The attribution purchase: `parameter` with "af_revenue" and "af_currency" set to the price
  /// and currency (a value already there under either key is replaced, never an error).
  static VendorParam SendAFPurchase(const std::string& price, const std::string& currency, StrDict parameter = {});
  static VendorParam SendValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                                      const std::string& purchaseData, const std::string& price,
                                                      const std::string& currency, StrDict additionalParams,
                                                      Engine::Ref<Engine::Component> component);
  static VendorParam SendScreenViewed(const std::string& screenName);
  static VendorParam SendSetGameVersion(const std::string& gameVersion);
  static VendorParam SendSetPlayerLevel(int level);
  static VendorParam SendSetPlayerXp(std::int64_t xp);
  static VendorParam SendSetSetServerSessionId(const std::string& serverSessionId);
  static VendorParam SendSetCustomHeader(const std::string& attributeName, AnalyticValue attributeValue);
  static VendorParam SendRecordError(const std::string& errorCode, const std::string& desc);
  static VendorParam SendStartCheckPoint(const std::string& checkPoint);
  static VendorParam SendEndCheckPoint(const std::string& checkPoint);
  static VendorParam SendSetDrelkCampaignId(const std::string& campaignId);
  static VendorParam SendSetOptOut(bool status);

 private:
  static VendorParam Drelk(VendorEvent kind);
};

}  // namespace Halvex::Framework::Analytic::Item
