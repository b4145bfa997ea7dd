#pragma once
// Camera paging over the complex, one page per building. This form keeps the page state (the
// current page, the pages and their notification flags), the layout at scene start and the
// glide to a page; finger drags come with the camera's view.
#include <functional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Game/Camera/Pagination.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Camera {

class CameraPagination : public Template::Singleton<CameraPagination> {
 public:
  /// X of page 0 to the right of the camera's start position.
  static constexpr float BASE_OFFSET = 1.925f;
  /// Width of one building's entry in the room page's list.
  static constexpr float CONTENT_OFFSET = 820.0f;
  /// Gap between two entries of the room page's list.
  static constexpr float CONTENT_SPACE = 15.0f;
  /// Content offset of a building that is not built.
  static constexpr float NO_CONTENT_OFFSET = -44.0f;
  /// Seconds of an automatic glide to a page.
  static constexpr float AUTO_SWIPE_DURATION = 1.0f;

  /// One per building row plus one.
  std::vector<Pagination> paginations;

  /// The current page; page b shows building b.
  int index() const { return _index; }
  /// The same as `index`.
  int currentPage() const { return _index; }

  /// Places the camera for a complex whose object stands at `target`; `targetWidth` is unused.
  void SetInitialPosition(Engine::Vector3 target, float targetWidth);
  /// Lays out building rows + 1 pages 7.11 apart from `cameraX` + BASE_OFFSET and puts the
  /// camera on page 0.
  void InitializePaginations(float cameraX);
  /// Entry i of the room page's list sits i × 835 down.
  void InitialContentOffset();
  /// Moves by `direction` pages when the target page exists; otherwise nothing.
  void SwipePage(int direction);
  /// Glides to page `idx` in one second, then calls `onSwipeComplete` when given.
  void AutoSwipeTo(int idx, std::function<void()> onSwipeComplete);
  /// A building finished on the current page makes the room page focus on it.
  void SetContentPosition(int id);
  /// The room page's list offset of building `id`, or -44 while it is not built.
  float GetContentOffset(int id) const;
  /// Keeps `index` inside the reachable pages.
  void RecheckIndex();
  /// Sets the page's flag (`id` outside the pages does nothing).
  void ShowNotification(int id, bool show);

 protected:
  void Start() override;

 private:
  /// The side arrows start their blink afresh.
  void ResetSideArrows();
  Engine::Routine AutoSwipeRoutine(int idx, std::function<void()> onSwipeComplete);
  void SetCameraX(float x);
  void FocusRoomPage();

  int _index = 0;
  std::vector<float> _contentOffsets;
};

}  // namespace Halvex::Vadozu::Pyrel::Camera
