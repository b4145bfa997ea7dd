/*
 * Keeps the debug tabs as lists of controls keyed by full path, with a second map giving each tab
 * its parent. Adding a control first builds the missing tabs along its path, each with a button in
 * its parent's list, and then appends the control. The controls share one content rect, so
 * changing tabs means hiding one list and showing another. Only the tab on display is laid out at
 * once; the others get their positions when they are opened.
 */
#include "Framework/Package/Debug/DebugPanel.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Framework/Package/Debug/DebugButton.h"
#include "Framework/Package/Debug/DebugFactory.h"
#include "Framework/Package/Debug/DebugTemplates.h"

namespace Halvex::Framework::Debug {

namespace {
constexpr float kDoubleTapSeconds = 0.3f;

// Splits at each slash and keeps empty pieces: "A/B" gives {"A", "B"}, "A/" gives {"A", ""} and an
// empty path gives {""}. The result therefore has at least one element, which AddTabRecursive
// relies on when it calls back().
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    segments.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return segments;
}
}  // namespace

// On a new panel currentTab is still empty, so GoToHome passes the same-tab check in GoToTab and
// sets the title and the back button.
void DebugPanel::Init() {
  Show(false);
  GoToHome();
}

void DebugPanel::AddDebugUI(DebugUI& UI, const std::string& TabName) {
  AddTabRecursive(TabName);
  if (Engine::RectTransform* content = wiring_.tabContent.Get()) {
    UI.transform().SetParent(&content->transform(), false);
  }
  // A control joining a tab that is not on display must be hidden at once, or it would appear
  // among the current tab's rows.
  UI.Show(currentTab == TabName);
  UI.SetRemoveHandler([this](DebugUI& control) { RemoveControl(control); });
  tabObjectDict[TabName].emplace_back(&UI);
  if (currentTab == TabName) LayoutTab(TabName);
}

// Works from the leaf up to the root. "QVR/Package/Time/State" (22 characters) loses "State" and
// its slash, 22 - 5 - 1 = 16, which leaves the parent "QVR/Package/Time"; the walk ends at "QVR",
// whose button goes on the home tab.
void DebugPanel::AddTabRecursive(const std::string& TabName) {
  std::string path = TabName;
  while (true) {
    const std::vector<std::string> segments = SplitPath(path);
    if (segments.size() == 1) {
      AddOpenTabButton(path, path, HOME);
      return;
    }
    const std::string parent = path.substr(0, path.size() - segments.back().size() - 1);
    AddOpenTabButton(segments.back(), path, parent);
    path = parent;
  }
}

void DebugPanel::AddOpenTabButton(const std::string& Caption, const std::string& TabTarget,
                                  const std::string& TabSource) {
  // Both lists are created even if they stay empty, so ControlsIn tells a built tab without
  // controls from one never built.
  tabObjectDict.try_emplace(TabTarget);
  tabObjectDict.try_emplace(TabSource);
  // A tab gets exactly one open-tab button, at its first registration.
  if (tabParentDict.contains(TabTarget)) return;
  Engine::RectTransform* content = wiring_.tabContent.Get();
  DebugButton& button = DebugFactory::CreateFromTemplate<DebugButton>(content != nullptr ? &content->transform() : nullptr);
  // The callback holds its own copy of the path, because the TabTarget reference need not outlive
  // this call.
  button.Init(Caption, [this, TabTarget] { GoToTab(TabTarget); });
  DebugTemplates::StyleOpenTabButton(button);
  button.Show(currentTab == TabSource);
  tabObjectDict[TabSource].emplace_back(&button);
  tabParentDict[TabTarget] = TabSource;
  openTabButtonDict[TabTarget] = Engine::Ref<DebugUI>(&button);
  if (currentTab == TabSource) LayoutTab(TabSource);
}

void DebugPanel::DeleteTab(const std::string& TabName) {
  if (auto found = tabObjectDict.find(TabName); found != tabObjectDict.end()) {
    // The list is taken out first: a control's removal must not walk a list being erased.
    std::vector<Engine::Ref<DebugUI>> controls = std::move(found->second);
    tabObjectDict.erase(found);
    for (const Engine::Ref<DebugUI>& control : controls) {
      if (DebugUI* ui = control.Get()) Engine::Object::Destroy(ui->gameObject());
    }
  }
  if (auto found = openTabButtonDict.find(TabName); found != openTabButtonDict.end()) {
    Engine::Ref<DebugUI> button = found->second;
    // The button was copied out first, since erasing the entry ends the life of the reference it
    // held.
    openTabButtonDict.erase(found);
    if (auto parent = tabParentDict.find(TabName); parent != tabParentDict.end()) {
      if (auto list = tabObjectDict.find(parent->second); list != tabObjectDict.end()) {
        // Taking the button out of the parent's list before the new layout lets the rows below it
        // close the gap.
        std::erase(list->second, button);
        if (currentTab == parent->second) LayoutTab(parent->second);
      }
    }
    if (DebugUI* ui = button.Get()) Engine::Object::Destroy(ui->gameObject());
  }
  // The parent entry has not been erased, so GoToParentTab can still find the way out of the
  // deleted tab.
  if (currentTab == TabName) GoToParentTab();
}

void DebugPanel::RemoveControl(DebugUI& UI) {
  const Engine::Ref<DebugUI> target(&UI);
  for (auto& [tab, controls] : tabObjectDict) {
    if (std::erase(controls, target) > 0 && tab == currentTab) LayoutTab(tab);
  }
  Engine::Object::Destroy(UI.gameObject());
}

