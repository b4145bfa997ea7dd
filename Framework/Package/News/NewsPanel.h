#pragma once
// The news popup, on its scroll view: one page per active item in a horizontal strip, page
// indicators, next and previous buttons, a close button and a hide-for-today toggle. Buttons
// and drags pick the current page; when the finger lifts, the strip glides to it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerHandlers.h"
#include "Framework/Package/News/NewsFilter.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Halvex::Framework::News {

class NewsData;
class NewsPanelStatus;

class NewsPanel final : public Engine::Behaviour,
                        public Engine::IBeginDragHandler,
                        public Engine::IEndDragHandler,
                        public Engine::IDragHandler {
 public:
  /// The template's parts.
  struct Parts {
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::RectTransform> viewport;
    Engine::Ref<Engine::RectTransform> newsItemParent;
    /// Builds one page under the parent it is given and returns it; it carries a NewsItem.
    std::function<Engine::GameObject&(Engine::Transform& parent)> newsItemTemplate;
    Engine::Ref<Engine::RectTransform> pageIndicatorParent;
    std::function<Engine::GameObject&(Engine::Transform& parent)> pageIndicatorTemplate;
    Engine::Ref<Engine::Button> CloseButton, NextButton, PrevButton;
    Engine::Ref<Engine::Toggle> HideTodayToggle;
  };

  /// Instantiates the template at `templatePath`, attaches `status` (it must outlive the popup)
  /// and returns the popup, hidden; null when there is no such template.
  static NewsPanel* Create(const std::string& templatePath, NewsPanelStatus* status);

  /// Wires the buttons and the toggle (off until a record is attached), then hides the popup.
  void Bind(Parts parts);
  /// One page per item active now.
  void GenerateNewsData(const NewsData& data);
  void ShowPanel();
  void HidePanel();
  void MoveToPage(int index);
  void NextPage();
  void PrevPage();
  /// The page whose centre lies nearest the strip's position.
  int FindActivePage(const std::vector<Engine::Vector2>& positions) const;
  void DestroyNewsData();
  /// Destroys the whole popup.
  void ClosePanel();
  /// The close button: hides the news through the manager that showed the popup (QVR's when
  /// none was set).
  void Close();
  void SetCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }
  bool GetHideTodayValue() const;
  void SetHideTodayValue(bool active);

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

  int CurrentPage() const { return currentPage; }
  bool IsSnapping() const { return isSnapping; }
  std::size_t PageCount() const { return newsItemList.size(); }
  /// The strip's horizontal position.
  float ContentX() const;

  float errorSnapValue = 0.1f;

 protected:
  void Update() override;

 private:
  void ResizeNewsItem();
  void CalculatePageCenterPosition();
  bool IsPageCenterPositionValid() const;
  void InitPageIndicator();
  void UpdatePageIndex(int index);
  void SnapToPage(int index);

  Parts parts_;
  std::vector<Engine::Ref<Engine::GameObject>> newsItemList;
  std::vector<Engine::Ref<Engine::GameObject>> pageIndicatorList;
  std::vector<Engine::Vector2> pageCenterPositionList;
  int currentPage = 0;
  bool isSnapping = false;
  bool generated_ = false;
  NewsPanelStatus* status = nullptr;
  NewsFilter filter;
  std::vector<Engine::Subscription> wiring_;
  std::function<void()> closeAction_;
};

}  // namespace Halvex::Framework::News
