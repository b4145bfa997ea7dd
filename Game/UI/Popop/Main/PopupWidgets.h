#pragma once
// Builders shared by the popup templates: widgets on rectangles, and the popup clips every
// popup object carries (show, special show, hide, quick hide, button show, idle).
#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/WrapMode.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/UI/Popop/UIPopopDisabler.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class PopupWidgets {
 public:
  PopupWidgets() = delete;

  static constexpr float SHOW_SECONDS = 0.35f;
  static constexpr float HIDE_SECONDS = 0.25f;
  static constexpr float QUICK_HIDE_SECONDS = 0.15f;
  static constexpr float IDLE_SECONDS = 2.0f;
  /// The end event of every hide clip.
  static constexpr const char* DISABLE_EVENT = UIPopopDisabler::CLIP_EVENT;

  /// A child with a rectangle of `size` centred at `position` of its parent.
  static Engine::GameObject& Widget(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position = {},
                                    Engine::Vector2 size = {100, 100}) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
  }

  static Engine::Image& ImageWidget(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                                    Engine::Vector2 size) {
    Engine::Image& image = Widget(name, parent, position, size).AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    return image;
  }

  static Engine::Text& TextWidget(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                                  Engine::Vector2 size, int fontSize, const std::string& text = {}) {
    Engine::Text& label = Widget(name, parent, position, size).AddComponent<Engine::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::RectAlignment::MiddleCenter);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
  }

  static Engine::Button& ButtonWidget(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                                      Engine::Vector2 size) {
    Engine::GameObject& object = Widget(name, parent, position, size);
    Engine::Image& image = object.AddComponent<Engine::Image>();
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
  }

  struct Bar {
    Engine::Slider& slider;
    Engine::Image& fill;
  };

  /// A bar the player reads but cannot drag: its back plate and a white fill (so the fill's
  /// colour shows as set) that spans the filled share of the bar.
  static Bar ProgressBar(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                         Engine::Vector2 size) {
    using Sprites = Art::InterfaceSprites;
    Engine::GameObject& bar = Widget(name, parent, position, size);
    Engine::Slider& slider = bar.AddComponent<Engine::Slider>();
    slider.SetInteractable(false);
    Engine::Image& back = bar.AddComponent<Engine::Image>();
    back.SetSprite(Sprites::Get(Sprites::BAR_BACK));
    back.SetType(Engine::Image::Type::Sliced);
    back.SetRaycastTarget(false);
    Engine::Image& fill = ImageWidget("Fill", bar, {}, size);
    fill.SetSprite(Sprites::Get(Sprites::BAR_FILL_WHITE));
    fill.SetType(Engine::Image::Type::Sliced);
    // The slider moves the fill's anchors; offsets of zero keep it inside the bar.
    Engine::RectTransform::Of(fill.gameObject()).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
    slider.SetFillRect(&Engine::RectTransform::Of(fill.gameObject()));
    return {slider, fill};
  }

  /// A root that spans its parent: the manager then zeroes its offsets at spawn.
  static void Stretch(Engine::GameObject& root) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(root);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
  }

  static std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float seconds,
                                                     Engine::WrapMode mode = Engine::WrapMode::Once) {
    return std::make_shared<Engine::AnimationClip>(name, seconds, mode);
  }

  /// The popup clips; each hide clip ends by deactivating its popup.
  static Engine::Animation& AddPopupClips(Engine::GameObject& root) {
    Engine::Animation& animation = root.AddComponent<Engine::Animation>();
    animation.AddClip(Clip("pop_show", SHOW_SECONDS));
    animation.AddClip(Clip("pop_show_s", SHOW_SECONDS * 2));
    animation.AddClip(Clip("pop_show_btn", SHOW_SECONDS));
    animation.AddClip(Clip("pop_idle", IDLE_SECONDS, Engine::WrapMode::Loop));
    for (const auto& [name, seconds] : {std::pair{"pop_hide", HIDE_SECONDS}, std::pair{"pop_quick_hide", QUICK_HIDE_SECONDS}}) {
      auto clip = Clip(name, seconds);
      clip->AddEvent(seconds, DISABLE_EVENT);
      animation.AddClip(clip);
    }
    return animation;
  }
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
