#pragma once
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Core {

/// The outside SDKs and plug-ins the framework knows; error lines name them by member name.
enum class ThirdpartyVendor {
  AdaptiveIcon = 0,
  Adjust = 1,
  Admob = 2,
  AdmobMediation = 3,
  HalvexAccount = 4,
  AndroidBackup = 5,
  Appsflyer = 6,
  Drelk = 7,
  Sorvane = 8,
  Facebook = 9,
  Firebase = 10,
  GameAnalytics = 11,
  Zorbel = 12,
  GooglePlayGames = 13,
  IronSource = 14,
  IronSourceMediation = 15,
  Megacool = 16,
  MultiDexSupport = 17,
  NotificationPellwin = 18,
  NativeShare = 19,
  NGUISupport = 20,
  PlayServiceResolver = 21,
  RuntimePermission = 22,
  EngineText = 23,
  Quellin = 24,
  Ivrane = 25,
  TouchConsole = 26,
  EnginePurchasing = 27,
  EnginePurchasingSecurity = 28,
  EngineServices = 29,
};

std::span<const EnumMember<ThirdpartyVendor>> EnumMembers(ThirdpartyVendor);

/// The member name, as error lines show it.
const char* ToString(ThirdpartyVendor vendor);

}  // namespace Halvex::Framework::Core
