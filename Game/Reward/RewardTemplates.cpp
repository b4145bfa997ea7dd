/*
 * BuildCarrier assembles the flying reward in code, and Register files that builder under
 * CARRIER_PATH. The object starts hidden and silent, and the carrier behaviour added to it takes
 * over from there. The day counter sits on the same object, so the daily reset runs with the
 * carrier.
 */
#include "Game/Reward/RewardTemplates.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Input/BoxCollider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Art/WorldSprites.h"
#include "Game/Reward/RewardCarrier.h"
#include "Game/Reward/RewardDayCounter.h"
#include "Game/Vorn/VornTemplates.h"

namespace Halvex::Vadozu::Pyrel::Reward {

namespace {

// Over the buildings and their figures.
constexpr int kSortingOrder = 20;
// Far left of any complex until its first flight places it.
constexpr float kWaitingX = -100.0f;

void BuildCarrier(Engine::GameObject& root) {
  root.SetLayer(Vorn::VornTemplates::RAYCAST_LAYER_INDEX);
  const float scale = RewardCarrier::PARK_SCALE;
  root.transform().SetLocalScale({scale, scale, scale});
  Engine::SpriteRenderer& renderer = root.AddComponent<Engine::SpriteRenderer>();
  renderer.SetSprite(Art::WorldSprites::CarrierReady());
  renderer.SetSortingOrder(kSortingOrder);
  // Hidden while it waits; only the renderer is off, so the behaviours on the object can still
  // update.
  renderer.SetEnabled(false);
  // The balloon and its basket, in the sprite's own units.
  root.AddComponent<Engine::BoxCollider>().SetSize({7.0f, 9.0f});
  Engine::GameObject& shine = Engine::GameObject::Create("Shiny", &root.transform());
  shine.AddComponent<Engine::ParticleSystem>(0.8f, 6.0f, 8).SetPlayOnAwake(false);
  RewardCarrier& carrier = root.AddComponent<RewardCarrier>();
  root.AddComponent<RewardDayCounter>();
  // The order matters: index 0 is the tappable look, index 1 the taken one.
  carrier.sprites = {Art::WorldSprites::CarrierReady(), Art::WorldSprites::CarrierTaken()};
  // Needs the carrier added above, whose default bounds give a height of (3.5 + 4.25) / 2 = 3.875.
  root.transform().SetPosition({kWaitingX, (carrier.heightBound.x + carrier.heightBound.y) / 2, 0});
}

}  // namespace

void RewardTemplates::Register() { Engine::ObjectTemplate::Register(CARRIER_PATH, BuildCarrier); }

}  // namespace Halvex::Vadozu::Pyrel::Reward
