/*
 * Keeps the single name table for PackageType and serves it in two ways: as a whole through
 * EnumMembers, and one name at a time through ToString, which uses the enumeration's value as the
 * row number.
 */
#include "Framework/Package/Core/PackageType.h"

#include <array>

namespace Halvex::Framework::Core {

namespace {

using P = PackageType;
// A new package needs its row at the position equal to its value, and a larger array size; a
// misplaced row would make ToString return another package's name.
constexpr std::array<EnumMember<PackageType>, 43> kMembers = {{
    {"Account", P::Account},           {"Achievement", P::Achievement},   {"Advertisement", P::Advertisement},
    {"Analytic", P::Analytic},         {"Audio", P::Audio},               {"AutoBuild", P::AutoBuild},
    {"AutoTest", P::AutoTest},         {"Asset", P::Asset},               {"AssetBundle", P::AssetBundle},
    {"CloudSave", P::CloudSave},       {"Connectivity", P::Connectivity}, {"Database", P::Database},
    {"Device", P::Device},             {"Debug", P::Debug},               {"Error", P::Error},
    {"Hub", P::Hub},                   {"Inbox", P::Inbox},               {"Leaderboard", P::Leaderboard},
    {"LiveOp", P::LiveOp},             {"Localization", P::Localization}, {"News", P::News},
    {"Notification", P::Notification}, {"Parser", P::Parser},             {"Particle", P::Particle},
    {"Permission", P::Permission},     {"Prefab", P::Prefab},             {"Purchasing", P::Purchasing},
    {"Recording", P::Recording},       {"Referral", P::Referral},         {"RemoteData", P::RemoteData},
    {"Scheduler", P::Scheduler},       {"Security", P::Security},         {"Share", P::Share},
    {"Shop", P::Shop},                 {"Storage", P::Storage},           {"Support", P::Support},
    {"Time", P::Time},                 {"Tween", P::Tween},               {"UI", P::UI},
    {"Utility", P::Utility},           {"UserData", P::UserData},         {"Video", P::Video},
    {"Web", P::Web},
}};

}  // namespace

// The argument's value is ignored, since its type alone selects this overload. The returned span
// views static storage, so it stays valid for the whole run.
std::span<const EnumMember<PackageType>> EnumMembers(PackageType) { return kMembers; }

const char* ToString(PackageType type) {
  // A negative value wraps to a huge index and so fails the range check too: 42 gives "Web", while
  // 43 or -1 gives "Unknown".
  const auto index = static_cast<std::size_t>(type);
  // Members are listed in value order, so the value is the index; the name views are literals.
  return index < kMembers.size() ? kMembers[index].name.data() : "Unknown";
}

}  // namespace Halvex::Framework::Core
