/*
 * Maps vendor values to their names from one constant table, handed out whole by EnumMembers and
 * read by position in ToString.
 */
#include "Framework/Package/Core/ThirdpartyVendor.h"

#include <array>

namespace Halvex::Framework::Core {

namespace {

using V = ThirdpartyVendor;
// Row order must follow the enumeration's values, 0 to 29, because ToString does not compare the
// stored value with the one asked for. Adding a vendor means a new value, a row at that position
// and a larger array size.
constexpr std::array<EnumMember<ThirdpartyVendor>, 30> kMembers = {{
    {"AdaptiveIcon", V::AdaptiveIcon},
    {"Adjust", V::Adjust},
    {"Admob", V::Admob},
    {"AdmobMediation", V::AdmobMediation},
    {"HalvexAccount", V::HalvexAccount},
    {"AndroidBackup", V::AndroidBackup},
    {"Appsflyer", V::Appsflyer},
    {"Drelk", V::Drelk},
    {"Sorvane", V::Sorvane},
    {"Facebook", V::Facebook},
    {"Firebase", V::Firebase},
    {"GameAnalytics", V::GameAnalytics},
    {"Zorbel", V::Zorbel},
    {"GooglePlayGames", V::GooglePlayGames},
    {"IronSource", V::IronSource},
    {"IronSourceMediation", V::IronSourceMediation},
    {"Megacool", V::Megacool},
    {"MultiDexSupport", V::MultiDexSupport},
    {"NotificationPellwin", V::NotificationPellwin},
    {"NativeShare", V::NativeShare},
    {"NGUISupport", V::NGUISupport},
    {"PlayServiceResolver", V::PlayServiceResolver},
    {"RuntimePermission", V::RuntimePermission},
    {"EngineText", V::EngineText},
    {"Quellin", V::Quellin},
    {"Ivrane", V::Ivrane},
    {"TouchConsole", V::TouchConsole},
    {"EnginePurchasing", V::EnginePurchasing},
    {"EnginePurchasingSecurity", V::EnginePurchasingSecurity},
    {"EngineServices", V::EngineServices},
}};

}  // namespace

// Only the parameter's type counts, to select the overload; the span refers to static data and
// does not expire.
std::span<const EnumMember<ThirdpartyVendor>> EnumMembers(ThirdpartyVendor) { return kMembers; }

const char* ToString(ThirdpartyVendor vendor) {
  // Out-of-range values, negative ones included after the unsigned cast, fall through to
  // "Unknown": 29 gives "EngineServices", 30 does not.
  const auto index = static_cast<std::size_t>(vendor);
  // Listed in value order; the name views are literals.
  return index < kMembers.size() ? kMembers[index].name.data() : "Unknown";
}

}  // namespace Halvex::Framework::Core
