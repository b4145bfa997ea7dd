#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Framework/Package/News/NewsItemData.h"

namespace Halvex::Framework::News {

/// Whether a news item's date window holds now, by the device clock: the start is inclusive,
/// the end exclusive, and a date that is empty or in none of the four forms leaves its side open.
class NewsFilter {
 public:
  bool IsNewsActive(const NewsItemData& data) const;
  /// The same at `now` (epoch milliseconds).
  static bool IsNewsActiveAt(const NewsItemData& data, std::int64_t now);
  /// The date as epoch milliseconds (read as device local time); none when unset or unreadable.
  static std::optional<std::int64_t> ParseDate(const std::string& text);
};

}  // namespace Halvex::Framework::News
