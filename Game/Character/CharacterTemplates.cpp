/*
 * Builds the animator controllers and object templates for the tenant, staff, owner and passer-by
 * figures, and places the last two on the street. Each register method builds its controller once
 * and captures it in the setup lambda, so the figures set up from one template share it. The
 * figures depend on this setup: they look up effects by child index, set animator parameters by
 * name and listen for clip events by name. A change to child order or to one of those names
 * therefore has to be made on both sides.
 */
#include "Game/Character/CharacterTemplates.h"

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/FigureArt.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Character/CharacterFiguran.h"
#include "Game/Character/CharacterOwner.h"
#include "Game/Character/CharacterStaff.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Shell/PrefabFactory.h"

namespace Halvex::Vadozu::Pyrel::Character {

namespace {

using Engine::AnimatorCompare;
using Engine::AnimatorParameterType;
using CT = CharacterTemplates;

// The vertical scale each passer-by look gives its figure: looks 0 and 1, then 2 and 3.
constexpr float FIGURAN_SMALL_SCALE = 0.18f;
constexpr float FIGURAN_LARGE_SCALE = 0.2138f;

// Reads the colour back and replaces only its alpha, so a tint survives the fade. An object
// without a sprite renderer is left alone.
void SetAlpha(Engine::GameObject& object, float alpha) {
  if (Engine::SpriteRenderer* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
    Engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
  }
}

// Looks the figure up by its base class, so one walk clip serves tenant, owner and passer-by
// alike.
void SetBob(Engine::GameObject& object, float height) {
  if (CharacterBase* figure = object.GetComponent<CharacterBase>()) figure->animationHeight = height;
}

// Each controller gets the full set, even names its own transitions do not test; the staff
// controller tests only "Evolving". Figure code can thus set the same names whichever controller
// is attached.
void AddParameters(Engine::AnimatorController& controller) {
  controller.AddParameter("Walking", AnimatorParameterType::Bool);
  controller.AddParameter("Direction", AnimatorParameterType::Float, 1.0f);
  controller.AddParameter("Coming", AnimatorParameterType::Trigger);
  controller.AddParameter("Leaving", AnimatorParameterType::Trigger);
  controller.AddParameter("Evolving", AnimatorParameterType::Trigger);
  controller.AddParameter("isPanic", AnimatorParameterType::Bool);
  controller.AddParameter("Rotating", AnimatorParameterType::Float);
  controller.AddParameter("Speed", AnimatorParameterType::Float, 1.0f);
}

std::shared_ptr<Engine::AnimationClip> Loop(const std::string& name, float length) {
  return std::make_shared<Engine::AnimationClip>(name, length, Engine::WrapMode::Loop);
}

// The bob rises from 0 to 1 at 0.25 s and is back at 0 at 0.5 s. The first and last keys must stay
// equal, or the figure would jump each time the loop starts over.
std::shared_ptr<Engine::AnimationClip> WalkClip() {
  auto walk = Loop("Walk", CT::WALK_LENGTH);
  Engine::AnimationCurve bob;
  bob.AddKey(0.0f, 0.0f);
  bob.AddKey(CT::WALK_LENGTH * 0.5f, 1.0f);
  bob.AddKey(CT::WALK_LENGTH, 0.0f);
  walk->SetCurve("", bob, SetBob);
  return walk;
}

// Idle and walking, switched by "Walking".
void AddWalking(Engine::AnimatorController& controller) {
  controller.AddState("Idle", Loop("Idle", 1.0f));
  controller.AddState("Walk", WalkClip());
  controller.AddTransition("Idle", "Walk").When("Walking", AnimatorCompare::True);
  controller.AddTransition("Walk", "Idle").When("Walking", AnimatorCompare::False);
}

// An effect that only emits when asked.
Engine::ParticleSystem& OnDemandEffect(const char* name, Engine::GameObject& parent, float lifetime) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::ParticleSystem& effect = object.AddComponent<Engine::ParticleSystem>(lifetime, 0.0f, 4);
  effect.SetPlayOnAwake(false);
  return effect;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> CharacterTemplates::TenantController() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  AddParameters(*controller);
  auto coming = std::make_shared<Engine::AnimationClip>("Coming", COMING_LENGTH);
  Engine::AnimationCurve fadeIn;
  fadeIn.AddKey(0.0f, 0.0f);
  fadeIn.AddKey(COMING_LENGTH, 1.0f);
  coming->SetCurve("", fadeIn, SetAlpha);
  auto leaving = std::make_shared<Engine::AnimationClip>("Leaving", LEAVING_LENGTH);
  Engine::AnimationCurve fadeOut;
  fadeOut.AddKey(0.0f, 1.0f);
  fadeOut.AddKey(LEAVING_LENGTH, 0.0f);
  leaving->SetCurve("", fadeOut, SetAlpha);
  // Fires when the fade has reached alpha 0. CharacterTenant answers by calling HasAbandonedRoom
  // on its room, deactivating the object and restoring the white colour, so without this event a
  // finished leave would never be reported to the room.
  leaving->AddEvent(LEAVING_LENGTH, CharacterTenant::LEAVE_COMPLETE_EVENT);

