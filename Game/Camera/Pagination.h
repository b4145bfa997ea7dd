#pragma once

namespace Halvex::Vadozu::Pyrel::Camera {

/// One camera page.
struct Pagination {
  /// Camera x of the page.
  float x = 0;
  /// Scratch distance used when snapping.
  float distX = 0;
  /// The page has something to do.
  bool showNotification = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Camera
