#pragma once
// Camera paging over the complex, one page per building: the pages and their notification flags,
// the layout at scene start, finger drags with a rubber band past the end pages, flicks of one
// page, the snap to the nearest page, the glide to a page, and the hand-off of taps to the tap
// handler.
#include <array>
#include <functional>
#include <optional>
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

  /// Half the visible width in world units (3.185 on a 9:16 screen).
  static float DYNAMIC_OFFSET();

  /// World units the camera moves per screen height of finger travel.
  float moveSpeed = 10.0f;
  /// Share of an overshoot beyond the end pages pulled back while dragging.
  float swipeWeighting = 0.75f;
  /// A flick: at least this many screen heights, at this many screen heights per second.
  float minSwipeDistance = 0.01f;
  float minSwipeSpeed = 0.5f;

  /// One per building row plus one.
  std::vector<Pagination> paginations;
  /// The visible x range, refreshed every frame.
  std::array<float, 2> bounds{};
  /// More than one finger touched since all fingers were last lifted.
  bool isMultiTouch = false;
  /// The current drag has moved more than 0.01 screen heights.
  bool isSwiping = false;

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
  /// Moves to the nearest neighbouring page of the camera.
  void CompareNearerPage();
  void StartSwiping();
  void Swiping();
  /// Without a held pointer: the camera eases a quarter of the way to its page each frame.
  void FinishSwiping();
  /// The pointer `id` (or the first touch's) lies on an interface widget.
  bool IsPointerOverUI(int id = -1) const;
  void MarkMultiTouch(bool mark);

 protected:
  void Start() override;
  void Update() override;

 private:
  /// The side arrows start their blink afresh.
  void ResetSideArrows();
  Engine::Routine AutoSwipeRoutine(int idx, std::function<void()> onSwipeComplete);
  void SetCameraX(float x);
  void FocusRoomPage();
  /// Lowers the camera from its laid-out height as far as a short screen needs, so that the
  /// ground floor stays above the bottom panel at its normal height.
  void FitAbovePanel();

  int _index = 0;
  /// The camera's height as laid out; a tall screen keeps it.
  std::optional<float> _laidOutY;
  std::vector<float> _contentOffsets;
  float _pointerOriginX = 0;
  float _cameraOriginX = 0;
  float _swipeDuration = 0;
  float _swipeDistance = 0;
  bool _isTouchObj = true;
  std::array<bool, 10> _touchesOverUI{};
};

}  // namespace Halvex::Vadozu::Pyrel::Camera
