#pragma once
// The news package's view of the cloud file store: the header "News/news_data.json" and the
// pictures under "News/img/". Every operation waits until the store is ready.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/News/NewsData.h"

namespace Halvex::Framework::News {

class NewsStorage {
 public:
  static constexpr const char* PATH = "News/";
  static constexpr const char* IMAGEPATH = "News/img/";
  static constexpr const char* HEADER_FILE = "news_data.json";
  /// Downloads of one picture before it is given up as missing.
  static constexpr int MAX_DOWNLOAD_ATTEMPTS = 3;

  using Bytes = std::vector<std::uint8_t>;

  /// Starts the file store.
  void Init();
  bool IsStorageReady() const;

  /// `onSuccess` gets the header, or none when the store has no header file; `onFailure` runs
  /// for any other failure, a header that cannot be read included. Bytes outside ASCII read as '?'.
  void FetchHeader(std::function<void(std::optional<NewsData>)> onSuccess, std::function<void()> onFailure);
  /// `onSuccess` gets the picture's bytes, or none when the store has no such file, when the
  /// name cannot be a store path, or when MAX_DOWNLOAD_ATTEMPTS downloads all failed.
  void DownloadImage(const std::string& fileName, std::function<void(std::optional<Bytes>)> onSuccess);
  /// Publishes `data` as compact JSON under "News/" + `fileName`.
  void Upload(const std::string& fileName, const NewsData& data, std::function<void()> onSuccess,
              std::function<void()> onFailure);

 private:
  void DownloadImageAttempt(const std::string& path, int attempt, std::function<void(std::optional<Bytes>)> onSuccess);
  /// Runs `action` once the store is ready.
  void WhenReady(std::function<void()> action) const;
};

}  // namespace Halvex::Framework::News
