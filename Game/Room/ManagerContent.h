#pragma once
// The widgets of an unlocked room's entry in the room page, written by the room and its upgrader.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::Room {

struct ManagerContent {
  /// The manager panel, shown while the room is unlocked.
  Engine::Ref<Engine::GameObject> parent;
  /// The entry's animation: played when the entry shows after a blockade; "room_idle" resumes.
  Engine::Ref<Engine::Animation> anim;
  Engine::Ref<Engine::Text> level;
  Engine::Ref<Engine::Text> income;
  Engine::Ref<Engine::Animation> levelAnimation;
  /// Particles of a tier-up.
  Engine::Ref<Engine::ParticleSystem> starEffect;
  /// The income bar; its maximum is the room's cycle duration.
  Engine::Ref<Engine::Slider> bar;
  /// The normal bar fill, hidden in per-second mode.
  Engine::Ref<Engine::Image> barFill;
  /// Shown in per-second mode instead of the fill.
  Engine::Ref<Engine::GameObject> autofillBar;
  /// The moving stripe of the per-second bar.
  Engine::Ref<Engine::RectTransform> autofillRect;
  Engine::Ref<Engine::Animation> buttonsAnimation;
  /// Progress inside the current tier.
  Engine::Ref<Engine::Slider> milestoneBar;
  /// "Lv" and the next tier's level.
  Engine::Ref<Engine::Text> milestoneLevel;
  Engine::Ref<Engine::Button> upgradeButton;
  Engine::Ref<Engine::Animation> upgradeAnimation;
  Engine::Ref<Engine::Image> upgradeSprite;
  /// "1x", "10x", ...
  Engine::Ref<Engine::Text> upgradeCount;
  Engine::Ref<Engine::Text> upgradePrice;
  Engine::Ref<Engine::Button> actionButton;
  Engine::Ref<Engine::Animation> actionAnimation;
  Engine::Ref<Engine::Image> actionSprite;
  /// Invite or leftover icon.
  Engine::Ref<Engine::Image> actionIcon;
  Engine::Ref<Engine::Animation> iconAnimation;
  /// Holds the staff widgets, shown instead of the icon once a tenant stays.
  Engine::Ref<Engine::GameObject> staffStuffs;
  Engine::Ref<Engine::Text> staffLevel;
  Engine::Ref<Engine::Text> staffPrice;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
