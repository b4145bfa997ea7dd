/*
 * Builds the customization popup and its wallpaper card in code and wires the widgets to their
 * components. Build passes CARD_PATH to the popup, and UIPopopCustomizationMain instantiates
 * BuildCard's template once per wallpaper, so both templates must be registered before the popup
 * is created. What the widgets show by default is mostly provisional: sprites, texts, tints and
 * visibility are set per card when the list is built and again when wallpapers unlock.
 */
#include "Game/UI/Popop/Customization/UICustomizationTemplates.h"

#include "Engine/Core/Color.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Framework/Package/Localization/LocalizationObject.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/UI/Popop/Customization/UIPopopCustomizationMain.h"
#include "Game/UI/Popop/Customization/UIPopopCustomizationPrefab.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization {

namespace {

using D = Dialog::DialogWidgets;
using W = Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;

// Three columns with 30 between them take 3 * 240 + 2 * 30 = 780, inside the 820 wide scroll view;
// change the card, the column count or the spacing together.
constexpr Engine::Vector2 kCard{240, 300};
constexpr int kColumns = 3;

void BuildCard(Engine::GameObject& root) {
  Engine::RectTransform::Of(root).SetSizeDelta(kCard);
  auto& card = root.AddComponent<UIPopopCustomizationPrefab>();
  Engine::Image& hit = root.AddComponent<Engine::Image>();
  // The clear image covers the whole card and serves as the button's target, so the card's look is
  // left to the frame and the wallpaper picture.
  hit.SetColor(Engine::Color::Clear());
  Engine::Button& button = root.AddComponent<Engine::Button>();
  button.SetTargetGraphic(&hit);
  card.button = &button;

  // Reaches 15 past the card on each side. It is created before the frame and so lies behind it,
  // leaving just the rim visible.
  Engine::Image& glow = W::ImageWidget("Highlight", root, {}, {kCard.x + 30, kCard.y + 30});
  glow.SetSprite(Sprites::Get(Sprites::GLOW));
  card.highlight = &glow.gameObject();
  // The sprite given here is a default; BuildList swaps it for an entry of frameSprites.
  card.frame = &D::Sliced(W::ImageWidget("Frame", root, {}, kCard), Sprites::ROOM_CARD);
  card.wallpaper = &W::ImageWidget("Wallpaper", root, {0, 34}, {200, 200});

  Engine::Text& name = W::TextWidget("Name", root, {0, -90}, {kCard.x - 20, 36}, 26);
  name.SetColor(Art::Palette::Paper);
  card.wallpaperName = &name.gameObject().AddComponent<Framework::Localization::LocalizationObject>();
  card.wallpaperText = &W::TextWidget("Unlock", root, {0, -124}, {kCard.x - 20, 30}, 22);
  card.wallpaperText->SetColor(Art::Palette::Paper);

  Engine::GameObject& premium = W::Widget("Premium", root, {-58, 122}, {110, 40});
  D::Sliced(premium.AddComponent<Engine::Image>(), Sprites::BUTTON_ORANGE).SetRaycastTarget(false);
  W::TextWidget("Label", premium, {}, {110, 40}, 22, "Premium");
  card.premium = &premium;

  // The cover dims the picture until the card unlocks.
  Engine::Image& cover = W::ImageWidget("Lock Cover", root, {0, 34}, {200, 200});
  cover.SetColor(Art::Palette::Ink.WithAlpha(0.55f));
  Engine::Text& lock = W::TextWidget("Locked", cover.gameObject(), {}, {200, 60}, 30, "Terkunci");
  lock.SetColor(Art::Palette::Paper);
  // The popup hides the cover through this text's parent, so the text has to stay a direct child
  // of the cover.
  card.locked = &lock.gameObject();

  Engine::GameObject& box = W::Widget("Checkbox", root, {88, 118}, {44, 44});
  D::Sliced(box.AddComponent<Engine::Image>(), Sprites::BUTTON_GREY).SetRaycastTarget(false);
  // The tick is a child of the box, so it can be seen only while the box is active too; locked
  // cards keep both off.
  Engine::Image& tick = W::ImageWidget("Check", box, {}, {30, 30});
  D::Sliced(tick, Sprites::BUTTON_GREEN);
  card.checkbox = &box;
  card.check = &tick.gameObject();
}

void Build(Engine::GameObject& root) {
  constexpr float height = 1100;
  Engine::GameObject& panel = D::Panel(root, height);
  // Awake reads the references that are filled in below, so it must not run before Build has
  // finished.
  auto& popup = root.AddComponent<UIPopopCustomizationMain>();
  D::Title(panel, height, "Ubah Gedung");

  // The name field: what is typed over the current name, which shows as the placeholder.
  Engine::GameObject& fieldObject = W::Widget("Name Input", panel, {-120, 330}, {540, 100});
  Engine::Image& fieldBack = D::Sliced(fieldObject.AddComponent<Engine::Image>(), Sprites::PANEL_DARK);
  Engine::InputField& field = fieldObject.AddComponent<Engine::InputField>();
  field.SetTargetGraphic(&fieldBack);
  Engine::Text& typed = W::TextWidget("Text", fieldObject, {}, {500, 80}, 40);
  typed.SetColor(Art::Palette::Paper);
  Engine::Text& placeholder = W::TextWidget("Placeholder", fieldObject, {}, {500, 80}, 40);
  placeholder.SetColor(Art::Palette::Paper.WithAlpha(0.5f));
  field.SetTextComponent(&typed);
  // The popup writes the building's current name into the placeholder each time it opens and
  // leaves the field itself empty.
  field.SetPlaceholder(&placeholder);
  popup.inputName = &field;
  popup.inputPlaceholder = &placeholder;

  Engine::Button& rename = W::ButtonWidget("Rename", panel, {270, 330}, {230, 100});
  popup.renameButton = &rename;
  // The popup swaps this image's sprite along with the button's state.
  popup.renameSprite = rename.gameObject().GetComponent<Engine::Image>();
  D::Picture("Gem", rename.gameObject(), {-50, 0}, {56, 56}, Sprites::ICON_GEM);
  // The price is fixed text, while the amount charged is the popup's RENAME_COST; change the two
  // together.
  W::TextWidget("Price", rename.gameObject(), {30, 0}, {120, 80}, 44, "50");

  // The wallpaper list.
  Engine::GameObject& view = W::Widget("Scroll View", panel, {0, -60}, {820, 620});
  view.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
  view.AddComponent<Engine::RectMask>();
  Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
  scroll.SetHorizontal(false);
  Engine::GameObject& content = Engine::GameObject::Create("Content", &view.transform());
  Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
  // Stretched to the view's width and held at its top, so that the height set later by FitContent
  // extends downward.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  contentRect.SetAnchoredPosition({0, 0});
  Engine::GridLayoutGroup& grid = content.AddComponent<Engine::GridLayoutGroup>();
  // FitContent works out the rows only for a fixed column count; with another constraint it would
  // leave the content at zero height.
  grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(kColumns);
  grid.SetCellSize(kCard);
  grid.SetSpacing({30, 30});
  grid.SetPadding({0, 0, 20, 20});
  grid.SetChildAlignment(Engine::RectAlignment::UpperCenter);
  scroll.SetContent(&contentRect);
  scroll.SetViewport(&Engine::RectTransform::Of(view));
  popup.contentParent = &content.transform();
  popup.contentScroll = &scroll;
  popup.wallpaperPrefab = UICustomizationTemplates::CARD_PATH;
  // The order matters: index 0 frames the wallpapers unlocked by rank, index 1 the premium ones.
  popup.frameSprites = {Sprites::Get(Sprites::ROOM_CARD), Sprites::Get(Sprites::ENTRY_HEADER)};

  Engine::Button& confirm = D::LabelledButton("Confirm", panel, {0, -450}, {380, 120}, Sprites::BUTTON_GREEN, "Pasang");
  popup.confirmButton = &confirm;
  popup.confirmSprite = confirm.gameObject().GetComponent<Engine::Image>();
}

}  // namespace

void UICustomizationTemplates::Register() {
  Engine::ObjectTemplate::Register(CARD_PATH, BuildCard);
  Engine::ObjectTemplate::Register(PATH, Build);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization
