#pragma once
// The news package's picture cache: downloaded news pictures kept as files in the persistent
// data folder so that later launches need not download them again, and its small record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::News {

class NewsData;

class NewsCache : public Core::Progress<NewsCache> {
 public:
  /// Tries of one picture write before it is given up (the picture is then downloaded again
  /// on the next launch).
  static constexpr int MAX_WRITE_ATTEMPTS = 3;

  NewsCache();

  std::string KEYWORD() const override { return "_News_Cache_"; }
  bool SyncWithCloudSave() const override { return false; }

  /// Loads the record, then creates the picture folder (a failure is reported, not thrown).
  void Init() override;

  /// False for an empty path; otherwise whether the path's cached file exists.
  bool IsImageExist(const std::string& imagePath) const;
  /// The cached file of `imagePath`: its whole path escaped into one file name + ".png", so
  /// that two paths never share a file. Empty for a path too long to be a file name.
  std::string GetCachedImagePath(const std::string& imagePath) const;
  /// The file names of every ".png" file in the cache folder.
  std::vector<std::string> GetImageName() const;
  /// The cached bytes; none when the file is missing or cannot be read.
  std::optional<std::vector<std::uint8_t>> LoadImage(const std::string& imagePath) const;
  /// Writes the picture, retrying a failed write up to MAX_WRITE_ATTEMPTS times in all; false
  /// (logged) when every try failed.
  bool SaveImage(const std::string& imagePath, const std::vector<std::uint8_t>& bytes) const;
  /// Deletes the cached pictures of the items of `data` that are inactive now, and every
  /// cached picture no item of `data` names.
  void ClearUnusedImage(const NewsData& data) const;
  /// Deletes the given cached files; a file that cannot be deleted is logged.
  void Clear(const std::vector<std::string>& targetPath) const;

  template <class V>
  void Reflect(V& v) {
    v("data", data);
  }

  /// The picture folder: the persistent data folder + "/news/cache/img/". Not stored.
  std::string CACHED_IMAGE_PATH;
  std::vector<std::string> data;
};

}  // namespace Halvex::Framework::News
