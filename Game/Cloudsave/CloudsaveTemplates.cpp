/*
 * Builds the cloud-save chooser in code: a panel holding two cards, a button row and a warning,
 * plus the two clips that move between choosing and confirming. Build creates the widgets and
 * stores references to them in the CloudsavePopop component, which later fills the labels and
 * plays the clips. The clips find their targets by object path, so the names given to the widgets
 * are part of the contract between the two halves.
 */
#include "Game/Cloudsave/CloudsaveTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/ClipProperty.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TransitionColors.h"
#include "Game/Art/InterfaceArt.h"
#include "Game/Cloudsave/CloudsavePopop.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"

namespace Halvex::Vadozu::Pyrel::Cloudsave {

namespace {

using D = UI::Popop::Dialog::DialogWidgets;
using W = UI::Popop::Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;
using T = CloudsaveTemplates;

// The second key sits at the same 0.3 seconds that StepClip gives the clip as its length, so the
// value reaches `to` just as the clip ends.
Engine::AnimationCurve Line(float from, float to) {
  Engine::AnimationCurve curve;
  curve.AddKey(0.0f, from);
  curve.AddKey(T::CONFIRM_SECONDS, to);
  return curve;
}

// Keeps the current y, so the clips shift a button sideways without disturbing its height.
void SetAnchoredX(Engine::GameObject& object, float x) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

void SetGroupAlpha(Engine::GameObject& object, float alpha) {
  if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
}

// Confirming brings the warning in and the cancel button out beside the confirm button;
// cancelling takes them back.
std::shared_ptr<Engine::AnimationClip> StepClip(const char* name, bool forward) {
  auto clip = W::Clip(name, T::CONFIRM_SECONDS);
  // These are the end and start values of each curve. Forward they are 1 and 0: the warning fades
  // from 0 to 1, cancel moves from x 0 to -190 and confirm from 0 to 190. Backward they are 0 and
  // 1, and the same lines run the other way, from -190 and 190 to 0.
  const float shown = forward ? 1.0f : 0.0f;
  const float hidden = 1.0f - shown;
  clip->SetCurve("Panel/Warning", Line(hidden, shown), SetGroupAlpha);
  // Cancel needs two curves: it grows from nothing while it slides out from the middle, where the
  // confirm button stands.
  clip->SetCurve("Panel/Buttons/Cancel", Line(hidden, shown), Engine::ClipProperty::LocalScaleUniform());
  clip->SetCurve("Panel/Buttons/Cancel", Line(-T::BUTTON_SIDE_X * hidden, -T::BUTTON_SIDE_X * shown), SetAnchoredX);
  clip->SetCurve("Panel/Buttons/Confirm", Line(T::BUTTON_SIDE_X * hidden, T::BUTTON_SIDE_X * shown), SetAnchoredX);
  return clip;
}

// Returns the label so that the caller can keep its address or recolour it, as BuildCard does for
// the gold amount.
Engine::Text& Light(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position, Engine::Vector2 size,
                    int fontSize, const std::string& text = {}) {
  Engine::Text& label = W::TextWidget(name, parent, position, size, fontSize, text);
  label.SetColor(Art::Palette::Paper);
  return label;
}

CloudsaveChoiceUI BuildCard(Engine::GameObject& panel, int index, const std::string& heading) {
  CloudsaveChoiceUI card;
  // The index must be 0 or 1, since it picks the entry of CARD_POSITIONS. Those lie 270 apart (79
  // and -191), which leaves a gap of 20 between cards 250 high.
  Engine::Button& button = W::ButtonWidget(index == 0 ? "Server" : "Device", panel,
                                           CloudsavePopop::CARD_POSITIONS[static_cast<std::size_t>(index)],
                                           {T::CARD_WIDTH, T::CARD_HEIGHT});
  D::Sliced(*button.gameObject().GetComponent<Engine::Image>(), Sprites::PANEL_DARK);
  // The chosen card takes no tap: it shows bright, the other dimmed.
  Engine::TransitionColors tints;
  tints.normal = {0.72f, 0.72f, 0.72f, 1.0f};
  tints.pressed = {0.6f, 0.6f, 0.6f, 1.0f};
  // White leaves the picture's own colours unchanged. This works together with
  // CloudsavePopop::SelectData, which makes the picked card non-interactable and the other one
  // interactable.
  tints.disabled = Engine::Color::White();
  button.SetColors(tints);
  Engine::GameObject& root = button.gameObject();
  card.button = &button;
  card.rect = &Engine::RectTransform::Of(root);

  Light("Heading", root, {0, 88}, {T::CARD_WIDTH - 60, 56}, 36, heading);
  card.rankIcon = &D::AssetPicture("Rank Badge", root, {-290, -30}, {130, 130}, Art::InterfaceArt::RANK_BADGE_ASSET_TYPE);
  // Created without text, like the other value labels; CloudsavePopop::LoadGeneralData writes them
  // each time the popup is enabled.
  card.rankNumber = &Light("Rank", root, {-95, 20}, {250, 56}, 40);
  card.rankTitle = &Light("Rank Title", root, {-95, -40}, {250, 50}, 30);

  D::Picture("Coin", root, {70, 25}, {56, 56}, Sprites::ICON_COIN);
  card.goldAmount = &Light("Gold", root, {225, 25}, {240, 56}, 38);
  card.goldAmount->SetColor(Art::Palette::Coin);
  D::Picture("Gem", root, {70, -35}, {56, 56}, Sprites::ICON_GEM);
  card.gemAmount = &Light("Gems", root, {225, -35}, {240, 56}, 38);
  Light("Building Label", root, {120, -92}, {180, 44}, 28, "Gedung");
  card.buildingCount = &Light("Buildings", root, {260, -92}, {120, 44}, 32);
  return card;
}

void Build(Engine::GameObject& root) {
  const float height = CloudsavePopop::POPUP_SIZE.y;
  Engine::GameObject& panel = D::Panel(root, height);
  // Dereferenced unchecked: the root must carry an Animation by this point.
  Engine::Animation& animation = *root.GetComponent<Engine::Animation>();
  animation.AddClip(StepClip(CloudsavePopop::CONFIRM_CLIP, true));
  animation.AddClip(StepClip(CloudsavePopop::CANCEL_CLIP, false));
  auto& popup = root.AddComponent<CloudsavePopop>();
  popup.popUpRect = &Engine::RectTransform::Of(panel);
  D::Title(panel, height, "Simpanan Awan");
  popup.description = &D::Ink("Description", panel, {0, 330}, {780, 150}, 34,
                              "Ada data permainan di server yang berbeda\ndengan perangkat ini. Pilih data yang\ningin "
                              "kamu mainkan.");

  // The order fixes the indices: the server's card must be pushed first, because
  // CloudsavePopop::Confirm takes index 0 as accepting the server's copy.
  popup.choices.push_back(BuildCard(panel, 0, "Data di Server"));
  popup.choices.push_back(BuildCard(panel, 1, "Data di Perangkat Ini"));

  Engine::GameObject& buttons = W::Widget("Buttons", panel, CloudsavePopop::BUTTON_GROUP_POSITION, {780, 120});
  popup.buttonGroupRect = &Engine::RectTransform::Of(buttons);
  // Built at its confirmed place on the left; ResetState scales it to zero until the confirm clip
  // brings it out. The confirm button starts in the middle, where ResetState also puts it.
  popup.cancelButton = &D::LabelledButton("Cancel", buttons, {-T::BUTTON_SIDE_X, 0}, {340, 110}, Sprites::BUTTON_RED, "Batal");
  Engine::Button& confirm = D::LabelledButton("Confirm", buttons, {}, {340, 110}, Sprites::BUTTON_GREEN, "Pilih");
  popup.confirmButton = &confirm;
  popup.confirmRect = &Engine::RectTransform::Of(confirm.gameObject());

  Engine::GameObject& warning = W::Widget("Warning", panel, CloudsavePopop::WARNING_POSITION, {780, 80});
  // The group lets SetGroupAlpha fade the warning as a whole; without it that function does
  // nothing.
  warning.AddComponent<Engine::CanvasGroup>();
  popup.warningGroup = warning.GetComponent<Engine::CanvasGroup>();
  popup.warningRect = &Engine::RectTransform::Of(warning);
  D::Ink("Text", warning, {}, {780, 80}, 28,
         "Data yang tidak dipilih akan diganti.\nTekan Pilih sekali lagi untuk melanjutkan.")
      .SetColor(Art::Palette::Brick);
}

}  // namespace

void CloudsaveTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
