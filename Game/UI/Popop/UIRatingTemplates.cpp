/*
 * Builds the rating popup under a given root and registers that builder under PATH; the popup
 * component receives only the two buttons, while the title, logo and question stay plain
 * decoration.
 */
#include "Game/UI/Popop/UIRatingTemplates.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/UIPopupRating.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

namespace {

using D = Dialog::DialogWidgets;
using Sprites = Art::InterfaceSprites;

void Build(Engine::GameObject& root) {
  constexpr float height = 1000;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopupRating>();
  D::Title(panel, height, "Beri Nilai");
  D::Picture("Logo", panel, {0, 170}, {260, 260}, Sprites::LOGO);
  D::Ink("Description", panel, {0, -60}, {780, 150}, 40, "Suka bermain Pyrel?\nBeri kami nilai!");
  // Both buttons are 340 wide with centres 400 apart, which leaves a gap of 60 between them.
  popup._lowStarButton = &D::LabelledButton("Low", panel, {-200, -300}, {340, 140}, Sprites::BUTTON_ORANGE, "Kurang");
  popup._highStarButton = &D::LabelledButton("High", panel, {200, -300}, {340, 140}, Sprites::BUTTON_GREEN, "Suka!");
}

}  // namespace

void UIRatingTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
