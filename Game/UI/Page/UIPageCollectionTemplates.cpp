/*
 * Builds in code the object trees of two scrolled card pages and of the cards that fill them. A
 * page builder makes sure both card templates are registered, lays out the title, the masked
 * scroll view and the three groups, then adds the page component and hands it the parts. The card
 * builders are registered under a path and run apart from the pages: they add the card component
 * to the root, create the picture, then the shared widgets, and store pointers to them in the
 * component. Creation order matters, since later siblings are drawn over earlier ones.
 */
#include "Game/UI/Page/UIPageCollectionTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/FigureArt.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/UI/Page/CollectionLayout.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/Main/PopupWidgets.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

using T = UIPageCollectionTemplates;
using W = Popop::Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;

// Widget positions are measured from the card's centre, so these are the distances to its edges,
// 150 and 200. The rarity badge, for example, sits at (-150 + 36, 200 - 36) = (-114, 164); being
// 56 wide, it ends 8 units inside the left and top edges.
constexpr float kHalfWidth = T::CARD_WIDTH / 2.0f;
constexpr float kHalfHeight = T::CARD_HEIGHT / 2.0f;
constexpr Engine::Vector2 kPictureCentre{0.0f, 40.0f};
constexpr float kPictureSize = 220.0f;
constexpr Engine::Color kShardFilling{1.0f, 0.75f, 0.2f, 1.0f};
constexpr Engine::Color kShardFull{0.35f, 0.85f, 0.35f, 1.0f};

// Returns the image it was given, so that a caller can chain further settings. Sliced drawing
// keeps the sprite's borders unscaled when the widget is resized.
Engine::Image& Sliced(Engine::Image& image, const char* textureName) {
  image.SetSprite(Sprites::Get(textureName));
  image.SetType(Engine::Image::Type::Sliced);
  return image;
}

// Anchors at both corners with zero offsets make the child follow the parent's size.
Engine::GameObject& Stretched(const std::string& name, Engine::GameObject& parent) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform::Of(object).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
  return object;
}

// Texture name prefixes. A rarity name is appended to each, so both must end right where that name
// begins.
struct CardRarityNames {
  const char* plain;
  const char* levelled;
};

