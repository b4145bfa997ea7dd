#include "Game/Database/FacilityDB.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

// Formats a single-precision value the way the game's number patterns do: the value is first
// taken to 7 significant digits, then rounded half away from zero to `decimals` places of
// value × 10^`shift`. Rounding the decimal digits avoids binary artefacts such as 12.345 → 12.34.
std::string FormatFixed(float value, int shift, int decimals) {
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  std::array<char, 32> scientific{};
  std::snprintf(scientific.data(), scientific.size(), "%.6e", static_cast<double>(value));
  // "d.dddddde±XX": seven digits and a decimal exponent.
  const bool negative = scientific[0] == '-';
  const char* text = scientific.data() + (negative ? 1 : 0);
  std::int64_t mantissa = text[0] - '0';
  for (int i = 2; i < 8; ++i) mantissa = mantissa * 10 + (text[i] - '0');
  const int exponent = std::atoi(text + 9);

  // value × 10^(shift + decimals) = mantissa × 10^power
  const int power = exponent - 6 + shift + decimals;
  if (power > 11) {
    // Beyond the 64-bit range of the digit arithmetic the trailing digits are zeros anyway.
    std::array<char, 64> wide{};
    std::snprintf(wide.data(), wide.size(), "%.*f", decimals, static_cast<double>(value) * std::pow(10.0, shift));
    return wide.data();
  }
  std::int64_t scaled = mantissa;
  if (power >= 0) {
    for (int i = 0; i < power; ++i) scaled *= 10;
  } else if (power < -7) {
    scaled = 0;
  } else {
    std::int64_t divisor = 1;
    for (int i = 0; i < -power; ++i) divisor *= 10;
    scaled = mantissa / divisor + ((mantissa % divisor) * 2 >= divisor ? 1 : 0);
  }

  std::string digits = std::to_string(scaled);
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  }
  return (negative && scaled != 0 ? "-" : "") + digits;
}

}  // namespace

std::string FacilityDB::GetEffectValueString(bool isOneLevel, bool upgrade, int ownedLevel) const {
  const int level = upgrade ? ownedLevel + 1 : (isOneLevel ? 1 : ownedLevel);
  const float value = valueMultiplier * static_cast<float>(level);
  return isPercentage ? FormatFixed(value, 2, 2) + "%" : FormatFixed(value, 0, 0);
}

std::optional<std::string> FacilityDB::GetTypeDescription() const {
  switch (effectEnum()) {
    case FacilityEffectType::All: return std::nullopt;
    case FacilityEffectType::IncomeCoin: return "Bonus Pendapatan Per Penghuni Tinggal";
    case FacilityEffectType::OfflineBonus: return "Bonus Offline";
    case FacilityEffectType::PurchaseDiscount: return "Diskon Harga Beli";
    case FacilityEffectType::UpgradeDiscount: return "Diskon Harga Upgrade";
    case FacilityEffectType::IncomeBonus: return "Bonus Pendapatan";
    case FacilityEffectType::ProgressSpeed: return "Bonus Kecepatan Pendapatan";
    case FacilityEffectType::GoldTenantSlower: return "Perlambat Penghuni Gold";
    case FacilityEffectType::DoubleTapChance: return "Kesempatan Double Tap";
    case FacilityEffectType::DoubleCollectChance: return "Kesempatan Double Collect";
    case FacilityEffectType::SilverFacilityChance: return "Kesempatan Dapat Fasilitas Silver";
    case FacilityEffectType::ShardBonus: return "Tambahan Shard";
  }
  return std::nullopt;
}

}  // namespace Halvex::Vadozu::Pyrel::Database
