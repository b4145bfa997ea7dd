#pragma once
#include <optional>
#include <string>

namespace Engine {

/// A send intent for the share sheet: a text, or an image file with an optional text.
struct ShareIntent {
  std::string text;
  std::string subject;
  std::string title;  // the share sheet's heading
  /// The image to share; it must be a file inside the persistent data folder, the only place
  /// the application's file provider offers to other apps.
  std::optional<std::string> imagePath;
};

}  // namespace Engine
