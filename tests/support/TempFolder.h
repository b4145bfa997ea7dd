#pragma once
// A fresh folder under the system temporary folder, removed with everything in it when the
// object goes away.
#include <string>

namespace Testing {

class TempFolder {
 public:
  /// Creates "<tmp>/pyrel-<prefix>-XXXXXX"; throws std::runtime_error when it cannot.
  explicit TempFolder(const std::string& prefix = "test");
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  /// `relative` joined to the folder's path.
  std::string File(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

}  // namespace Testing
