/*
 * Tags a vendor record with its kind; the VendorParam factories pair the first eleven with Drelk
 * and the last two with Appsflyer.
 */
#pragma once

namespace Halvex::Framework::Analytic::Item {

/// The kind of a vendor-specific record.
enum class VendorEvent {
  ScreenViewed = 0,
  SetGameVersion = 1,
  SetPlayerLevel = 2,
  SetPlayerXp = 3,
  SetServerSessionId = 4,
  SetCustomHeaderParam = 5,
  RecordError = 6,
  StartCheckPoint = 7,
  EndCheckPoint = 8,
  SetDrelkCid = 9,
  SetOptOut = 10,
  AFPurchase = 11,
  ValidateAndSendInAppPurchase = 12,
};

}  // namespace Halvex::Framework::Analytic::Item
