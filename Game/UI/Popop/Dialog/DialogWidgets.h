#pragma once
// Builders the dialog templates share: a stretched root with the popup clips and a painted
// panel, its title, dark body text on the light panel, labelled buttons and pictures by asset.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/UI/Popop/Main/PopupWidgets.h"
#include "Game/UI/Popop/UIPopopDisabler.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class DialogWidgets {
 public:
  DialogWidgets() = delete;

  using W = Main::PopupWidgets;
  using Sprites = Art::InterfaceSprites;

  static constexpr float PANEL_WIDTH = 900.0f;

  /// The root spans the canvas and carries the clips; the returned panel holds the content.
  static Engine::GameObject& Panel(Engine::GameObject& root, float height) {
    W::Stretch(root);
    root.AddComponent<UIPopopDisabler>();
    W::AddPopupClips(root).SetPlayOnEnable(false);
    Engine::GameObject& panel = W::Widget("Panel", root, {}, {PANEL_WIDTH, height});
    Sliced(panel.AddComponent<Engine::Image>(), Sprites::PANEL);
    return panel;
  }

  static Engine::Image& Sliced(Engine::Image& image, const char* textureName) {
    image.SetSprite(Sprites::Get(textureName));
    if (image.sprite() != nullptr && image.sprite()->border) image.SetType(Engine::Image::Type::Sliced);
    return image;
  }

  /// Dark text on the light panel.
  static Engine::Text& Ink(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                           Engine::Vector2 size, int fontSize, const std::string& text = {}) {
    Engine::Text& label = W::TextWidget(name, parent, position, size, fontSize, text);
    label.SetColor(Art::Palette::Ink);
    return label;
  }

  static Engine::Text& Title(Engine::GameObject& panel, float height, const std::string& text) {
    return Ink("Title", panel, {0, height / 2 - 90}, {PANEL_WIDTH - 100, 110}, 60, text);
  }

  static Engine::Button& LabelledButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                                        Engine::Vector2 size, const char* textureName, const std::string& label) {
    Engine::Button& button = W::ButtonWidget(name, parent, position, size);
    Sliced(*button.gameObject().GetComponent<Engine::Image>(), textureName);
    W::TextWidget("Label", button.gameObject(), {}, size, 48, label);
    return button;
  }

  static Engine::Image& Picture(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                                Engine::Vector2 size, const char* textureName) {
    Engine::Image& image = W::ImageWidget(name, parent, position, size);
    image.SetSprite(Sprites::Get(textureName));
    return image;
  }

  /// The dark plate of a reward: its icon by `assetType` above its light text.
  static Engine::GameObject& RewardPlate(Engine::GameObject& panel, const std::string& assetType,
                                         Engine::Ref<Framework::Asset::AssetChanger>& icon,
                                         Engine::Ref<Engine::Text>& text) {
    Engine::GameObject& plate = W::Widget("Plate", panel, {0, 110}, {560, 420});
    Sliced(plate.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
    icon = &AssetPicture("Icon", plate, {0, 80}, {130, 130}, assetType);
    text = &W::TextWidget("Reward", plate, {0, -100}, {540, 190}, 48);
    text->SetColor(Art::Palette::Paper);
    return plate;
  }

  /// A picture that shows the sprite registered under `assetType` and the value set later.
  static Framework::Asset::AssetChanger& AssetPicture(const std::string& name, Engine::GameObject& parent,
                                                      Engine::Vector2 position, Engine::Vector2 size,
                                                      const std::string& assetType) {
    Engine::Image& image = W::ImageWidget(name, parent, position, size);
    auto& changer = image.gameObject().AddComponent<Framework::Asset::AssetChanger>();
    changer.AssetType = assetType;
    changer.TargetImage = &image;
    return changer;
  }
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
