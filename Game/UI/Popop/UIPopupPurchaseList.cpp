/*
 * Finds the sections of the purchase list by name and lays them out. Views can come and go at run
 * time, so LateUpdate measures again each frame and sizes the contents, their sections and the
 * scrolled parent from what is active. The shared _packageTransform holds the content objects; the
 * section that is moved or hidden is the parent of such an object.
 */
#include "Game/UI/Popop/UIPopupPurchaseList.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Game/Purchase/PurchaseBaseUI.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

namespace {

// Searches depth first and skips an inactive child with its whole subtree. The state of the parent
// itself is not looked at, so a section hidden earlier still reports its views.
bool HoldsShownView(const Engine::Transform& parent) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    const Engine::Transform& child = parent.GetChild(i);
    if (!child.gameObject().activeSelf()) continue;
    if (child.gameObject().GetComponent<Purchase::PurchaseBaseUI>() != nullptr || HoldsShownView(child)) return true;
  }
  return false;
}

}  // namespace

Engine::Transform* UIPopupPurchaseList::GetPackageTransform(const std::string& packageName) const {
  const std::string name =
      packageName.find("Content") == std::string::npos ? packageName + "Content" : packageName;
  for (const Engine::Ref<Engine::Transform>& section : _packageTransform) {
    if (section.Get() != nullptr && section->gameObject().Name() == name) return section.Get();
  }
  return nullptr;
}

void UIPopupPurchaseList::OnEnable() {
  if (_packageTransform.empty() || _packageTransform.front().Get() == nullptr) return;
  Engine::Transform* group = _packageTransform.front()->parent();
  if (group == nullptr || !HoldsShownView(*group)) return;
  group->gameObject().SetActive(!UserData::UserDataManager::data.facilities.empty());
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop

namespace Halvex::Vadozu::Pyrel::UI::Popop {

void UIPopupPurchaseList::LateUpdate() {
  float top = 0;
  for (const Engine::Ref<Engine::Transform>& holder : _packageTransform) {
    Engine::Transform* content = holder.Get();
    Engine::Transform* section = content != nullptr ? content->parent() : nullptr;
    if (section == nullptr || !section->gameObject().activeSelf()) continue;
    const auto* grid = content->gameObject().GetComponent<Engine::GridLayoutGroup>();
    const float cell = grid != nullptr ? grid->cellSize().y : 0.0f;
    const float spacing = grid != nullptr ? grid->spacing().y : 0.0f;
    int shown = 0;
    for (std::size_t i = 0; i < content->childCount(); ++i) shown += content->GetChild(i).gameObject().activeSelf() ? 1 : 0;
    // Spacing lies only between views: 2 views of 200 with spacing 20 make 420. With none shown
    // the formula would give minus one spacing, hence the 0.
    const float body = shown > 0 ? static_cast<float>(shown) * cell + static_cast<float>(shown - 1) * spacing : 0.0f;
    Engine::RectTransform& contentRect = Engine::RectTransform::Of(content->gameObject());
    contentRect.SetSizeDelta({contentRect.sizeDelta().x, body});
    Engine::RectTransform& sectionRect = Engine::RectTransform::Of(section->gameObject());
    // The content hangs below the title at a negative y, so negating it gives the title's height:
    // at -80 with a body of 420 the section is 500 tall, and with spacing 20 the next one starts
    // 520 further down.
    const float header = -contentRect.anchoredPosition().y;
    sectionRect.SetSizeDelta({sectionRect.sizeDelta().x, header + body});
    sectionRect.SetAnchoredPosition({0, -top});
    top += header + body + spacing;
  }
  if (Engine::RectTransform* list = ParentContent.Get()) list->SetSizeDelta({list->sizeDelta().x, top});
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
