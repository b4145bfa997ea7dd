/*
 * Builds the records by stamping a vendor and an event kind on a fresh VendorParam and then
 * filling the slots that the kind uses. The slots do not show whether they were set, so a reader
 * has to go by the vendor and the kind first. Both Appsflyer factories stamp the pair themselves,
 * while the others start from Drelk.
 */
#include "Framework/Package/Analytic/Item/VendorParam.h"

#include <utility>

namespace Halvex::Framework::Analytic::Item {

using Implementor::Vendor;

namespace {
// Replaces the first entry with this key where it stands, or appends a new one, so Put itself
// never adds a second entry for a key.
void Put(VendorParam::StrDict& dict, const std::string& key, const std::string& value) {
  for (auto& [name, current] : dict) {
    if (name == key) {
      current = value;
      return;
    }
  }
  dict.emplace_back(key, value);
}
}  // namespace

// Common start of the Drelk records. The vendor has to be set here because a fresh record says
// Adjust.
VendorParam VendorParam::Drelk(VendorEvent kind) {
  VendorParam param;
  param.VendorValue = Vendor::Drelk;
  param.DefaultEventValue = kind;
  return param;
}

VendorParam VendorParam::SendAFPurchase(const std::string& price, const std::string& currency, StrDict parameter) {
  VendorParam param;
  param.VendorValue = Vendor::Appsflyer;
  param.DefaultEventValue = VendorEvent::AFPurchase;
  // A caller that already named the revenue must not lose the purchase event over it: the
  // price and currency given here are what the purchase is worth.
  Put(parameter, "af_revenue", price);
  // With price "4.99" and currency "EUR", a parameter list of af_revenue "1.00" and item "gem"
  // becomes af_revenue "4.99", item "gem", af_currency "EUR".
  Put(parameter, "af_currency", currency);
  param.StrDictValue = std::move(parameter);
  return param;
}

VendorParam VendorParam::SendValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                                          const std::string& purchaseData, const std::string& price,
                                                          const std::string& currency, StrDict additionalParams,
                                                          Engine::Ref<Engine::Component> component) {
  VendorParam param;
  param.VendorValue = Vendor::Appsflyer;
  param.DefaultEventValue = VendorEvent::ValidateAndSendInAppPurchase;
  // The texts are told apart by position alone: price is at index 3 and currency at index 4.
  // Reordering them changes what a reader gets.
  param.StrValues = {publicKey, signature, purchaseData, price, currency};
  // Taken as given: unlike in SendAFPurchase, price and currency are not merged into these pairs.
  param.StrDictValue = std::move(additionalParams);
  param.ComponentValue = std::move(component);
  return param;
}

VendorParam VendorParam::SendScreenViewed(const std::string& screenName) {
  VendorParam param = Drelk(VendorEvent::ScreenViewed);
  param.StrValue = screenName;
  return param;
}

VendorParam VendorParam::SendSetGameVersion(const std::string& gameVersion) {
  VendorParam param = Drelk(VendorEvent::SetGameVersion);
  param.StrValue = gameVersion;
  return param;
}

VendorParam VendorParam::SendSetPlayerLevel(int level) {
  VendorParam param = Drelk(VendorEvent::SetPlayerLevel);
  param.IntValue = level;
  return param;
}

VendorParam VendorParam::SendSetPlayerXp(std::int64_t xp) {
  VendorParam param = Drelk(VendorEvent::SetPlayerXp);
  // Experience is 64 bits wide and goes in LongValue, whereas the player level uses IntValue.
  param.LongValue = xp;
  return param;
}

VendorParam VendorParam::SendSetSetServerSessionId(const std::string& serverSessionId) {
  VendorParam param = Drelk(VendorEvent::SetServerSessionId);
  param.StrValue = serverSessionId;
  return param;
}

VendorParam VendorParam::SendSetCustomHeader(const std::string& attributeName, AnalyticValue attributeValue) {
  VendorParam param = Drelk(VendorEvent::SetCustomHeaderParam);
  param.StrValue = attributeName;
  // The header's name travels in StrValue and its value here, so a reader needs both slots.
  param.ObjectValue = std::move(attributeValue);
  return param;
}

VendorParam VendorParam::SendRecordError(const std::string& errorCode, const std::string& desc) {
  VendorParam param = Drelk(VendorEvent::RecordError);
  // Index 0 is the code and index 1 the description.
  param.StrValues = {errorCode, desc};
  return param;
}

VendorParam VendorParam::SendStartCheckPoint(const std::string& checkPoint) {
  VendorParam param = Drelk(VendorEvent::StartCheckPoint);
  param.StrValue = checkPoint;
  return param;
}

VendorParam VendorParam::SendEndCheckPoint(const std::string& checkPoint) {
  VendorParam param = Drelk(VendorEvent::EndCheckPoint);
  // Start and end records hold the name in the same slot; only the kind tells them apart.
  param.StrValue = checkPoint;
  return param;
}

VendorParam VendorParam::SendSetDrelkCampaignId(const std::string& campaignId) {
  VendorParam param = Drelk(VendorEvent::SetDrelkCid);
  param.StrValue = campaignId;
  return param;
}

VendorParam VendorParam::SendSetOptOut(bool status) {
  VendorParam param = Drelk(VendorEvent::SetOptOut);
  // A false status equals the slot's default, so the SetOptOut kind is what marks it as a real
  // value.
  param.BoolValue = status;
  return param;
}

}  // namespace Halvex::Framework::Analytic::Item
