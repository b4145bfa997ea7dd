/*
 * Registers the recipe from which the sync canvas is built. The build callback sets up the canvas
 * and its scaling, has the helpers create two covers and a save notice, all hidden, then adds the
 * offliner and the driver and gives the driver references to what was made. From then on the
 * driver switches them on and off.
 */
#include "Game/Times/TimesTemplates.h"

#include <memory>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/UI/Popop/Main/PopupWidgets.h"
#include "Game/Times/TimesMain.h"
#include "Game/Times/TimesOffliner.h"

namespace Halvex::Vadozu::Pyrel::Times {

namespace {

constexpr Engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
constexpr Engine::Vector2 kIconSize{160.0f, 160.0f};
// The sync cover hides the game; the ads cover only dims it.
constexpr Engine::Color kMainCoverColor{0.08f, 0.09f, 0.14f, 1.0f};
constexpr Engine::Color kAdsCoverColor{0.0f, 0.0f, 0.0f, 0.6f};

std::shared_ptr<const Engine::Sprite> IconSprite() { return Art::InterfaceSprites::Get(TimesTemplates::ICON_SPRITE); }

// Carries both objects back to the callback, since the driver needs them apart: the cover to
// switch on and off, the icon to turn.
struct Cover {
  Engine::GameObject* cover;
  Engine::GameObject* icon;
};

// A hidden full-screen image that takes every touch, with a turning icon at its centre.
Cover MakeCover(const char* name, Engine::GameObject& canvas, Engine::Color color,
                const std::shared_ptr<const Engine::Sprite>& iconSprite) {
  Engine::GameObject& cover = Engine::GameObject::Create(name, &canvas.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(cover);
  // Anchors in opposite corners with zero offsets make the cover exactly as large as the canvas,
  // whatever the screen shape.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
  Engine::Image& blocker = cover.AddComponent<Engine::Image>();
  blocker.SetColor(color);
  blocker.SetRaycastTarget(true);

  Engine::GameObject& icon = Engine::GameObject::Create(TimesTemplates::ICON_NAME, &cover.transform());
  Engine::RectTransform& iconRect = Engine::RectTransform::Of(icon);
  // Both anchors meet at the centre, so the size delta is the icon's whole size, 160 by 160, and
  // does not grow with the cover.
  iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  iconRect.SetSizeDelta(kIconSize);
  Engine::Image& image = icon.AddComponent<Engine::Image>();
  image.SetSprite(iconSprite);
  image.SetRaycastTarget(false);

  cover.SetActive(false);
  return {&cover, &icon};
}

// A banner at the top of the screen that takes no touch: play goes on under it while saves fail.
Engine::GameObject& MakeSaveNotice(Engine::GameObject& canvas) {
  using W = UI::Popop::Main::PopupWidgets;
  Engine::GameObject& notice = Engine::GameObject::Create(TimesTemplates::SAVE_NOTICE_NAME, &canvas.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(notice);
  // Anchored to the middle of the top edge and moved down by 330 units. At the reference width of
  // 1080 the 960 wide plate leaves 120 units for both sides together.
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetSizeDelta({960.0f, 110.0f});
  rect.SetAnchoredPosition({0.0f, -330.0f});
  Engine::Image& plate = notice.AddComponent<Engine::Image>();
  plate.SetSprite(Art::InterfaceSprites::Get(Art::InterfaceSprites::PANEL_DARK));
  plate.SetType(Engine::Image::Type::Sliced);
  plate.SetRaycastTarget(false);
  W::TextWidget("Text", notice, {}, {900.0f, 90.0f}, 36, std::string(TimesTemplates::SAVE_NOTICE_TEXT))
      .SetColor(Art::Palette::Paper);
  notice.SetActive(false);
  return notice;
}

}  // namespace

void TimesTemplates::RegisterAll() {
  // The icon is looked up once, when RegisterAll runs, and the callback's shared pointer keeps it
  // alive for later builds; the panel sprite of the notice is looked up during the build.
  Engine::ObjectTemplate::Register(std::string(SYNC_CANVAS_PATH), [icon = IconSprite()](Engine::GameObject& root) {
    Engine::RectTransform::Of(root);
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(SYNC_SORTING_ORDER);
    Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(kReferenceResolution);
    scaler.SetMatchWidthOrHeight(0.5f);

    const Cover main = MakeCover(MAIN_COVER_NAME, root, kMainCoverColor, icon);
    const Cover ads = MakeCover(ADS_COVER_NAME, root, kAdsCoverColor, icon);
    Engine::GameObject& notice = MakeSaveNotice(root);

    // The driver wakes once the template is built, so it finds its covers wired; it shows the
    // sync cover itself unless the clock is already in sync.
    TimesOffliner& offliner = root.AddComponent<TimesOffliner>();
    TimesMain& times = root.AddComponent<TimesMain>();
    // The targets all hang under the same root or sit on it, so a built canvas drives its own
    // covers and notice.
    times.offliner = &offliner;
    times.mainCover = main.cover;
    times.mainIcon = main.icon;
    times.adsCover = ads.cover;
    times.adsIcon = ads.icon;
    times.saveNotice = &notice;
  });
}

}  // namespace Halvex::Vadozu::Pyrel::Times
