/*
 * Builds the bottom panel's object tree in one pass: a dimmer over the game, the panel with its
 * four pages, the drag handle and the tab bar. The order of creation matters, because the panel
 * component takes its pages from the hierarchy and is added last, once they exist. BuildTab fills
 * one UIPageTab per button, BuildRoomPage wires the room list, and the other pages come from their
 * own template classes. The look set here matches the panel's initial state: tab 0 open at the
 * normal height.
 */
#include "Game/UI/Page/UIPageMainTemplates.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Shell/DraggableButton.h"
#include "Game/Tutorial/TutorialSpotlightable.h"
#include "Game/UI/Page/UIPageCollectionTemplates.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageRoomTemplates.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageShopTemplates.h"
#include "Game/UI/Page/UIPageTenantMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

using T = UIPageMainTemplates;

constexpr float kReferenceHeight = 1920.0f;
constexpr Engine::Color kInactiveIcon{0.55f, 0.55f, 0.6f, 1.0f};
constexpr Engine::Color kInactiveFrame{0.75f, 0.75f, 0.8f, 1.0f};
constexpr float kBounceLength = 0.3f;
using Sprites = Art::InterfaceSprites;
// The tab icons in tab order: rooms, tenants, facilities, shop.
constexpr const char* kTabIcons[UIPageMain::PAGE_COUNT] = {"room", "tenant", "facility", "shop"};

Engine::RectTransform& Place(Engine::GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                             Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
  return Engine::RectTransform::Of(object).Place(anchorMin, anchorMax, offsetMin, offsetMax);
}

// Corner anchors with zero offsets make the object follow its parent's size, so it needs no
// resizing when the panel's height changes.
Engine::GameObject& Stretched(const std::string& name, Engine::Transform& parent) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent);
  Place(object, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  return object;
}

void SetScale(Engine::GameObject& object, float scale) { object.transform().SetLocalScale({scale, scale, 1.0f}); }

// One clip shared by every tab icon.
const std::shared_ptr<const Engine::AnimationClip>& BounceClip() {
  // Built on the first call and then kept; the icons get a pointer to const, so none of them can
  // alter the shared curve through it.
  static const std::shared_ptr<const Engine::AnimationClip> clip = [] {
    auto made = std::make_shared<Engine::AnimationClip>("tab_bounce", kBounceLength, Engine::WrapMode::Once);
    Engine::AnimationCurve curve;
    // Starts at 0.6, the scale BuildTab gives a closed icon, so the bounce begins without a jump;
    // it overshoots to 1.15 at 0.18 and settles at 1 at 0.3.
    curve.AddKey(0.0f, 0.6f);
    curve.AddKey(kBounceLength * 0.6f, 1.15f);
    curve.AddKey(kBounceLength, 1.0f);
    made->SetCurve("", curve, SetScale);
    return std::shared_ptr<const Engine::AnimationClip>(made);
  }();
  return clip;
}

Engine::Text& Label(const std::string& name, Engine::GameObject& parent, const std::string& text, int size) {
  Engine::GameObject& object = Stretched(name, parent.transform());
  Engine::Text& label = object.AddComponent<Engine::Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(Engine::RectAlignment::MiddleCenter);
  label.SetRaycastTarget(false);
  return label;
}