  controller->AddState("Idle", Loop("Idle", 1.0f));
  controller->AddState("Walk", WalkClip());
  controller->AddState("Panic", Loop("Panic", 0.5f));
  controller->AddState("Coming", coming);
  // This state has no transition of its own back to "Idle": the end event deactivates the figure,
  // and in this controller only the "Coming" trigger leads out of it.
  controller->AddState("Leaving", leaving);
  // Leaving wins over everything and is never restarted, so its end event fires once.
  controller->AddAnyStateTransition("Leaving").When("Leaving", AnimatorCompare::True);
  controller->AddAnyStateTransition("Coming").When("Coming", AnimatorCompare::True);
  // "Coming" ends by exit time alone and lands in "Idle", where "Walking" and "isPanic" choose
  // what follows.
  controller->AddTransition("Coming", "Idle").ExitTime(1.0f);
  // Panic is entered from "Idle" or "Walk" only, so a panic that starts during "Coming" shows once
  // that clip is over; the parameter is a Bool and is still set then. If "Walking" is set too, the
  // figure still ends up in "Panic", because both states lead there.
  controller->AddTransition("Idle", "Panic").When("isPanic", AnimatorCompare::True);
  controller->AddTransition("Walk", "Panic").When("isPanic", AnimatorCompare::True);
  controller->AddTransition("Panic", "Idle").When("isPanic", AnimatorCompare::False);
  controller->AddTransition("Idle", "Walk").When("Walking", AnimatorCompare::True);
  controller->AddTransition("Walk", "Idle").When("Walking", AnimatorCompare::False);
  return controller;
}

std::shared_ptr<const Engine::AnimatorController> CharacterTemplates::StaffController() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  AddParameters(*controller);
  auto evolving = std::make_shared<Engine::AnimationClip>("Evolving", EVOLVING_LENGTH);
  // With a length of 1.0 s the level changes at 0.5 s and the end event follows at 1.0 s. The
  // order matters: CharacterStaff applies the pending level on the first and resumes its idle
  // turning on the second.
  evolving->AddEvent(EVOLVING_LENGTH * 0.5f, CharacterStaff::EVOLVE_RUNNING_EVENT);
  evolving->AddEvent(EVOLVING_LENGTH, CharacterStaff::EVOLVE_COMPLETE_EVENT);
  controller->AddState("Idle", Loop("Idle", 1.0f));
  controller->AddState("Evolving", evolving);
  // A second upgrade restarts the clip so that its mid-clip event applies the pending level.
  controller->AddAnyStateTransition("Evolving").When("Evolving", AnimatorCompare::True).RestartsSelf(true);
  controller->AddTransition("Evolving", "Idle").ExitTime(1.0f);
  return controller;
}

