/*
 * Builds the blockade objects in code, so they can be cloned by path. Register goes through
 * RegisterOnce for the single and the double form; the clips are made there once, and the
 * registered builder adds the body, the animation and the RoomBlockade to each new root. The clips
 * drive only the Body child, while RoomBlockade scales the root, so the animation and the block
 * scale don't overwrite each other.
 */
#include "Game/Room/RoomBlockadeTemplates.h"

#include <memory>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Art/WorldSprites.h"
#include "Game/Room/RoomBlockade.h"
#include "Game/Shell/PyrelConstant.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

constexpr const char* kBody = "Body";

// Reads the angles back and replaces only z, so a clip leaves x and y as they are.
void SetRotationZ(Engine::GameObject& object, float degrees) {
  Engine::Vector3 euler = object.transform().localEulerAngles();
  euler.z = degrees;
  object.transform().SetLocalEulerAngles(euler);
}

void SetScaleY(Engine::GameObject& object, float y) {
  Engine::Vector3 scale = object.transform().localScale();
  scale.y = y;
  object.transform().SetLocalScale(scale);
}

Engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> points) {
  Engine::AnimationCurve curve;
  for (const auto& [time, value] : points) curve.AddKey(time, value);
  return curve;
}

struct Clips {
  std::shared_ptr<const Engine::AnimationClip> idle;
  std::shared_ptr<const Engine::AnimationClip> tapped;
  std::shared_ptr<const Engine::AnimationClip> open;
};

// Every clip sets both driven properties, so whichever played last leaves nothing behind.
Clips MakeClips(const std::string& objectName) {
  using RT = RoomBlockadeTemplates;
  auto idle = std::make_shared<Engine::AnimationClip>(RoomBlockade::ClipName(objectName, RoomBlockade::ANIM_IDLE),
                                                      RT::IDLE_LENGTH, Engine::WrapMode::Loop);
  // Starts and ends at 0 degrees, so the loop restarts without a jump.
  idle->SetCurve(kBody, Keys({{0.0f, 0.0f}, {0.5f, 1.5f}, {1.5f, -1.5f}, {RT::IDLE_LENGTH, 0.0f}}), SetRotationZ);
  // Holds the height at 1 to undo the opening, which ends at 0; without this curve a blockade
  // shown again would stay folded flat.
  idle->SetCurve(kBody, Engine::AnimationCurve::Constant(0.0f, RT::IDLE_LENGTH, 1.0f), SetScaleY);

  auto tapped = std::make_shared<Engine::AnimationClip>(
      RoomBlockade::ClipName(objectName, RoomBlockade::ANIM_TAPPED), RT::TAPPED_LENGTH, Engine::WrapMode::Once);
  tapped->SetCurve(kBody, Keys({{0.0f, 0.0f}, {0.1f, 8.0f}, {0.2f, -6.0f}, {0.3f, 3.0f}, {RT::TAPPED_LENGTH, 0.0f}}),
                   SetRotationZ);
  // The body squashes to 0.92 of its height at 0.1 s, as the swing peaks at 8 degrees, and is back
  // at 1 when the clip ends, where the queued idle takes over.
  tapped->SetCurve(kBody, Keys({{0.0f, 1.0f}, {0.1f, 0.92f}, {RT::TAPPED_LENGTH, 1.0f}}), SetScaleY);

  auto open = std::make_shared<Engine::AnimationClip>(RoomBlockade::ClipName(objectName, RoomBlockade::ANIM_OPEN),
                                                      RT::OPEN_LENGTH, Engine::WrapMode::Once);
  open->SetCurve(kBody, Keys({{0.0f, 0.0f}, {0.15f, -10.0f}, {RT::OPEN_LENGTH, 0.0f}}), SetRotationZ);
  // Stretches to 1.1 first, then reaches 0 exactly at OPEN_LENGTH, so the body has no height left
  // when RoomBlockade hides the object.
  open->SetCurve(kBody, Keys({{0.0f, 1.0f}, {0.15f, 1.1f}, {RT::OPEN_LENGTH, 0.0f}}), SetScaleY);
  return {std::move(idle), std::move(tapped), std::move(open)};
}

void RegisterOnce(int buildingId, int slot) {
  const std::string path = RoomBlockadeTemplates::Path(buildingId, slot);
  if (Engine::ObjectTemplate::Find(path) != nullptr) return;
  const Engine::Vector2 scale =
      slot == RoomBlockade::DOUBLE_SLOT ? RoomBlockadeTemplates::DOUBLE_SCALE : RoomBlockadeTemplates::SINGLE_SCALE;
  // Clips are shared data: built once per template, shared by every clone.
  Engine::ObjectTemplate::Register(path, [clips = MakeClips(RoomBlockade::ObjectName(buildingId, slot)),
                                          scale](Engine::GameObject& root) {
    Engine::GameObject& body = Engine::GameObject::Create(kBody, &root.transform());
    body.AddComponent<Engine::SpriteRenderer>(Art::WorldSprites::Blockade()).SetSortingOrder(RoomBlockadeTemplates::SORTING_ORDER);

    Engine::Animation& animation = root.AddComponent<Engine::Animation>();
    animation.AddClip(clips.idle);
    animation.AddClip(clips.tapped);
    animation.AddClip(clips.open);
    animation.SetDefaultClip(clips.idle);

    RoomBlockade& blockade = root.AddComponent<RoomBlockade>();
    blockade.SetBlockScale(scale);
    blockade.SetAnim(&animation);
  });
}

}  // namespace

std::string RoomBlockadeTemplates::Path(int buildingId, int slot) {
  return std::string(Shell::PyrelConstant::RESOURCES_ROOM_BLOCK) + RoomBlockade::ObjectName(buildingId, slot);
}

void RoomBlockadeTemplates::Register(int buildingId) {
  // Slot 0 stands for every single room: ObjectName tells only DOUBLE_SLOT apart, so building 0
  // gets just Blockade1_single and Blockade1_double.
  RegisterOnce(buildingId, 0);
  RegisterOnce(buildingId, RoomBlockade::DOUBLE_SLOT);
}

}  // namespace Halvex::Vadozu::Pyrel::Room