// Tab 0 starts open; the others show their closed look.
UIPageTab& BuildTab(Engine::GameObject& bar, int index) {
  // The anchors give each tab a quarter of the bar: tab 2 spans 0.5 to 0.75 of its width.
  const float share = 1.0f / static_cast<float>(UIPageMain::PAGE_COUNT);
  Engine::GameObject& root = Engine::GameObject::Create("Tab " + std::to_string(index), &bar.transform());
  Place(root, {share * static_cast<float>(index), 0}, {share * static_cast<float>(index + 1), 1}, {0, 0}, {0, 0});
  UIPageTab& tab = root.AddComponent<UIPageTab>();
  const bool open = index == 0;

  Engine::GameObject& frame = Stretched("Frame", root.transform());
  tab.frameRect = &Engine::RectTransform::Of(frame);
  tab.frame = &frame.AddComponent<Engine::Image>();
  tab.frame->SetSprite(Sprites::Get(Sprites::TAB));
  tab.frame->SetType(Engine::Image::Type::Sliced);
  tab.frame->SetColor(open ? Engine::Color::White() : kInactiveFrame);
  tab.frameButton = &frame.AddComponent<Engine::Button>();
  tab.frameButton->SetTargetGraphic(tab.frame);
  // The collection tabs open once the first card of their kind is owned.
  tab.frameButton->SetInteractable(index != 1 && index != 2);
  // Moves the whole frame, and with it the icon and label, which are its children. The
  // notification dot hangs on the tab's root and stays put.
  tab.frameRect->SetAnchoredPosition(open ? Engine::Vector2{0, 0} : Engine::Vector2{0, -30});
  if (index == 0) {
    // The first lesson brings the rooms back into view through this tab.
    auto& target = root.AddComponent<Tutorial::TutorialSpotlightable>();
    target.id = Tutorial::TutorialSpotlightable::ROOM_TAB;
    // Invokes the button's own click event, so the lesson shares the handlers of a tap. The button
    // is looked up at the time of the call, and a missing one makes this do nothing.
    target.callback = [button = Engine::Ref<Engine::Button>(tab.frameButton.Get())] {
      if (Engine::Button* pressed = button.Get()) pressed->onClick().Invoke();
    };
  }

  Engine::GameObject& icon = Engine::GameObject::Create("Icon", &frame.transform());
  // The icon sits above the label, so a closed tab, sunk by 30 units, still shows both apart.
  tab.iconRect = &Place(icon, {0.5f, 0.62f}, {0.5f, 0.62f}, {-60, -60}, {60, 60});
  tab.icon = &icon.AddComponent<Engine::Image>();
  tab.icon->SetSprite(Sprites::Get(std::string(Sprites::TAB_ICON_PREFIX) + kTabIcons[index]));
  tab.icon->SetColor(open ? Engine::Color::White() : kInactiveIcon);
  tab.icon->SetRaycastTarget(false);
  tab.iconRect->SetAnchoredPosition(open ? Engine::Vector2{0, 22} : Engine::Vector2{0, 0});
  if (!open) icon.transform().SetLocalScale({0.6f, 0.6f, 0.0f});
  tab.iconAnim = &icon.AddComponent<Engine::Animation>();
  tab.iconAnim->SetDefaultClip(BounceClip());
  // Playing on enable would run the bounce on closed icons too and leave them at scale 1 instead
  // of 0.6.
  tab.iconAnim->SetPlayOnEnable(false);

  Engine::Text& name = Label("Label", frame, T::TAB_LABELS[index], 30);
  // Dark ink on the light tab.
  name.SetColor(Art::Palette::Ink);
  // Above the bottom edge, which a closed tab sinks below.
  Place(name.gameObject(), {0, 0.2f}, {1, 0.42f}, {0, 0}, {0, 0});

  Engine::GameObject& dot = Engine::GameObject::Create("Notification", &root.transform());
  Place(dot, {1, 1}, {1, 1}, {-60, -60}, {-20, -20});
  Engine::Image& red = dot.AddComponent<Engine::Image>();
  red.SetSprite(Sprites::Get(Sprites::NOTIFICATION));
  red.SetRaycastTarget(false);
  dot.SetActive(false);
  tab.notification = &dot;
  return tab;
}

// A page: its own canvas, off for the collection and shop pages until the panel hides them
// after their first frame.
Engine::GameObject& PageObject(const std::string& name, Engine::GameObject& pages, bool canvasOn) {
  Engine::GameObject& page = Stretched(name, pages.transform());
  // The panel finds its pages by these canvases, so a page without one would shift the later pages
  // to the wrong tabs.
  page.AddComponent<Engine::Canvas>().SetEnabled(canvasOn);
  return page;
}

void BuildRoomPage(Engine::GameObject& page) {
  Engine::GameObject& view = Stretched("Scroll View", page.transform());
  Engine::Image& surface = view.AddComponent<Engine::Image>();
  surface.SetColor(Engine::Color::Clear());
  view.AddComponent<Engine::RectMask>();
  Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
  scroll.SetHorizontal(false);
  Shell::DraggableButton& drag = view.AddComponent<Shell::DraggableButton>();

  Engine::GameObject& content = Engine::GameObject::Create("Content", &view.transform());
  Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
  // Pinned by its top edge, the content grows downward and a positive anchored y scrolls it up,
  // which UIPageRoomMain::Focus relies on. The height starts at 0 and is set by FitContent.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  contentRect.SetAnchoredPosition({0, 0});
  Engine::GridLayoutGroup& grid = content.AddComponent<Engine::GridLayoutGroup>();
  grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(1);
  grid.SetCellSize({UIPageRoomTemplates::ENTRY_WIDTH, UIPageRoomTemplates::ENTRY_HEIGHT});
  // UIPageRoomMain::FitContent uses the same constant in its row step; if the two differed, the
  // content height would no longer fit the entries.
  grid.SetSpacing({0, Camera::CameraPagination::CONTENT_SPACE});
  grid.SetChildAlignment(Engine::RectAlignment::UpperCenter);
  scroll.SetContent(&contentRect);

  // The fields must be set before the page's Start, which hooks the drag surface once and skips it
  // when unset.
  UIPageRoomMain& room = page.AddComponent<UIPageRoomMain>();
  room.scrollrect = &scroll;
  room.content = &contentRect;
  room.draggableButton = &drag;
}

