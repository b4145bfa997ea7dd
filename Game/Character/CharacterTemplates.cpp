#include "Game/Character/CharacterTemplates.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Character/CharacterStaff.h"
#include "Game/Character/CharacterTenant.h"

namespace Halvex::Vadozu::Pyrel::Character {

namespace {

using Engine::AnimatorCompare;
using Engine::AnimatorParameterType;
using CT = CharacterTemplates;

void SetAlpha(Engine::GameObject& object, float alpha) {
  if (Engine::SpriteRenderer* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
    Engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
  }
}

void SetBob(Engine::GameObject& object, float height) {
  if (CharacterBase* figure = object.GetComponent<CharacterBase>()) figure->animationHeight = height;
}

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

std::shared_ptr<Engine::AnimationClip> WalkClip() {
  auto walk = Loop("Walk", CT::WALK_LENGTH);
  Engine::AnimationCurve bob;
  bob.AddKey(0.0f, 0.0f);
  bob.AddKey(CT::WALK_LENGTH * 0.5f, 1.0f);
  bob.AddKey(CT::WALK_LENGTH, 0.0f);
  walk->SetCurve("", bob, SetBob);
  return walk;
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
  leaving->AddEvent(LEAVING_LENGTH, CharacterTenant::LEAVE_COMPLETE_EVENT);

  controller->AddState("Idle", Loop("Idle", 1.0f));
  controller->AddState("Walk", WalkClip());
  controller->AddState("Panic", Loop("Panic", 0.5f));
  controller->AddState("Coming", coming);
  controller->AddState("Leaving", leaving);
  // Leaving wins over everything and is never restarted, so its end event fires once.
  controller->AddAnyStateTransition("Leaving").When("Leaving", AnimatorCompare::True);
  controller->AddAnyStateTransition("Coming").When("Coming", AnimatorCompare::True);
  controller->AddTransition("Coming", "Idle").ExitTime(1.0f);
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
    root.AddComponent<CharacterTenant>();
  });
}

void CharacterTemplates::RegisterStaff() {
  Engine::ObjectTemplate::Register(STAFF_PATH, [controller = StaffController()](Engine::GameObject& root) {
    root.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(3);
    Halvex::Framework::Asset::AssetChanger& changer = root.AddComponent<Halvex::Framework::Asset::AssetChanger>();
    changer.AssetType = STAFF_ASSET_TYPE;
    root.AddComponent<Engine::Animator>().SetController(controller);
    root.AddComponent<CharacterStaff>();
  });
}

void CharacterTemplates::RegisterAll() {
  RegisterTenant();
  RegisterStaff();
}

}  // namespace Halvex::Vadozu::Pyrel::Character
