/*
 * Builds the widget trees of the gem shop in code and wires them to their components. RegisterAll
 * stores BuildBlock and BuildCard under their paths, and BuildPage hands the same paths to
 * UIPageShopMain, which clones from them when it fills the list. The sizes set here for blocks and
 * scrolled content are starting values: UIPageShopMain::LayoutBlocks replaces the heights once
 * cards exist.
 */
#include "Game/UI/Page/UIPageShopTemplates.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

using D = Popop::Dialog::DialogWidgets;
using W = Popop::Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;
using T = UIPageShopTemplates;

// Pins the object by its top centre, so y offsets count down from the parent's top and a change of
// height moves only the bottom edge. LayoutBlocks depends on this when it places and resizes
// blocks.
void TopAnchored(Engine::GameObject& object) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
}

void BuildBlock(Engine::GameObject& root) {
  // Only header high at first; the height of the cards is added by LayoutBlocks.
  Engine::RectTransform::Of(root).SetSizeDelta({T::LIST_WIDTH, UIPageShopMain::BLOCK_HEADER});
  TopAnchored(root);
  auto& block = root.AddComponent<UIPageShopCategories>();
  Engine::Text& title = W::TextWidget("Title", root, {0, 0}, {T::LIST_WIDTH, UIPageShopMain::BLOCK_HEADER}, 44);
  // Held at the block's top: the block grows downward with its cards.
  TopAnchored(title.gameObject());
  Engine::RectTransform::Of(title.gameObject()).SetAnchoredPosition({0, 0});
  // Ink: the blocks stand on the page's light plate.
  title.SetColor(Art::Palette::Ink);
  auto& label = title.gameObject().AddComponent<Framework::Localization::LocalizationObject>();
  label.TargetText = &title;
  label.StringType = "Shop_Category";
  block.ContentCategoryLabel = &label;
  // Starts right below the title with no height, and carries the grid whose column count, cell
  // size and spacing LayoutBlocks reads back.
  Engine::GameObject& cards = W::Widget("Content", root, {0, -UIPageShopMain::BLOCK_HEADER}, {T::LIST_WIDTH, 0});
  TopAnchored(cards);
  auto& grid = cards.AddComponent<Engine::GridLayoutGroup>();
  grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // Three cards and two gaps take 3 * 320 + 2 * 20 = 1000, which fits the list width of 1020; a
  // wider card or gap has to keep within that.
  grid.SetConstraintCount(3);
  grid.SetCellSize({T::CARD_WIDTH, T::CARD_HEIGHT});
  grid.SetSpacing({20, 20});
  grid.SetChildAlignment(Engine::RectAlignment::UpperCenter);
  block.ContentParent = &Engine::RectTransform::Of(cards);
}

void BuildCard(Engine::GameObject& root) {
  Engine::RectTransform::Of(root).SetSizeDelta({T::CARD_WIDTH, T::CARD_HEIGHT});
  D::Sliced(root.AddComponent<Engine::Image>(), Sprites::PANEL);
  auto& card = root.AddComponent<UIPageShopPrefab>();
  // The button sits on the card's root, so the whole card is the tap area and the price plate is
  // just a picture.
  card.button = &root.AddComponent<Engine::Button>();
  card.icon = &D::AssetPicture("Icon", root, {0, 90}, {140, 140}, Popop::Main::UIPopopMainPeriodic::ICON_ASSET_TYPE);
  card.displayName = &D::Ink("Name", root, {0, -35}, {300, 100}, 30);
  Engine::GameObject& price = W::Widget("Price", root, {0, -135}, {240, 76});
  // The plate does not take raycasts, so a tap on the price still reaches the card's button.
  D::Sliced(price.AddComponent<Engine::Image>(), Sprites::BUTTON_GREEN).SetRaycastTarget(false);
  D::Picture("Gem", price, {-80, 0}, {52, 52}, Sprites::ICON_GEM);
  card.displayPrice = &W::TextWidget("Value", price, {25, 0}, {150, 70}, 36);
}

}  // namespace

void UIPageShopTemplates::RegisterAll() {
  Engine::ObjectTemplate::Register(BLOCK_PATH, BuildBlock);
  Engine::ObjectTemplate::Register(CARD_PATH, BuildCard);
}

void UIPageShopTemplates::BuildPage(Engine::GameObject& page) {
  // The templates must be registered before the shop's Start, because BuildList clones blocks and
  // cards by path.
  RegisterAll();
  // The plate the collection pages stand on too, so the world does not show through the cards.
  Engine::GameObject& plate = W::Widget("Background", page, {}, {0, 0});
  Engine::RectTransform::Of(plate).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
  D::Sliced(plate.AddComponent<Engine::Image>(), Sprites::PANEL).SetRaycastTarget(false);
  Engine::GameObject& header = W::Widget("Gems", page, {0, -60}, {T::LIST_WIDTH, 100});
  TopAnchored(header);
  D::Sliced(header.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  D::Picture("Gem", header, {-440, 0}, {70, 70}, Sprites::ICON_GEM);
  Engine::Text& value = W::TextWidget("Gem Value", header, {-220, 0}, {340, 90}, 44);
  value.SetAlignment(Engine::RectAlignment::MiddleLeft);
  value.SetColor(Art::Palette::Paper);
  Engine::Button& buy =
      D::LabelledButton("Gem Button", header, {340, 0}, {300, 84}, Sprites::BUTTON_GREEN, "Beli Permata");
  // The label's default size runs past the button.
  buy.gameObject().transform().Find("Label")->gameObject().GetComponent<Engine::Text>()->SetFontSize(38);

  // The list starts below the header's mission buttons, which hang over the maximised panel.
  Engine::GameObject& view = W::Widget("Scroll View", page, {}, {0, 0});
  // Stretches over the page but leaves out the top 310 units, where the gem bar sits.
  Engine::RectTransform::Of(view).Place({0, 0}, {1, 1}, {0, 0}, {0, -T::LIST_TOP});
  view.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
  view.AddComponent<Engine::RectMask>();
  auto& scroll = view.AddComponent<Engine::ScrollRect>();
  scroll.SetHorizontal(false);
  // Has no height until LayoutBlocks sets it to the sum of the shown blocks; that height is what
  // the view can scroll over.
  Engine::GameObject& content = W::Widget("Content", view, {0, 0}, {T::LIST_WIDTH, 0});
  TopAnchored(content);
  scroll.SetContent(&Engine::RectTransform::Of(content));
  scroll.SetViewport(&Engine::RectTransform::Of(view));

  Engine::GameObject& shine = W::Widget("Effect Shine", page, {}, {0, 0});
  Engine::RectTransform::Of(shine).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
  shine.AddComponent<Engine::ParticleSystem>(1.5f, 6.0f, 12).SetPlayOnAwake(false);

  // Start reads these references, so all of them have to be set before it runs; without content,
  // for one, BuildList returns with no list built.
  auto& shop = page.AddComponent<UIPageShopMain>();
  shop.content = &Engine::RectTransform::Of(content);
  shop.collectionPrefab = BLOCK_PATH;
  shop.shopUIPrefab = CARD_PATH;
  shop.gemValue = &value;
  shop.gemButton = &buy;
  shop.effectShine = shine.GetComponent<Engine::ParticleSystem>();
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
