#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvex::Framework::News {

/// One news item of the header. Dates are "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",
/// "dd/MM/yyyy" or "dd/MM/yy" in the device's local time; empty or unreadable means open.
struct NewsItemData {
  std::string id;
  /// The picture's file name under the store's "News/img/"; also its key in every picture map.
  std::string imagePath;
  std::string description;
  /// Opened by the read-more button; empty means no button.
  std::string url;
  std::string startDate;
  std::string endDate;
  /// The picture file's bytes, once processing found them; never serialised.
  std::optional<std::vector<std::uint8_t>> image;

  NewsItemData() = default;
  NewsItemData(std::string id_, std::string imagePath_, std::string description_, std::string url_,
               std::string startDate_, std::string endDate_)
      : id(std::move(id_)),
        imagePath(std::move(imagePath_)),
        description(std::move(description_)),
        url(std::move(url_)),
        startDate(std::move(startDate_)),
        endDate(std::move(endDate_)) {}

  void SetImage(std::vector<std::uint8_t> bytes) { image = std::move(bytes); }
};

}  // namespace Halvex::Framework::News
