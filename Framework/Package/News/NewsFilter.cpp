/*
 * Parses an item's two dates and compares them with the time; a side without a usable date sets no
 * limit.
 */
#include "Framework/Package/News/NewsFilter.h"

#include <stdexcept>

#include "Framework/Package/Core/GeneralUtility.h"

namespace Halvex::Framework::News {

using Core::GeneralUtility;

std::optional<std::int64_t> NewsFilter::ParseDate(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const Core::DateTime date = GeneralUtility::ConvertStringToDateTime(text);
  // A default DateTime is taken as the sign of unreadable text.
  if (date == Core::DateTime{}) return std::nullopt;
  try {
    return GeneralUtility::ConvertToUnixTimeStamp(date);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

bool NewsFilter::IsNewsActiveAt(const NewsItemData& data, std::int64_t now) {
  const std::optional<std::int64_t> start = ParseDate(data.startDate);
  const std::optional<std::int64_t> end = ParseDate(data.endDate);
  // With start 1000 and end 2000, 1000 and 1999 pass but 2000 does not. An end at or before the
  // start never passes.
  return (!start || now >= *start) && (!end || now < *end);
}

bool NewsFilter::IsNewsActive(const NewsItemData& data) const {
  return IsNewsActiveAt(data, GeneralUtility::GetCurrentDeviceTime());
}

}  // namespace Halvex::Framework::News
