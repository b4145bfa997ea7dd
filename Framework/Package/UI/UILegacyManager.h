#pragma once
// The legacy screen manager: one canvas kept across scene loads with a layer per kind of
// screen, screens created by name from object templates, covers behind the ones that want
// them, a back-key stack of the shown ones, and an input blocker raised while a screen
// animates. Deprecated: use UIManager instead.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/UI/Legacy/BaseUI.h"
#include "Framework/Package/UI/Legacy/UIConfig.h"
#include "Framework/Package/UI/Legacy/UILegacyStack.h"
#include "Framework/Package/UI/Legacy/UIType.h"

namespace Halvex::Framework::UI {

class UILegacyManager : public Core::BaseManager<UILegacyManager> {
 public:
  using BaseUI = Legacy::BaseUI;
  using UIType = Legacy::UIType;
  /// The template to copy for a file path, or null.
  using TemplateGetter = std::function<const Engine::ObjectTemplate*(const std::string& filePath)>;

  UILegacyManager() = default;

  void Init(TemplateGetter templateGetter, const Legacy::UIConfig& config, std::string coverColorHexa,
            bool resetOnSceneChange);

  /// A new hidden screen under its layer, or null when the name is taken, there is no getter,
  /// or the template has no T.
  template <class T>
  T* CreateUI(const std::string& name, const std::string& filePath) {
    if (uiMap.contains(name) || !getTemplate_) return nullptr;
    const Engine::ObjectTemplate* objectTemplate = getTemplate_(filePath);
    if (objectTemplate == nullptr) return nullptr;
    Engine::GameObject& copy = objectTemplate->Instantiate();
    T* ui = copy.GetComponent<T>();
    if (ui == nullptr) {
      Engine::Object::Destroy(copy);
      return nullptr;
    }
    Register(name, *ui);
    return ui;
  }
  template <class T>
  T* GetUI(const std::string& name) const {
    const auto it = uiMap.find(name);
    return it == uiMap.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  bool IsExist(const std::string& name) const { return uiMap.contains(name); }
  void ShowUI(const std::string& name);
  void ShowAnimateUI(const std::string& name);
  /// While blocked the back key does nothing and a transparent cover takes every tap.
  void BlockInput(bool val);
  /// Forgets every screen and cover; their objects stay under the canvas.
  void Reset();

  Engine::Canvas* RootCanvas() const { return rootCanvas_.Get(); }
  void SetRootCanvas(Engine::Canvas* canvas) { rootCanvas_ = canvas; }
  Engine::RectTransform* Root(UIType type) const;
  Engine::GameObject* Cover(const BaseUI& ui) const;
  Engine::GameObject* InputBlocker() const { return inputBlocker.Get(); }
  Legacy::UILegacyStack* Stack() const { return uistack.Get(); }

 private:
  void Register(const std::string& name, BaseUI& ui);
  void InitializeUI(const std::string& name, BaseUI& target, Engine::RectTransform& root);
  void NotifyStateChange(BaseUI& ui, bool val);
  void OnSceneChanged();

  Engine::Ref<Engine::Canvas> rootCanvas_;
  std::map<UIType, Engine::Ref<Engine::RectTransform>> uiRoot;
  std::map<std::string, Engine::Ref<BaseUI>> uiMap;
  std::map<const BaseUI*, Engine::Ref<Engine::GameObject>> coverMap;
  TemplateGetter getTemplate_;
  Engine::Ref<Legacy::UILegacyStack> uistack;
  Engine::Ref<Engine::GameObject> inputBlocker;
  std::string coverColor;
  bool autoReset = false;
  std::vector<Engine::Subscription> listening_;
  Engine::Subscription sceneChange_;
};

}  // namespace Halvex::Framework::UI
