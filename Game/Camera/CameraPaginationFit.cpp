// The pager's vertical fit: the bottom panel covers a larger share of a shorter screen (the
// interface scales with both sides), so the camera comes down to keep the ground floor in view.
#include <algorithm>

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Camera {

namespace {
// Interface units kept between the panel's top edge and the ground floor.
constexpr float kClearance = 24.0f;
}  // namespace

void CameraPagination::FitAbovePanel() {
  if (!_laidOutY) return;
  const Engine::Camera* camera = GetComponent<Engine::Camera>();
  const UI::Page::UIPageMain* page = Shell::PQ::UI::Page::Main();
  const Vorn::VornMain* complex = Shell::PQ::Vorn::Main();
  const Engine::RectTransform* panel = page != nullptr ? page->panel.Get() : nullptr;
  const float height = static_cast<float>(Engine::Screen::Height());
  if (camera == nullptr || panel == nullptr || complex == nullptr || height <= 0.0f) return;

  // The panel's top edge at its normal height, whatever it eases to now, so that dragging the
  // panel does not move the world.
  const Engine::Rect rect = panel->rect();
  const float normalTop = rect.yMax() - (panel->sizeDelta().y - UI::Page::UIPageMain::HALF_PANEL_SIZE);
  Engine::Vector2 clear{};
  if (!panel->LocalPointToScreen({rect.center().x, normalTop + kClearance}, clear)) {
    return;
  }
  const float ground = complex->transform().position().y;
  const float unitsPerPixel = 2.0f * camera->orthographicSize() / height;
  // The camera height at which the ground lands on `clear`; never above the laid-out height.
  const float fitted = ground - (clear.y - height / 2.0f) * unitsPerPixel;
  Engine::Vector3 position = transform().position();
  const float y = std::min(*_laidOutY, fitted);
  if (position.y == y) return;
  position.y = y;
  transform().SetPosition(position);
}

}  // namespace Halvex::Vadozu::Pyrel::Camera
