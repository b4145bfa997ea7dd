/*
 * Registers the canvas template together with the templates of the display, pages and popups. A
 * lookup by path makes repeated calls harmless, and the canvas recipe is registered last, after
 * its parts. The recipe builds the tree from back to front, then adds the display component and
 * wires it to the layers just made.
 */
#include "Game/UI/MainCanvasTemplate.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Cloudsave/CloudsaveTemplates.h"
#include "Game/Mission/MissionTemplates.h"
#include "Game/Shell/PyrelConstant.h"
#include "Game/UI/Page/UIPageMainTemplates.h"
#include "Game/UI/Popop/Customization/UICustomizationTemplates.h"
#include "Game/UI/Popop/Dialog/UIDialogTemplates.h"
#include "Game/UI/Popop/Dialog/UIPeriodicDialogTemplates.h"
#include "Game/UI/Popop/Gacha/UIGachaTemplates.h"
#include "Game/UI/Popop/Main/UICardDetailTemplates.h"
#include "Game/UI/Popop/Main/UICollectibleTemplates.h"
#include "Game/UI/Popop/Main/UIOfflineTemplates.h"
#include "Game/UI/Popop/Main/UIPeriodicTemplates.h"
#include "Game/UI/Popop/NewPacks/UINewPacksTemplates.h"
#include "Game/UI/Popop/Setting/UISettingTemplates.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/Popop/UIPopupTemplates.h"
#include "Game/UI/Popop/UIPurchaseTemplates.h"
#include "Game/UI/Popop/UIRatingTemplates.h"
#include "Game/UI/Popop/UIRankTemplates.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMainTemplates.h"

namespace Halvex::Vadozu::Pyrel::UI {

namespace {

// Anchors run from corner to corner, so the layer follows its parent's size at whatever resolution
// the canvas ends up with.
Engine::GameObject& Stretched(const char* name, Engine::Transform& parent) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent);
  Engine::RectTransform::Of(object).Place({0.0f, 0.0f}, {1.0f, 1.0f});
  return object;
}

}  // namespace

void MainCanvasTemplate::Register() {
  const std::string path(Shell::PyrelConstant::UI_MAIN_PATH);
  // The canvas path stands for the whole set: once it is found, none of the registrations below
  // run again.
  if (Engine::ObjectTemplate::Find(path) != nullptr) return;
  UIMainTemplates::RegisterAll();
  // Popups with their own look first; the rest get the plain panel.
  Popop::Gacha::UIGachaTemplates::Register();
  Popop::Main::UICollectibleTemplates::Register();
  Popop::Main::UICardDetailTemplates::Register();
  Popop::NewPacks::UINewPacksTemplates::Register();
  Popop::Main::UIPeriodicTemplates::Register();
  Popop::Main::UIOfflineTemplates::Register();
  Popop::Customization::UICustomizationTemplates::Register();
  Popop::Setting::UISettingTemplates::Register();
  Mission::MissionTemplates::Register();
  Popop::Dialog::UIDialogTemplates::Register();
  Popop::Dialog::UIPeriodicDialogTemplates::Register();
  Popop::UIRankTemplates::Register();
  Popop::UIPurchaseTemplates::Register();
  Popop::UIRatingTemplates::Register();
  Cloudsave::CloudsaveTemplates::Register();
  // Must stay behind the specific popup registrations above, since it supplies the plain panel for
  // the ids they left open.
  Popop::UIPopupTemplates::RegisterAll();
  // The recipe captures nothing, so it does not depend on this call's locals still being alive
  // when it runs.
  Engine::ObjectTemplate::Register(path, [](Engine::GameObject& root) {
    Engine::RectTransform::Of(root);
    root.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    // Halfway between matching width and matching height, so neither side of the screen alone
    // decides the scale.
    scaler.SetMatchWidthOrHeight(0.5f);

    // Sibling 0; the display's Init puts the header at 1 and the side arrows at 2.
    Engine::GameObject& pages = Stretched(PAGES_NAME, root.transform());
    Page::UIPageMainTemplates::Build(pages.transform());

    // Effects and popups are created as siblings 1 and 2; once the header and the arrows are
    // inserted at 1 and 2, they end up at 3 and 4, with popups still last.
    Engine::GameObject& effects = Stretched(EFFECTS_NAME, root.transform());
    Engine::GameObject& popups = Stretched(POPUPS_NAME, root.transform());
    Popop::UIPopupTemplates::ConfigureManager(popups.AddComponent<Popop::UIPopupMain>());

    UIMain& display = root.AddComponent<UIMain>();
    // The layer belongs to the same tree as the display that points to it. It is set before
    // ConfigureDisplay, which receives the display with its effect layer already in place.
    display.effectParent = &effects;
    UIMainTemplates::ConfigureDisplay(display);
  });
}

}  // namespace Halvex::Vadozu::Pyrel::UI
