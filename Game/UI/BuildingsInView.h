#pragma once
// Which buildings the player may see this frame or the next: through the camera, or through the
// room page's list. The display refreshes the room widgets of these buildings only; the economy
// steps every room whether it is seen or not. Both views may move between the refresh and the
// drawing (a swipe, a glide, a fling of the list, the list easing to the camera's building), so
// each view counts what its last frame's motion, one building more and a pending focus could
// bring into it.
#include <optional>

namespace Halvex::Vadozu::Pyrel::UI {

class BuildingsInView {
 public:
  /// Takes this frame's camera and list positions; once per frame, before Contains.
  void Update();
  /// True for a building that may be seen before the next Update; true for every building in a
  /// scene without camera paging.
  bool Contains(int buildingId) const;

 private:
  bool _paged = false;
  float _cameraX = 0.0f;
  float _cameraReach = 0.0f;
  bool _listed = false;
  /// The span of the list's content, from its top, that may be in its view.
  float _listFrom = 0.0f;
  float _listTo = 0.0f;
  std::optional<float> _lastCameraX;
  std::optional<float> _lastListY;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