void DebugPanel::Show(bool val) {
  if (Engine::GameObject* body = wiring_.panelContainer.Get()) body->SetActive(val);
  if (Engine::GameObject* button = wiring_.showButton.Get()) button->SetActive(!val);
}

// False as well when no panel body is wired.
bool DebugPanel::IsShown() const {
  const Engine::GameObject* body = wiring_.panelContainer.Get();
  return body != nullptr && body->activeSelf();
}

// Does nothing on a tab without a parent entry.
void DebugPanel::GoToParentTab() {
  const auto parent = tabParentDict.find(currentTab);
  if (parent != tabParentDict.end()) GoToTab(parent->second);
}

void DebugPanel::GoToTab(const std::string& TabName) {
  if (TabName == currentTab) return;
  // The old tab must be hidden before currentTab is overwritten, as its name is held nowhere else.
  ShowTab(currentTab, false);
  ShowTab(TabName, true);
  currentTab = TabName;
  if (Engine::Text* title = wiring_.currentTabText.Get()) title->SetText(TabName == HOME ? "Home" : TabName);
  if (Engine::GameObject* back = wiring_.backButton.Get()) back->SetActive(TabName != HOME);
}

// Changes visibility only and leaves currentTab to GoToTab. An unknown tab is ignored, which
// covers the empty name at start and a tab whose list DeleteTab has just erased.
void DebugPanel::ShowTab(const std::string& TabName, bool val) {
  const auto found = tabObjectDict.find(TabName);
  if (found == tabObjectDict.end()) return;
  for (const Engine::Ref<DebugUI>& control : found->second) {
    if (DebugUI* ui = control.Get()) ui->Show(val);
  }
  if (val) LayoutTab(TabName);
}

void DebugPanel::LayoutTab(const std::string& TabName) {
  const auto found = tabObjectDict.find(TabName);
  if (found == tabObjectDict.end()) return;
  // Rows stack from the top in list order, which is their sibling order too.
  float y = -ROW_SPACING;
  for (const Engine::Ref<DebugUI>& control : found->second) {
    DebugUI* ui = control.Get();
    // A dead reference takes up no row, so it leaves no gap.
    if (ui == nullptr) continue;
    Engine::RectTransform& rect = Engine::RectTransform::Of(ui->gameObject());
    // The anchors stretch across the top edge, so the width in SetSizeDelta is relative to the
    // parent: -8 leaves 4 pixels on either side.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * ROW_SPACING, ROW_HEIGHT});
    rect.SetAnchoredPosition({0.0f, y});
    y -= ROW_HEIGHT + ROW_SPACING;
  }
  // y has already moved past the last gap, so -y is the full height. Two rows sit at -4 and -48
  // and leave y at -92, giving a height of 92; an empty tab gives 4.
  if (Engine::RectTransform* content = wiring_.tabContent.Get()) {
    content->SetSizeDelta({content->sizeDelta().x, -y});
  }
}

// The first tap sets the flag and starts the timer that clears it; a tap that finds the flag still
// set opens the panel.
void DebugPanel::DoubleClickToShow() {
  if (onDoubleClick) {
    onDoubleClick = false;
    Show(true);
    return;
  }
  onDoubleClick = true;
  StartCoroutine(CancelDoubleClickLater());
}

Engine::Routine DebugPanel::CancelDoubleClickLater() {
  co_await Engine::WaitForSeconds(kDoubleTapSeconds);
  CancelDoubleClick();
}

void DebugPanel::DragShowButton(Engine::Vector2 screenPosition) {
  Engine::GameObject* button = wiring_.showButton.Get();
  if (button == nullptr) return;
  Engine::RectTransform& rect = Engine::RectTransform::Of(*button);
  Engine::RectTransform* parent = rect.parentRect();
  Engine::Vector2 local{};
  // The button stays where it is when the pointer can't be mapped into the parent rect.
  if (parent == nullptr || !parent->ScreenPointToLocal(screenPosition, local)) return;
  // Anchored at the parent's centre, so the local point is the anchored position.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetAnchoredPosition(local);
}

const std::vector<Engine::Ref<DebugUI>>* DebugPanel::ControlsIn(const std::string& TabName) const {
  const auto found = tabObjectDict.find(TabName);
  return found != tabObjectDict.end() ? &found->second : nullptr;
}

DebugUI* DebugPanel::FindControl(const std::string& TabName, const std::string& Caption) const {
  const auto* controls = ControlsIn(TabName);
  if (controls == nullptr) return nullptr;
  for (const Engine::Ref<DebugUI>& control : *controls) {
    DebugUI* ui = control.Get();
    // A destroyed object stays reachable until the end of the frame, so one on its way out is
    // passed over in favour of a later control with the same caption.
    if (ui != nullptr && !ui->gameObject().IsDestroying() && ui->Caption() == Caption) return ui;
  }
  return nullptr;
}

DebugButton* DebugPanel::OpenTabButton(const std::string& TabName) const {
  const auto found = openTabButtonDict.find(TabName);
  return found != openTabButtonDict.end() ? dynamic_cast<DebugButton*>(found->second.Get()) : nullptr;
}

std::string DebugPanel::ParentOf(const std::string& TabName) const {
  const auto found = tabParentDict.find(TabName);
  return found != tabParentDict.end() ? found->second : std::string();
}

}  // namespace Halvex::Framework::Debug