void BuildShopPage(Engine::GameObject& page) { UIPageShopTemplates::BuildPage(page); }

}  // namespace

void UIPageMainTemplates::Build(Engine::Transform& parent) {
  // The dimmer lies under the panel and over the game.
  Engine::GameObject& dimmerObject = Stretched("Panel Dimmer", parent);
  Engine::Image& dimmer = dimmerObject.AddComponent<Engine::Image>();
  dimmer.SetColor(Engine::Color::Black().WithAlpha(0.0f));
  dimmer.SetEnabled(false);

  Engine::GameObject& root = Engine::GameObject::Create("Bottom Panel", &parent);
  Engine::RectTransform& panel = Engine::RectTransform::Of(root);
  // The anchors give the panel 0.05 of its parent, 96 units of 1920, and the size delta adds to
  // that: 96 + 798 = 894 at the normal height, 96 + 1648 = 1744 maximised. With the pivot on the
  // bottom edge it grows upward.
  panel.SetAnchors({0, 0}, {1, PANEL_BASE_HEIGHT / kReferenceHeight});
  panel.SetPivot({0.5f, 0});
  panel.SetAnchoredPosition({0, 0});
  // Equal to the panel's initial target size, so the panel starts with no distance to ease.
  panel.SetSizeDelta({0, UIPageMain::HALF_PANEL_SIZE});

  // Pages come first: the panel takes its descendant canvases, in hierarchy order, as the pages
  // of its tabs.
  Engine::GameObject& pages = Stretched("Pages", root.transform());
  // Raises the pages' lower edge above the tab bar; at the normal height in a 1920 parent they
  // keep 894 - 180 = 714 units.
  Place(pages, {0, 0}, {1, 1}, {0, TAB_BAR_HEIGHT}, {0, 0});
  // These four calls must follow the tab indexes 0 to 3; swapping two would put pages under the
  // wrong tabs. Only the room page's canvas starts on, because tab 0 is the open one.
  BuildRoomPage(PageObject("Room Page", pages, true));
  UIPageCollectionTemplates::BuildTenantPage(PageObject("Tenant Page", pages, false));
  UIPageCollectionTemplates::BuildFacilityPage(PageObject("Facility Page", pages, false));
  BuildShopPage(PageObject("Shop Page", pages, false));

  Engine::GameObject& handleObject = Engine::GameObject::Create("Navigation", &root.transform());
  Engine::RectTransform& handleRect = Engine::RectTransform::Of(handleObject);
  // Anchored to the panel's top edge with the pivot at its own bottom, the handle sits just above
  // the panel and rides along as the height changes.
  handleRect.SetAnchors({0, 1}, {1, 1});
  handleRect.SetPivot({0.5f, 0});
  handleRect.SetSizeDelta({0, HANDLE_HEIGHT});
  handleRect.SetAnchoredPosition({0, 0});
  Engine::Image& handleImage = handleObject.AddComponent<Engine::Image>();
  handleImage.SetSprite(Sprites::Get(Sprites::HANDLE));
  handleImage.SetType(Engine::Image::Type::Sliced);
  Shell::DraggableButton& handle = handleObject.AddComponent<Shell::DraggableButton>();

  Engine::GameObject& bar = Engine::GameObject::Create("Tabs", &root.transform());
  Engine::RectTransform& barRect = Engine::RectTransform::Of(bar);
  barRect.SetAnchors({0, 0}, {1, 0});
  barRect.SetPivot({0.5f, 0});
  barRect.SetSizeDelta({0, TAB_BAR_HEIGHT});
  barRect.SetAnchoredPosition({0, 0});
  std::array<UIPageTab*, UIPageMain::PAGE_COUNT> tabs{};
  for (int i = 0; i < UIPageMain::PAGE_COUNT; ++i) tabs[static_cast<std::size_t>(i)] = &BuildTab(bar, i);

  // Added last: the panel gathers its page canvases when it wakes.
  UIPageMain& main = root.AddComponent<UIPageMain>();
  main.panel = &panel;
  main.panelDimmer = &dimmer;
  main.navigationButton = &handle;
  main.nonactiveIconColor = kInactiveIcon;
  main.nonactiveFrameColor = kInactiveFrame;
  main.pageButtonParent = &barRect;
  for (std::size_t i = 0; i < tabs.size(); ++i) main.pageTabs[i] = tabs[i];
  handle.onClick = [self = Engine::Ref<UIPageMain>(&main)] {
    if (self) self->OnClickNavigation();
  };
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