// The widgets both kinds of card share; the kind's picture comes first so the frame lies over it.
template <class Card>
void BuildCardWidgets(Engine::GameObject& root, Card& card, const CardRarityNames& frames) {
  Engine::RectTransform::Of(root).SetSizeDelta({T::CARD_WIDTH, T::CARD_HEIGHT});
  // The clear image covers the whole card and gives the button a surface to take taps on, without
  // drawing anything.
  Engine::Image& hit = root.AddComponent<Engine::Image>();
  hit.SetColor(Engine::Color::Clear());
  Engine::Button& button = root.AddComponent<Engine::Button>();
  button.SetTargetGraphic(&hit);
  // Locked cards take no tap until their rank is reached.
  button.SetInteractable(false);
  card.button = &button;

  // Created after the picture and before the frame, so that it darkens the picture but leaves the
  // frame untouched. It starts hidden.
  Engine::GameObject& tint = W::ImageWidget("Tint", root, kPictureCentre, {kPictureSize, kPictureSize})
                                 .gameObject();
  tint.GetComponent<Engine::Image>()->SetColor(Art::Palette::Ink.WithAlpha(0.6f));
  tint.SetActive(false);
  card.tint = &tint;

  card.frameBase = &W::ImageWidget("Frame", root, {}, {T::CARD_WIDTH, T::CARD_HEIGHT});

  // Stands over the picture while the facility or tenant is unknown; the page switches it off on
  // its own, which is why the card keeps the object and not the text.
  Engine::Text& mark = W::TextWidget("Marker", root, kPictureCentre, {kPictureSize, kPictureSize}, 150, "?");
  mark.SetColor(Art::Palette::Paper);
  card.marker = &mark.gameObject();

  card.rarity = &W::ImageWidget("Rarity", root, {-kHalfWidth + 36, kHalfHeight - 36}, {56, 56});

  // The level text is a sibling of its base, not a child, so the two have to be switched on and
  // off separately.
  Engine::GameObject& levelBase = W::Widget("Level Base", root, {0, kHalfHeight - 27}, {140, 44});
  card.levelBase = &levelBase;
  card.level = &W::TextWidget("Level", root, {0, kHalfHeight - 27}, {150, 44}, 24);
  card.level->SetColor(Art::Palette::Paper);

  // The placeholder stays until the page writes the real name from the table row.
  card.displayName = &W::TextWidget("Name", root, {0, -108}, {T::CARD_WIDTH - 30, 46}, 30, "???");
  card.displayName->SetColor(Art::Palette::Ink);

  // The requirement plate and the shard bar below share one spot, y = -200 + 42 = -158, so a card
  // should show one or the other. The requirement text is a sibling of its plate and must be
  // hidden along with it.
  Engine::GameObject& requirementBase = W::Widget("Requirement Base", root, {0, -kHalfHeight + 42}, {230, 46});
  Sliced(requirementBase.AddComponent<Engine::Image>(), Sprites::BUTTON_GREY).SetRaycastTarget(false);
  card.requirementBase = &requirementBase;
  card.requirement = &W::TextWidget("Requirement", root, {0, -kHalfHeight + 42}, {230, 46}, 26);
  card.requirement->SetColor(Art::Palette::Paper);

  // Shards are counted in whole cards, hence the whole-number slider. The info text is a child of
  // the slider and so disappears together with it.
  const W::Bar bar = W::ProgressBar("Shard Bar", root, {0, -kHalfHeight + 42}, {240, 40});
  bar.slider.SetWholeNumbers(true);
  card.shardBar = &bar.slider;
  card.shardBarFill = &bar.fill;
  card.shardInfo = &W::TextWidget("Info", bar.slider.gameObject(), {}, {240, 40}, 24);
  card.shardInfo->SetColor(Art::Palette::Ink);
  card.shardBarFillColor = kShardFilling;
  card.shardBarFillColorFull = kShardFull;

  // The dot and the arrow overlap in the top right corner, at (124, 174) and (122, 166). Both
  // start hidden, and showing both at once would draw the arrow over the dot.
  Engine::Image& dot = W::ImageWidget("Notification", root, {kHalfWidth - 26, kHalfHeight - 26}, {48, 48});
  dot.SetSprite(Sprites::Get(Sprites::NOTIFICATION));
  dot.gameObject().SetActive(false);
  card.notification = &dot.gameObject();
  Engine::Image& arrow = W::ImageWidget("Arrow", root, {kHalfWidth - 28, kHalfHeight - 34}, {44, 52});
  arrow.SetSprite(Sprites::Get(Sprites::BADGE_ARROW));
  arrow.gameObject().SetActive(false);
  card.notificationArrow = &arrow.gameObject();

  // Created anew for each card built, so a change to one card's material does not reach the
  // others.
  card.greyscaleMaterial = std::make_shared<Engine::Material>("Greyscale");
  // The three lists are filled in the same pass, so one index means the same rarity in all of
  // them. Adding to one list alone would break that match.
  for (const char* rarity : Sprites::RARITY_NAMES) {
    card.raritySprites.push_back(Sprites::Get(std::string("rarity_") + rarity));
    card.plainFrames.push_back(Sprites::Get(std::string(frames.plain) + rarity));
    card.levelledFrames.push_back(Sprites::Get(std::string(frames.levelled) + rarity));
  }
}

// Gives back two results: the image through the reference and the changer as the return value. The
// changer knows its asset type and target from here on, but no id is set yet.
Framework::Asset::AssetChanger& Picture(Engine::GameObject& root, Engine::Image*& image, const char* assetType) {
  image = &W::ImageWidget("Picture", root, kPictureCentre, {kPictureSize, kPictureSize});
  auto& changer = image->gameObject().AddComponent<Framework::Asset::AssetChanger>();
  changer.AssetType = assetType;
  changer.TargetImage = image;
  return changer;
}

