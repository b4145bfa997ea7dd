#pragma once
// The panel body of the debug canvas: a tree of tabs addressed by '/'-separated paths, each
// a list of controls that share one scroll content, shown one tab at a time; the small show
// button that a double tap turns into the panel and that can be dragged out of the way.
//
// Sections: wiring, building the tree, navigation, the show button, the model read by tests.
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Debug/DebugUI.h"

namespace Halvex::Framework::Debug {

class DebugButton;

class DebugPanel : public Engine::Behaviour {
 public:
  /// The path of the root tab; never shown as a caption.
  static constexpr const char* HOME = "__Home__";
  /// Height of one row of the scroll content, and the gap between rows, in reference pixels.
  static constexpr float ROW_HEIGHT = 40.0f;
  static constexpr float ROW_SPACING = 4.0f;

  struct Wiring {
    Engine::Ref<Engine::GameObject> showButton;
    Engine::Ref<Engine::GameObject> panelContainer;
    Engine::Ref<Engine::GameObject> backButton;
    Engine::Ref<Engine::RectTransform> tabContent;
    Engine::Ref<Engine::Text> currentTabText;
  };
  /// Set by the panel's template.
  void Wire(const Wiring& wiring) { wiring_ = wiring; }

  /// Hidden, on the home tab.
  void Init();

  /// Joins a created control to a tab, building the tabs on its path.
  void AddDebugUI(DebugUI& UI, const std::string& TabName);
  void AddTabRecursive(const std::string& TabName);
  void AddOpenTabButton(const std::string& Caption, const std::string& TabTarget, const std::string& TabSource);
  /// Destroys the tab's controls and its open-tab button; leaves the tab when it is on display.
  /// Safe from one of the tab's own buttons: the objects go at the end of the frame.
  void DeleteTab(const std::string& TabName);
  /// Takes one control out of every list and destroys it.
  void RemoveControl(DebugUI& UI);

  /// The panel body (true) or the show button (false); exactly one of them is visible.
  void Show(bool val);
  bool IsShown() const;
  void GoToHome() { GoToTab(HOME); }
  void GoToParentTab();
  void GoToTab(const std::string& TabName);
  void ShowTab(const std::string& TabName, bool val);

  /// The show button's tap: two within 0.3 s of game time open the panel.
  void DoubleClickToShow();
  void CancelDoubleClick() { onDoubleClick = false; }
  /// The show button follows the pointer while it is dragged.
  void DragShowButton(Engine::Vector2 screenPosition);

  const std::string& CurrentTab() const { return currentTab; }
  /// The controls of a tab in order, open-tab buttons included; null for a tab never built.
  const std::vector<Engine::Ref<DebugUI>>* ControlsIn(const std::string& TabName) const;
  /// The first live control of a tab with that caption.
  DebugUI* FindControl(const std::string& TabName, const std::string& Caption) const;
  /// The open-tab button leading to a tab, or null.
  DebugButton* OpenTabButton(const std::string& TabName) const;
  /// The parent path of a tab; empty when it has none.
  std::string ParentOf(const std::string& TabName) const;
  Engine::Text* TitleText() const { return wiring_.currentTabText.Get(); }
  Engine::GameObject* BackButton() const { return wiring_.backButton.Get(); }
  Engine::GameObject* ShowButton() const { return wiring_.showButton.Get(); }

 private:
  void LayoutTab(const std::string& TabName);
  Engine::Routine CancelDoubleClickLater();

  Wiring wiring_;
  std::map<std::string, std::vector<Engine::Ref<DebugUI>>> tabObjectDict;
  std::map<std::string, Engine::Ref<DebugUI>> openTabButtonDict;
  std::map<std::string, std::string> tabParentDict;
  bool onDoubleClick = false;
  std::string currentTab;
};

}  // namespace Halvex::Framework::Debug
