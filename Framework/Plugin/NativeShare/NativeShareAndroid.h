#pragma once
// The share sheet: a send intent for a text, or for an image written to the persistent data
// folder (where the application's file provider offers it) with an optional text.
#include <cstdint>
#include <string>
#include <vector>

namespace HalvexStudio::Plugin::NativeShare {

class NativeShareAndroid {
 public:
  static constexpr const char* IMAGE_FILE = "shareImage.png";

  NativeShareAndroid() = delete;

  /// True when the sheet was opened.
  static bool ShareText(const std::string& shareText, const std::string& shareSubject,
                        const std::string& chooserDescription);
  /// Writes `imageData` over IMAGE_FILE, then opens the sheet; false, logged, when the file
  /// cannot be written or the sheet cannot be opened.
  static bool ShareImage(const std::vector<std::uint8_t>& imageData, const std::string& shareText,
                         const std::string& shareSubject, const std::string& chooserDescription);
  /// The image file's full path.
  static std::string ImagePath();
};

}  // namespace HalvexStudio::Plugin::NativeShare
