/*
 * Declares the package tags and the two lookups over them, whose shared table lives in the source
 * file.
 */
#pragma once
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Core {

/// The framework packages; tags log lines by member name.
enum class PackageType {
  // Values run from 0 to 42 without a gap because ToString uses them as table positions. Inserting
  // or renumbering a member means moving its table row as well.
  Account = 0,
  Achievement = 1,
  Advertisement = 2,
  Analytic = 3,
  Audio = 4,
  AutoBuild = 5,
  AutoTest = 6,
  Asset = 7,
  AssetBundle = 8,
  CloudSave = 9,
  Connectivity = 10,
  Database = 11,
  Device = 12,
  Debug = 13,
  Error = 14,
  Hub = 15,
  Inbox = 16,
  Leaderboard = 17,
  LiveOp = 18,
  Localization = 19,
  News = 20,
  Notification = 21,
  Parser = 22,
  Particle = 23,
  Permission = 24,
  Prefab = 25,
  Purchasing = 26,
  Recording = 27,
  Referral = 28,
  RemoteData = 29,
  Scheduler = 30,
  Security = 31,
  Share = 32,
  Shop = 33,
  Storage = 34,
  Support = 35,
  Time = 36,
  Tween = 37,
  UI = 38,
  Utility = 39,
  UserData = 40,
  Video = 41,
  Web = 42,
};

// Found by argument type, so a caller passes any PackageType value to get the full list.
std::span<const EnumMember<PackageType>> EnumMembers(PackageType);

/// The member name, as log lines show it.
const char* ToString(PackageType type);

}  // namespace Halvex::Framework::Core
