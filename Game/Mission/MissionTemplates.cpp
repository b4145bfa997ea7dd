/*
 * Builds the mission popup's object tree in code and connects its widgets to the MissionPopop and
 * MissionUI components that drive them. Build lays out the header, the rank bar, the trophy, the
 * rank-up button, the mission rows and the footer, storing each driven widget in the matching
 * field as it goes. Small helpers cover the repeated styling. Texts that depend on the player stay
 * empty here and are written when the popup is shown.
 */
#include "Game/Mission/MissionTemplates.h"

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/ClipProperty.h"
#include "Engine/UI/Slider.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/InterfaceArt.h"
#include "Game/Art/InterfaceMissionArt.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/Mission/MissionPopop.h"
#include "Game/Mission/MissionTexts.h"
#include "Game/Mission/MissionUI.h"
#include "Game/UI/Popop/Main/PopupWidgets.h"
#include "Game/UI/Popop/UIPopopDisabler.h"
#include "Game/UI/UIMainTemplates.h"

namespace Halvex::Vadozu::Pyrel::Mission {

namespace {

using T = MissionTemplates;
using W = UI::Popop::Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;

constexpr float kRowWidth = 820.0f;
constexpr float kRowHeight = 190.0f;
constexpr float kRowTop = 100.0f;
// Row i sits at 100 - 210 * i, so the first three are at 100, -110 and -320, with 20 units between
// rows of height 190. A fourth would land at -530, on the settings button and hint at -500; adding
// rows means moving these.
constexpr float kRowStep = 210.0f;

// Sliced drawing keeps the sprite's borders at their own size while the middle stretches, so one
// texture serves plates of different sizes. The image is returned so that calls can be chained.
Engine::Image& Sliced(Engine::Image& image, const char* textureName) {
  image.SetSprite(Sprites::Get(textureName));
  image.SetType(Engine::Image::Type::Sliced);
  return image;
}

// The changer sits on the image's own object and gets just its asset type here; the value that
// selects the picture comes later through SetValue.
Framework::Asset::AssetChanger& Changer(Engine::Image& image, const char* assetType) {
  auto& changer = image.gameObject().AddComponent<Framework::Asset::AssetChanger>();
  changer.AssetType = assetType;
  changer.TargetImage = &image;
  return changer;
}

// For text that lies directly on the light panel; the dark rows and the buttons use Paper or Coin
// instead.
Engine::Text& InkText(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position, Engine::Vector2 size,
                      int fontSize, const std::string& text = {}) {
  Engine::Text& label = W::TextWidget(name, parent, position, size, fontSize, text);
  label.SetColor(Art::Palette::Ink);
  return label;
}

Engine::Button& LabelledButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                               Engine::Vector2 size, const char* plate, const std::string& text, int fontSize) {
  Engine::Button& button = W::ButtonWidget(name, parent, position, size);
  // Relies on ButtonWidget having put an Image on the button's object, as the pointer is used
  // without a test.
  Sliced(*button.gameObject().GetComponent<Engine::Image>(), plate);
  W::TextWidget("Text", button.gameObject(), {}, size, fontSize, text).SetColor(Art::Palette::Paper);
  return button;
}

MissionUI& BuildRow(Engine::GameObject& panel, int index) {
  Engine::GameObject& row = W::Widget("Mission " + std::to_string(index), panel,
                                      {0.0f, kRowTop - kRowStep * static_cast<float>(index)}, {kRowWidth, kRowHeight});
  // The backdrop is no raycast target, so presses on the row pass through it while the claim
  // button still takes its own.
  Sliced(row.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  MissionUI& ui = row.AddComponent<MissionUI>();
  Engine::Image& icon = W::ImageWidget("Icon", row, {-330.0f, 10.0f}, {120.0f, 120.0f});
  ui.iconChanger = &Changer(icon, MissionTexts::ICON_ASSET_TYPE);
  ui.iconText = &W::TextWidget("Room", row, {-330.0f, -68.0f}, {150.0f, 44.0f}, 30);
  ui.iconText->SetColor(Art::Palette::Paper);
  ui.description = &W::TextWidget("Description", row, {10.0f, 35.0f}, {480.0f, 100.0f}, 32);
  ui.description->SetColor(Art::Palette::Paper);
  ui.description->SetAlignment(Engine::RectAlignment::MiddleLeft);
  ui.progressInfo = &W::TextWidget("Progress", row, {10.0f, -50.0f}, {480.0f, 56.0f}, 32);
  ui.progressInfo->SetAlignment(Engine::RectAlignment::MiddleLeft);
  ui.progressInfo->SetColor(Art::Palette::Coin);
  ui.finishButton = &LabelledButton("Claim", row, {305.0f, 0.0f}, {180.0f, 100.0f}, Sprites::BUTTON_GREEN, "Klaim", 36);
  // Starts hidden, so a row that has not been given a mission offers no claim.
  ui.finishButton->gameObject().SetActive(false);
  return ui;
}

// The scale goes from 1 to 1.12 at 0.6 seconds and back to 1 at 1.2. The last key falls on the
// clip's end and equals the first, so the loop restarts without a jump; a change to the length has
// to move that key as well.
std::shared_ptr<const Engine::AnimationClip> RewardClip() {
  auto clip = std::make_shared<Engine::AnimationClip>(T::REWARD_CLIP, 1.2f, Engine::WrapMode::Loop);
  clip->SetCurve("", Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.12f, 0.0f, 0.0f}, {1.2f, 1.0f, 0.0f, 0.0f}}),
                 Engine::ClipProperty::LocalScaleUniform());
  return clip;
}

