/*
 * Builds the purchase popups and the pack views they hold. Register only stores four builders,
 * which run when an object is made from a template. BuildList makes a scrolling list of four
 * sections and records their content objects in UIPopupPurchaseList, which later finds them by
 * name and stacks them, so the section heights given here are only starting values. BuildBasic and
 * BuildSpecial make the views for the packs, and BuildDialog makes the popup that reports how a
 * purchase went.
 */
#include "Game/UI/Popop/UIPurchaseTemplates.h"

#include <string>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Purchase/PurchaseDialog.h"
#include "Game/Purchase/PurchaseGeneralUI.h"
#include "Game/Purchase/PurchaseMain.h"
#include "Game/Purchase/PurchaseSpecialUI.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"
#include "Game/UI/Popop/UIPopupPurchaseList.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

namespace {

using D = Dialog::DialogWidgets;
using W = Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;
using T = UIPurchaseTemplates;

// The buy button with its price, in the available and the unavailable look.
void BuyButton(Purchase::PurchaseBaseUI& view, Engine::GameObject& plate, Engine::Vector2 position) {
  Engine::Button& button = D::LabelledButton("Buy", plate, position, {240, 110}, Sprites::BUTTON_GREEN, "");
  view.button = &button;
  view.buttonImage = button.gameObject().GetComponent<Engine::Image>();
  // Relies on LabelledButton naming its text child "Label"; the text starts empty until a price is
  // set.
  view.price = button.gameObject().transform().Find("Label")->gameObject().GetComponent<Engine::Text>();
  view.price->SetFontSize(40);
  view.buttonAsset = {Sprites::Get(Sprites::BUTTON_GREEN), Sprites::Get(Sprites::BUTTON_GREY)};
}

void BuildBasic(Engine::GameObject& root) {
  Engine::RectTransform::Of(root).SetSizeDelta({T::LIST_WIDTH, T::BASIC_HEIGHT});
  D::Sliced(root.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  auto& view = root.AddComponent<Purchase::PurchaseGeneralUI>();
  view.icon = &D::AssetPicture("Icon", root, {-300, 0}, {120, 120}, Main::UIPopopMainPeriodic::ICON_ASSET_TYPE);
  view.value = &W::TextWidget("Value", root, {-60, 0}, {300, 100}, 56);
  view.value->SetColor(Art::Palette::Paper);
  BuyButton(view, root, {250, 0});
}

void BuildSpecial(Engine::GameObject& root) {
  Engine::RectTransform::Of(root).SetSizeDelta({T::LIST_WIDTH, T::SPECIAL_HEIGHT});
  D::Sliced(root.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  auto& view = root.AddComponent<Purchase::PurchaseSpecialUI>();
  const char* rows[3][2] = {{"Gems", "{value} Permata"}, {"Facilities", "{value} Kartu Fasilitas"},
                            {"Boost", "Pendapatan x2 {value}"}};
  const char* icons[3] = {Sprites::ICON_GEM, Sprites::ICON_RANK, Sprites::ICON_INCOME};
  for (int i = 0; i < 3; ++i) {
    // Rows sit 70 apart at y 80, 10 and -60, which leaves a gap of 6 between rows 64 high.
    Engine::GameObject& row = W::Widget(rows[i][0], root, {-140, 80.0f - 70.0f * static_cast<float>(i)}, {480, 64});
    D::Picture("Icon", row, {-210, 0}, {56, 56}, icons[i]);
    // The text still holds its {value} placeholder, so the amount has to be put in before the row
    // is shown.
    Engine::Text& label = W::TextWidget("Value", row, {30, 0}, {400, 64}, 38, rows[i][1]);
    label.SetAlignment(Engine::RectAlignment::MiddleLeft);
    label.SetColor(Art::Palette::Paper);
    // The index fixes the meaning: 0 is gems, 1 facilities, 2 the boost. Reordering the rows or
    // icons alone would mix them up.
    view.values[static_cast<std::size_t>(i)] = &label;
    // Rows start hidden, so a pack that lacks one of these contents need not show an empty line.
    row.SetActive(false);
  }
  view.timer = &W::TextWidget("Timer", root, {-140, -115}, {480, 50}, 32);
  view.timer->SetColor(Art::Palette::Paper);
  view.discountPrice = &W::TextWidget("Struck Price", root, {250, 80}, {260, 50}, 32);
  view.discountPrice->SetColor(Art::Palette::Paper);
  BuyButton(view, root, {250, -20});
}

// A section: its title over the content that holds its views, one per row.
void Section(Engine::GameObject& content, UIPopupPurchaseList& list, const std::string& package,
             const std::string& title, float cellHeight) {
  // Starts with the header's height only; UIPopupPurchaseList::LateUpdate adds the height of the
  // views and moves the section into place.
  Engine::GameObject& section = W::Widget(package, content, {}, {T::LIST_WIDTH, T::SECTION_HEADER});
  Engine::RectTransform& sectionRect = Engine::RectTransform::Of(section);
  sectionRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  sectionRect.SetPivot({0.5f, 1});
  // Held at the section's top: the section grows downward with its views.
  Engine::Text& heading = D::Ink("Title", section, {0, 0}, {T::LIST_WIDTH, T::SECTION_HEADER}, 44, title);
  Engine::RectTransform& headingRect = Engine::RectTransform::Of(heading.gameObject());
  headingRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  headingRect.SetPivot({0.5f, 1});
  headingRect.SetAnchoredPosition({0, 0});
  // GetPackageTransform looks for exactly this name. LateUpdate reads the negative y back as the
  // header's height.
  Engine::GameObject& holder = W::Widget(package + "Content", section, {0, -T::SECTION_HEADER}, {T::LIST_WIDTH, 0});
  Engine::RectTransform& holderRect = Engine::RectTransform::Of(holder);
  holderRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  // With the pivot at the top a taller content extends downward, and its y still measures the
  // header.
  holderRect.SetPivot({0.5f, 1});
  auto& grid = holder.AddComponent<Engine::GridLayoutGroup>();
  grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // A single column makes the number of rows equal to the number of shown views, as the height
  // computed in LateUpdate assumes.
  grid.SetConstraintCount(1);
  grid.SetCellSize({T::LIST_WIDTH, cellHeight});
  grid.SetSpacing({0, T::SPACING});
  grid.SetChildAlignment(Engine::RectAlignment::UpperCenter);
  // The order of these entries is the order on screen, and the first one is the section that
  // OnEnable shows or hides, so "Special" has to be added first.
  list._packageTransform.push_back(&holder.transform());
}

void BuildList(Engine::GameObject& root) {
  constexpr float height = 1100;
  Engine::GameObject& panel = D::Panel(root, height);
  // Added to the root, because SetPurchaseComponent looks for the component on the popup's own
  // object.
  auto& list = root.AddComponent<UIPopupPurchaseList>();
  D::Title(panel, height, "Beli Permata");
  // At 900 high and centred on -60, the view spans 390 down to -510 in a panel that reaches 550
  // either way: 160 stay free above for the title and 40 below.
  Engine::GameObject& view = W::Widget("Scroll View", panel, {0, -60}, {T::LIST_WIDTH + 40, height - 200});
  view.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
  view.AddComponent<Engine::RectMask>();
  auto& scroll = view.AddComponent<Engine::ScrollRect>();
  scroll.SetHorizontal(false);
  Engine::GameObject& content = W::Widget("Content", view, {}, {T::LIST_WIDTH, 0});
  Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
  contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  // The content starts without height and LateUpdate sets it to the stacked total; the top pivot
  // keeps the start of the list in place as it grows.
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetAnchoredPosition({0, 0});
  scroll.SetContent(&contentRect);
  scroll.SetViewport(&Engine::RectTransform::Of(view));
  list.ParentContent = &contentRect;
  Section(content, list, "Special", "Paket Spesial", T::SPECIAL_HEIGHT);
  Section(content, list, "Monthly", "Paket Bulanan", T::SPECIAL_HEIGHT);
  Section(content, list, "Weekly", "Paket Mingguan", T::SPECIAL_HEIGHT);
  Section(content, list, "Basic", "Permata", T::BASIC_HEIGHT);
}

void BuildDialog(Engine::GameObject& root) {
  constexpr float height = 800;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& dialog = root.AddComponent<Purchase::PurchaseDialog>();
  D::Title(panel, height, "Pembelian");
  D::Picture("Gem", panel, {0, 110}, {160, 160}, Sprites::ICON_GEM);
  dialog.description = &D::Ink("Description", panel, {0, -60}, {780, 150}, 40);
  // The texts are told apart by position: in progress, success, failure, unknown pack.
  dialog.descriptionTexts = {
      "Pembelian sedang diproses...",
      "Pembelian berhasil! Terima kasih.",
      "Pembelian gagal. Silakan coba lagi nanti.",
      "Paket ini tidak dikenali. Tidak ada yang diberikan; pembelianmu belum diselesaikan.",
  };
  dialog.confirmButton = &D::LabelledButton("Confirm", panel, {0, -260}, {420, 140}, Sprites::BUTTON_GREEN, "Oke");
}

}  // namespace

// RegisterAll passes over prefab names that already have a template, so this has to run first for
// the list and the dialog to keep their own look.
void UIPurchaseTemplates::Register() {
  Engine::ObjectTemplate::Register(Purchase::PurchaseMain::BASIC_TEMPLATE, BuildBasic);
  Engine::ObjectTemplate::Register(Purchase::PurchaseMain::SPECIAL_TEMPLATE, BuildSpecial);
  Engine::ObjectTemplate::Register(LIST_PATH, BuildList);
  Engine::ObjectTemplate::Register(DIALOG_PATH, BuildDialog);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
