#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Framework/Package/News/NewsItemData.h"

namespace Halvex::Framework::News {

/// The news header: the items in page order.
class NewsData {
 public:
  std::vector<NewsItemData> items;

  NewsData() = default;
  explicit NewsData(std::vector<NewsItemData> list) : items(std::move(list)) {}

  /// Compact JSON: {"items":[{"id":…,"imagePath":…,"description":…,"url":…,"startDate":…,"endDate":…}]}.
  std::string Serialize() const;
  /// Fills the record from such text: a missing member leaves the empty text, a member that is
  /// not text is taken as empty. False, and nothing changed, for text that is not such a header.
  bool Deserialize(const std::string& text);
};

}  // namespace Halvex::Framework::News