void CharacterTemplates::RegisterTenant() {
  Engine::ObjectTemplate::Register(TENANT_PATH, [controller = TenantController()](Engine::GameObject& root) {
    // The dust comes first among the children: the figure finds it there.
    Engine::GameObject& dust = Engine::GameObject::Create("Dust", &root.transform());
    dust.AddComponent<Engine::ParticleSystem>(0.5f, 8.0f, 16);
    root.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(3);
    Halvex::Framework::Asset::AssetChanger& changer = root.AddComponent<Halvex::Framework::Asset::AssetChanger>();
    changer.AssetType = TENANT_ASSET_TYPE;
    root.AddComponent<Engine::Animator>().SetController(controller);
    // Added after the dust child and the other components, so what CharacterTenant::Awake looks up
    // is already there however early Awake runs.
    root.AddComponent<CharacterTenant>();
  });
}

void CharacterTemplates::RegisterStaff() {
  Engine::ObjectTemplate::Register(STAFF_PATH, [controller = StaffController()](Engine::GameObject& root) {
    root.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(3);
    Halvex::Framework::Asset::AssetChanger& changer = root.AddComponent<Halvex::Framework::Asset::AssetChanger>();
    // The type works together with the key that CharacterStaff::RefreshSprite passes, the level as
    // text. The template sets no sprite itself, so InitializeLevel has to be called to choose one.
    changer.AssetType = STAFF_ASSET_TYPE;
    root.AddComponent<Engine::Animator>().SetController(controller);
    root.AddComponent<CharacterStaff>();
  });
}

std::shared_ptr<const Engine::AnimatorController> CharacterTemplates::OwnerController() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  AddParameters(*controller);
  AddWalking(*controller);
  return controller;
}

std::shared_ptr<const Engine::AnimatorController> CharacterTemplates::FiguranController() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  AddParameters(*controller);
  AddWalking(*controller);
  // The rolling look crosses on wheels instead of walking.
  controller->AddState("Roll", Loop("Roll", CT::WALK_LENGTH));
  // Rolling is reached through "Walk", so a rolling look passes from "Idle" to "Walk" to "Roll".
  // "Rotating" is a float used as a switch around 0.5; a value of exactly 0.5 meets neither
  // condition and keeps the current state.
  controller->AddTransition("Walk", "Roll").When("Rotating", AnimatorCompare::Greater, 0.5f);
  controller->AddTransition("Roll", "Walk").When("Rotating", AnimatorCompare::Less, 0.5f);
  controller->AddTransition("Roll", "Idle").When("Walking", AnimatorCompare::False);
  return controller;
}

void CharacterTemplates::RegisterOwner() {
  Engine::ObjectTemplate::Register(OWNER_PATH, [controller = OwnerController()](Engine::GameObject& root) {
    // The figure finds its angry, shout and dust effects as its first, second and third child.
    OnDemandEffect("Angry", root, 0.6f);
    // CharacterOwner::EmitEffet skips the shout while one is alive, so this lifetime also spaces
    // out the shouts when taps come quickly. The angry puff has no such check.
    OnDemandEffect("Shout", root, 1.0f);
    Engine::GameObject& dust = Engine::GameObject::Create("Dust", &root.transform());
    // Starts silent because the owner begins at home; CharacterOwner::Update plays it while the
    // figure is away from its target and stops it on arrival.
    dust.AddComponent<Engine::ParticleSystem>(0.5f, 8.0f, 16).SetPlayOnAwake(false);
    Engine::SpriteRenderer& sprite = root.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSortingOrder(4);
    sprite.SetSprite(Art::FigureArt::StreetFigureSprite(Art::FigureArt::OWNER_TEXTURE, OWNER_HEIGHT));
    // Hidden at home until the first screen tap calls the owner out.
    sprite.SetEnabled(false);
    root.AddComponent<Engine::Animator>().SetController(controller);
    root.AddComponent<CharacterOwner>();
  });
}