// The component is added first because the widgets are stored in its fields, and the picture is
// made before the shared widgets so that the frame covers its edges.
void BuildTenantCard(Engine::GameObject& root) {
  UIPageTenantPrefab& card = root.AddComponent<UIPageTenantPrefab>();
  Engine::Image* photo = nullptr;
  card.photoChanger = &Picture(root, photo, Art::FigureArt::TENANT_CARD_ASSET_TYPE);
  card.photo = photo;
  BuildCardWidgets(root, card, {"card_frame_", "card_frame_level_"});
}

void BuildFacilityCard(Engine::GameObject& root) {
  UIPageFacilityPrefab& card = root.AddComponent<UIPageFacilityPrefab>();
  // Picture fills a plain pointer, while the card's field is a Ref, so the result passes through
  // this local.
  Engine::Image* sprite = nullptr;
  card.spriteChanger = &Picture(root, sprite, Art::FigureArt::FACILITY_ASSET_TYPE);
  card.sprite = sprite;
  BuildCardWidgets(root, card, {"facility_frame_", "facility_frame_level_"});
}

// Pointers into the tree just built, which owns the objects. The parents follow the order of
// GROUP_TITLES: obtained, unlocked, locked.
struct PageParts {
  Engine::Image* background = nullptr;
  Engine::RectTransform* content = nullptr;
  std::array<Engine::Transform*, 3> parents{};
};

// Title row on top, the scrolled list under it with one titled group per card group.
PageParts BuildList(Engine::GameObject& page, const char* title) {
  PageParts parts;
  // The first child of the page, so that everything added later is drawn over it.
  Engine::GameObject& plate = Stretched("Background", page);
  parts.background = &Sliced(plate.AddComponent<Engine::Image>(), Sprites::PANEL);
  parts.background->SetRaycastTarget(false);

  Engine::GameObject& heading = Engine::GameObject::Create("Title", &page.transform());
  // A strip along the top edge, TITLE_HEIGHT tall and inset by 40 on both sides.
  Engine::RectTransform::Of(heading).Place({0, 1}, {1, 1}, {40, -T::TITLE_HEIGHT}, {-40, 0});
  Engine::Text& name = heading.AddComponent<Engine::Text>();
  name.SetText(title);
  name.SetFontSize(48);
  name.SetAlignment(Engine::RectAlignment::MiddleLeft);
  name.SetColor(Art::Palette::Ink);
  name.SetRaycastTarget(false);

  Engine::GameObject& view = Engine::GameObject::Create("Scroll View", &page.transform());
  // Fills what the title strip leaves, with a margin of 20 on the other sides: on a page 1000 tall
  // the view is 1000 - 100 - 20 = 880 tall.
  Engine::RectTransform::Of(view).Place({0, 0}, {1, 1}, {20, 20}, {-20, -T::TITLE_HEIGHT});
  // The clear image lets a drag that starts in a gap between cards still reach the scroll view.
  view.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
  view.AddComponent<Engine::RectMask>();
  Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
  scroll.SetHorizontal(false);

  Engine::GameObject& content = Engine::GameObject::Create("Content", &view.transform());
  Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
  // Anchored and pivoted at the top edge, the content grows downwards when its height changes, so
  // the first group keeps its place. The zero width delta means the full width of the view.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  contentRect.SetAnchoredPosition({0, 0});
  scroll.SetContent(&contentRect);
  parts.content = &contentRect;
  CollectionLayout& layout = content.AddComponent<CollectionLayout>();

  // The index i ties together the title, the layout's group and grid, and the parent handed to the
  // page; all of them must keep the same order.
  for (std::size_t i = 0; i < 3; ++i) {
    Engine::GameObject& group = Engine::GameObject::Create(T::GROUP_TITLES[i], &content.transform());
    Engine::RectTransform& groupRect = Engine::RectTransform::Of(group);
    groupRect.SetAnchors({0, 1}, {1, 1});
    groupRect.SetPivot({0.5f, 1});
    Engine::GameObject& header = Engine::GameObject::Create("Header", &group.transform());
    // The header's height is read from the layout component, and the card area below starts at the
    // same offset, so the two meet without a gap or an overlap.
    Engine::RectTransform::Of(header).Place({0, 1}, {1, 1}, {20, -layout.headerHeight}, {0, 0});
    Engine::Text& label = header.AddComponent<Engine::Text>();
    label.SetText(T::GROUP_TITLES[i]);
    label.SetFontSize(36);
    label.SetAlignment(Engine::RectAlignment::MiddleLeft);
    label.SetColor(Art::Palette::Ink);
    label.SetRaycastTarget(false);

    Engine::GameObject& cards = Engine::GameObject::Create("Cards", &group.transform());
    Engine::RectTransform::Of(cards).Place({0, 0}, {1, 1}, {0, 0}, {0, -layout.headerHeight});
    Engine::GridLayoutGroup& grid = cards.AddComponent<Engine::GridLayoutGroup>();
    // Three columns of 300 with two gaps of 30 take 960 units of width, centred in the group.
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(T::COLUMNS);
    grid.SetCellSize({T::CARD_WIDTH, T::CARD_HEIGHT});
    grid.SetSpacing({30, 30});
    grid.SetChildAlignment(Engine::RectAlignment::UpperCenter);
    layout.groups[i] = &groupRect;
    layout.grids[i] = &grid;
    parts.parents[i] = &cards.transform();
    // The page shows a group once it holds cards.
    group.SetActive(false);
  }
  return parts;
}