// MissionPopop::Awake connects its click handlers through settingButton and rewardIconButton, so
// both fields must be set before Awake runs, or those buttons do nothing.
void Build(Engine::GameObject& root) {
  W::Stretch(root);
  root.AddComponent<UI::Popop::UIPopopDisabler>();
  W::AddPopupClips(root).SetPlayOnEnable(false);

  Engine::GameObject& panel = W::Widget("Panel", root, {}, {T::PANEL_WIDTH, T::PANEL_HEIGHT});
  // The panel takes presses, so a tap on it does not reach the overlay behind.
  Sliced(panel.AddComponent<Engine::Image>(), Sprites::PANEL);
  MissionPopop& popup = root.AddComponent<MissionPopop>();

  Engine::Image& emblem = W::ImageWidget("Emblem", panel, {-300.0f, 430.0f}, {170.0f, 170.0f});
  popup.emblemChanger = &Changer(emblem, UI::UIMainTemplates::RANK_EMBLEM_ASSET_TYPE);
  popup.rankInfo = &InkText("Rank", panel, {20.0f, 470.0f}, {420.0f, 70.0f}, 52);
  popup.rankTitle = &InkText("Title", panel, {20.0f, 400.0f}, {420.0f, 60.0f}, 38);
  Engine::Image& badge = W::ImageWidget("Badge", panel, {285.0f, 420.0f}, {110.0f, 110.0f});
  popup.rankChanger = &Changer(badge, Art::InterfaceArt::RANK_BADGE_ASSET_TYPE);

  Engine::GameObject& bar = W::Widget("Rank Bar", panel, {-70.0f, 260.0f}, {600.0f, 56.0f});
  Sliced(bar.AddComponent<Engine::Image>(), Sprites::BAR_BACK).SetRaycastTarget(false);
  Engine::Slider& slider = bar.AddComponent<Engine::Slider>();
  // The slider only displays progress, so the player must not be able to drag it.
  slider.SetInteractable(false);
  // MissionPopop::Update reads the value back from the slider and adds a tenth of the remaining
  // distance. With whole numbers a step from 2 to 2.1 would be rounded back to 2 and the bar would
  // never move.
  slider.SetWholeNumbers(false);
  Engine::Image& fill = Sliced(W::ImageWidget("Fill", bar, {}, {600.0f, 56.0f}), Sprites::BAR_FILL_GOLD);
  slider.SetFillRect(&Engine::RectTransform::Of(fill.gameObject()));
  // The slider spans the fill over its share of the bar; the fill adds nothing of its own.
  Engine::RectTransform::Of(fill.gameObject()).SetSizeDelta({0.0f, 0.0f});
  popup.rankProgressBar = &slider;
  popup.rankProgressInfo = &W::TextWidget("Info", bar, {}, {600.0f, 56.0f}, 34);

  Engine::Image& trophy = W::ImageWidget("Reward", panel, {320.0f, 260.0f}, {140.0f, 140.0f});
  trophy.SetSprite(Sprites::Get(Art::InterfaceMissionArt::TROPHY));
  Engine::Animation& spin = trophy.gameObject().AddComponent<Engine::Animation>();
  // The popup starts the pulse itself when it reveals the rank-up button; playing on enable would
  // animate the trophy while it is still locked.
  spin.SetPlayOnEnable(false);
  auto clip = RewardClip();
  spin.AddClip(clip);
  // MissionPopop calls Play without a clip name, so the clip has to be the default one as well as
  // being added.
  spin.SetDefaultClip(clip);
  popup.rewardIcon = &trophy;
  popup.rewardIconAnim = &spin;
  // Shares the bar's position, because RefreshRewardStatus shows one in place of the other; move
  // them together. It starts hidden and waits for the delayed reveal.
  Engine::Button& rankUp = LabelledButton("Rank Up", panel, {-70.0f, 260.0f}, {560.0f, 110.0f}, Sprites::BUTTON_ORANGE,
                                          "Naik Peringkat!", 42);
  rankUp.gameObject().SetActive(false);
  popup.rewardIconButton = &rankUp;

  // The order of insertion matters: entry i of `managers` shows active mission i, so the rows must
  // be added from top to bottom.
  for (int i = 0; i < T::ROW_COUNT; ++i) popup.managers.emplace_back(&BuildRow(panel, i));

  Engine::Button& settings = W::ButtonWidget("Settings", panel, {-350.0f, -500.0f}, {110.0f, 110.0f});
  settings.gameObject().GetComponent<Engine::Image>()->SetSprite(Sprites::Get(Sprites::ICON_SETTINGS));
  popup.settingButton = &settings;
  InkText("Hint", panel, {60.0f, -500.0f}, {600.0f, 80.0f}, 30, "Selesaikan misi untuk naik peringkat");
}

}  // namespace

// Has to run before anything asks for the template at PATH.
void MissionTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::Mission
