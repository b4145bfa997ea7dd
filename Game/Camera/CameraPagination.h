#pragma once
// Camera paging over the complex, one page per building. This form keeps the page state (the
// current page, the pages and their notification flags); finger drags and the camera glide come
// with the camera's view.
#include <vector>

#include "Game/Camera/Pagination.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Camera {

class CameraPagination : public Template::Singleton<CameraPagination> {
 public:
  /// X of page 0 to the right of the camera's start position.
  static constexpr float BASE_OFFSET = 1.925f;
  /// Width of one building's entry in the room page's list.
  static constexpr float CONTENT_OFFSET = 820.0f;

  /// One per building row plus one.
  std::vector<Pagination> paginations;

  /// The current page; page b shows building b.
  int index() const { return _index; }
  /// The same as `index`.
  int currentPage() const { return _index; }

  /// Lays out building rows + 1 pages 7.11 apart from `cameraX` + BASE_OFFSET, on page 0.
  void InitializePaginations(float cameraX);
  /// Moves by `direction` pages when the target page exists; otherwise nothing.
  void SwipePage(int direction);
  /// Keeps `index` inside the reachable pages.
  void RecheckIndex();
  /// Sets the page's flag (`id` outside the pages does nothing).
  void ShowNotification(int id, bool show);

 private:
  int _index = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Camera
