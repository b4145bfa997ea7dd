#pragma once
// The bottom panel: four tabs with one page each (0 rooms, 1 tenants, 2 facilities, 3 gem shop),
// a drag handle that resizes the panel between its normal and maximised heights, and a
// minimised state the tutorial uses to get the panel out of the way. Heights are the panel's
// vertical size delta and ease toward their target after each frame's updates.
#include <array>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/DraggableButton.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

enum class PanelState {
  Normal = 0,
  Maximize = 1,
  /// Only the tutorial puts the panel here.
  Minimize = 2,
};

/// The widgets of one tab button.
class UIPageTab : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> frame;
  Engine::Ref<Engine::Button> frameButton;
  Engine::Ref<Engine::RectTransform> frameRect;
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::RectTransform> iconRect;
  /// Its default clip is the icon's bounce.
  Engine::Ref<Engine::Animation> iconAnim;
  /// The tab's red dot.
  Engine::Ref<Engine::GameObject> notification;
};

class UIPageMain : public Template::Singleton<UIPageMain> {
 public:
  static constexpr int PAGE_COUNT = 4;
  static constexpr float MIN_PANEL_SIZE = -90.0f;
  /// The normal height; the lowest a drag reaches on tabs 0 to 2.
  static constexpr float HALF_PANEL_SIZE = 798.0f;
  /// The maximised height; the highest a drag reaches, and the lowest on the shop tab.
  static constexpr float MAX_PANEL_SIZE = 1648.0f;
  /// A drag that ends above this height maximises, below it returns to normal.
  static constexpr float PANEL_UP_TOLERANCE = 1223.0f;
  /// Height unit of the open tab's lift.
  static constexpr float PANEL_DOWN_TOLERANCE = 354.0f;
  static constexpr int SHOP_PAGE = 3;

  Engine::Ref<Engine::RectTransform> panel;
  /// Darkens the game behind a maximised panel.
  Engine::Ref<Engine::Image> panelDimmer;
  /// The drag handle.
  Engine::Ref<Shell::DraggableButton> navigationButton;
  Engine::Color nonactiveIconColor = Engine::Color::Grey();
  /// Also the background tint of the collection pages.
  Engine::Color nonactiveFrameColor = Engine::Color::Grey();
  Engine::Ref<Engine::RectTransform> pageButtonParent;
  std::array<Engine::Ref<UIPageTab>, PAGE_COUNT> pageTabs;

  /// The open tab.
  int index() const { return _index; }
  PanelState panelState() const { return _panelState; }
  Engine::Vector2 panelTargetSize() const { return _panelTargetSize; }
  bool isSizing() const { return _isSizing; }
  /// The page canvases by tab index.
  const std::vector<Engine::Ref<Engine::Canvas>>& pageCanvases() const { return _pageCanvases; }

  /// Opens a tab; a minimised panel returns to its normal height first.
  void OnClickPageButton(int index);
  /// Sets the state (-1 keeps it) and starts easing to its height.
  void RefreshPanelTargetSize(int forcedState);
  /// A tap on the drag handle toggles normal and maximised, except on the shop tab.
  void OnClickNavigation();
  void OnBeginDragNavigation();
  void OnDragNavigation();
  void OnEndDragNavigation();
  /// The tab's red dot, or null for an index without a tab.
  Engine::GameObject* GetNotificationIcon(int pageId) const;
  /// Makes the tab's button interactable.
  void EnablePageButton(int index);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  UIPageTab* Tab(int index) const;
  float Height() const;
  /// Raises the open tab's icon and frame with the panel's height.
  void ApplyLift(float height);
  void SetDimmerAlpha(float height);
  void SetDimmerEnabled(bool enabled);
  void SetShopShine(bool play);
  void HideCollectionPages();

  std::vector<Engine::Ref<Engine::Canvas>> _pageCanvases;
  PanelState _panelState = PanelState::Normal;
  Engine::Vector2 _panelTargetSize{0.0f, HALF_PANEL_SIZE};
  bool _isSizing = false;
  int _deactivatorCount = 0;
  float _navOriginY = 0.0f;
  int _index = 0;
  /// Tenant, facility and shop pages already hidden, so none counts twice.
  std::array<bool, 3> _pageHidden{};
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