// A template because the two pages derive from different instances of CollectionPage, which share
// field names but no common type. The indices must match the group order used when the list was
// built.
template <class Page>
void Wire(Page& page, const PageParts& parts, const char* cardPath) {
  page.background = parts.background;
  page.obtainedParent = parts.parents[0];
  page.unlockedParent = parts.parents[1];
  page.lockedParent = parts.parents[2];
  page.cardPrefab = cardPath;
}

// Both page builders call this, in whichever order, so a path that is already registered is
// skipped.
void RegisterCards() {
  if (Engine::ObjectTemplate::Find(T::TENANT_CARD_PATH) == nullptr) Engine::ObjectTemplate::Register(T::TENANT_CARD_PATH, BuildTenantCard);
  if (Engine::ObjectTemplate::Find(T::FACILITY_CARD_PATH) == nullptr) {
    Engine::ObjectTemplate::Register(T::FACILITY_CARD_PATH, BuildFacilityCard);
  }
}

}  // namespace

void UIPageCollectionTemplates::BuildTenantPage(Engine::GameObject& page) {
  RegisterCards();
  const PageParts parts = BuildList(page, "Penghuni");
  // The counter takes the same strip as the title; the title is aligned left and the counter
  // right, so they share the row.
  Engine::GameObject& counterObject = Engine::GameObject::Create("Counter", &page.transform());
  Engine::RectTransform::Of(counterObject).Place({0, 1}, {1, 1}, {40, -TITLE_HEIGHT}, {-40, 0});
  Engine::Text& counter = counterObject.AddComponent<Engine::Text>();
  counter.SetFontSize(44);
  counter.SetAlignment(Engine::RectAlignment::MiddleRight);
  counter.SetColor(Art::Palette::Ink);
  counter.SetRaycastTarget(false);

  // The component goes on once the tree stands and gets its references in the same call, before
  // the page's first frame builds the list from them.
  UIPageTenantMain& tenants = page.AddComponent<UIPageTenantMain>();
  Wire(tenants, parts, TENANT_CARD_PATH);
  tenants.counter = &counter;
  tenants.contentRect = parts.content;
}

// Facilities have no counter and pass on no content rect, so the shared wiring is enough.
void UIPageCollectionTemplates::BuildFacilityPage(Engine::GameObject& page) {
  RegisterCards();
  const PageParts parts = BuildList(page, "Fasilitas");
  Wire(page.AddComponent<UIPageFacilityMain>(), parts, FACILITY_CARD_PATH);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
