/*
 * Turns the reports of each screen into changes of shared state. Init comes first, since it builds
 * the layers, stack and blocker the other methods use. Register then files a screen and listens to
 * it: a state report goes through NotifyStateChange to the stack and the cover, and the start and
 * end of an animation go through BlockInput.
 */
#include "Framework/Package/UI/UILegacyManager.h"

#include <utility>

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/UI/Legacy/UIFactory.h"

namespace Halvex::Framework::UI {

using Legacy::UIFactory;

void UILegacyManager::Init(TemplateGetter templateGetter, const Legacy::UIConfig& config, std::string coverColorHexa,
                           bool resetOnSceneChange) {
  autoReset = resetOnSceneChange;
  coverColor = std::move(coverColorHexa);
  getTemplate_ = std::move(templateGetter);
  uiMap.clear();
  coverMap.clear();
  listening_.clear();
  rootCanvas_ = &UIFactory::CreateCanvas(config);
  Engine::Transform& canvas = rootCanvas_->transform();
  uistack = &UIFactory::CreateUIStack(canvas);
  uiRoot.clear();
  // Made in drawing order, with the blocker after them, so each lies above the ones before: a
  // Popup over a Panel, and the blocker over all five layers.
  for (UIType type : {UIType::Panel, UIType::Hud, UIType::Popup, UIType::Screen, UIType::Cover}) {
    uiRoot[type] = &UIFactory::CreateRect(std::string("Root ") + Legacy::UITypeName(type), canvas);
  }
  inputBlocker = &UIFactory::CreateCover("Block Cover", canvas, "FFFFFF00");
  sceneChange_ = Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene&) { OnSceneChanged(); });
  // CreateCover does not deactivate what it makes, so the blocker is put away here; the same call
  // turns the back key on.
  BlockInput(false);
}

Engine::RectTransform* UILegacyManager::Root(UIType type) const {
  const auto it = uiRoot.find(type);
  return it == uiRoot.end() ? nullptr : it->second.Get();
}

Engine::GameObject* UILegacyManager::Cover(const BaseUI& ui) const {
  const auto it = coverMap.find(&ui);
  return it == coverMap.end() ? nullptr : it->second.Get();
}

void UILegacyManager::Register(const std::string& name, BaseUI& ui) {
  // at() throws when the kind has no layer, which is the case before Init.
  InitializeUI(name, ui, *uiRoot.at(ui.GetUIType()));
  listening_.push_back(ui.OnStateChanged.Add([this](BaseUI& target, bool val) { NotifyStateChange(target, val); }));
  listening_.push_back(ui.OnInputBlocked.Add([this](BaseUI&, bool val) { BlockInput(val); }));
}

void UILegacyManager::InitializeUI(const std::string& name, BaseUI& target, Engine::RectTransform& root) {
  Engine::GameObject& go = target.gameObject();
  go.transform().SetParent(&root.transform(), false);
  go.SetName(name);
  go.SetActive(false);
  uiMap[name] = &target;
  if (target.ShouldUseCover()) {
    Engine::GameObject& cover = UIFactory::CreateCover("Cover " + name, root.transform(), coverColor);
    cover.SetActive(false);
    // Keyed by the screen's address, which is how Cover finds it again; screens without a cover
    // have no entry.
    coverMap[&target] = &cover;
    // The newest screen and its cover draw on top within the layer.
    cover.transform().SetAsLastSibling();
    go.transform().SetAsLastSibling();
  }
}

void UILegacyManager::ShowUI(const std::string& name) {
  // An unknown name is ignored.
  if (BaseUI* ui = GetUI<BaseUI>(name)) ui->Show();
}

void UILegacyManager::ShowAnimateUI(const std::string& name) {
  if (BaseUI* ui = GetUI<BaseUI>(name)) ui->ShowAnimate();
}

void UILegacyManager::NotifyStateChange(BaseUI& ui, bool val) {
  if (ui.ShouldAddToUIStack() && uistack) uistack->Process(&ui, val);
  if (Engine::GameObject* cover = Cover(ui)) {
    cover->SetActive(val);
    const std::size_t screenIndex = ui.transform().GetSiblingIndex();
    // Puts the cover directly below its screen, so siblings further down are covered too. With the
    // cover at 0, another screen at 1 and this one at 2, the cover moves to 1.
    cover->transform().SetSiblingIndex(screenIndex > 0 ? screenIndex - 1 : 0);
  }
}

void UILegacyManager::BlockInput(bool val) {
  if (uistack) uistack->EnableBackButton(!val);
  if (inputBlocker) inputBlocker->SetActive(val);
}

// The canvas, layers, stack and template getter remain, so CreateUI works straight afterwards and
// may use the old names again.
void UILegacyManager::Reset() {
  if (uistack) uistack->Reset();
  uiMap.clear();
  coverMap.clear();
  listening_.clear();
}

void UILegacyManager::OnSceneChanged() {
  if (autoReset) Reset();
}

}  // namespace Halvex::Framework::UI