void CharacterTemplates::RegisterFiguran() {
  std::vector<std::shared_ptr<const Engine::Sprite>> looks;
  for (int n = 0; n < FIGURAN_LOOKS; ++n) {
    // Each look is drawn under its own scale (the passer-by sets it with the look); the
    // sprite undoes it so that every passer-by stands FIGURAN_HEIGHT tall.
    const float lookScale = n < 2 ? FIGURAN_SMALL_SCALE : FIGURAN_LARGE_SCALE;
    // Looks 0 and 1 get a sprite 0.8 / 0.18, about 4.44 units tall, and looks 2 and 3 one of 0.8 /
    // 0.2138, about 3.74; scaled, both come to 0.8. The split at n < 2 and the two scales must
    // agree with what the passer-by sets for each look, or the heights drift apart.
    looks.push_back(Art::FigureArt::StreetFigureSprite(FIGURAN_SPRITE + std::to_string(n), FIGURAN_HEIGHT / lookScale));
  }
  // The looks are built once above and captured, so the figures share the sprites and copy only
  // the list of pointers.
  Engine::ObjectTemplate::Register(FIGURAN_PATH, [controller = FiguranController(), looks](Engine::GameObject& root) {
    Engine::GameObject& dust = Engine::GameObject::Create("Dust", &root.transform());
    dust.AddComponent<Engine::ParticleSystem>(0.5f, 8.0f, 16).SetPlayOnAwake(false);
    Engine::SpriteRenderer& sprite = root.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSortingOrder(5);
    sprite.SetEnabled(false);
    root.AddComponent<Engine::Animator>().SetController(controller);
    CharacterFiguran& figure = root.AddComponent<CharacterFiguran>();
    figure.sprites = looks;
    // This range and the next repeat the defaults in CharacterFiguran and overwrite them, so
    // changing only the header has no effect on figures made from this template.
    figure.idleDuration = {1.0f, 2.0f};
    figure.cycleDelay = {60.0f, 120.0f};
    figure.idleDelay = {3.0f, 6.0f};
  });
}

// PlaceFigures registers the owner and passer-by when they are missing, but not the tenant and
// staff, which need this call or their own register method first.
void CharacterTemplates::RegisterAll() {
  RegisterTenant();
  RegisterStaff();
  RegisterOwner();
  RegisterFiguran();
}

void CharacterTemplates::PlaceFigures(Engine::Transform* parent, Camera::CameraRaycaster* caster) {
  // The lookup keeps a template that is already registered from being registered a second time.
  if (Engine::ObjectTemplate::Find(OWNER_PATH) == nullptr) RegisterOwner();
  if (Engine::ObjectTemplate::Find(FIGURAN_PATH) == nullptr) RegisterFiguran();
  if (CharacterOwner* owner = Shell::PrefabFactory::GetClone<CharacterOwner>(OWNER_PATH, parent)) {
    // CharacterOwner::Start records the current position as home, so the figure must be moved here
    // before its Start runs. Otherwise it would walk back to wherever the clone was created and
    // vanish there.
    owner->transform().SetPosition(OWNER_HOME);
    if (caster != nullptr) caster->owner = owner;
  }
  // A clone that cannot be made is skipped without stopping the loop, so fewer passers-by may
  // appear.
  for (int n = 0; n < FIGURAN_COUNT; ++n) {
    // Off every street: each waits hidden for its first crossing.
    if (CharacterFiguran* figure = Shell::PrefabFactory::GetClone<CharacterFiguran>(FIGURAN_PATH, parent)) {
      // Only x is a parking place; y and z already put the figure on its line in front of the
      // owner, at z -1.5 against the owner's -1.0.
      figure->transform().SetPosition({-1000.0f, FIGURAN_Y, FIGURAN_Z});
    }
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Character
