/*
 * Writes a Vector3 to an engine object through the setter that belongs to the action. The overload
 * is chosen by the type of the target, the property by the action. Single numbers travel in x, and
 * colours in x, y and z as red, green and blue. An action meant for another kind of target changes
 * nothing.
 */
#include "Framework/Package/Tween/ZTweenTarget.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Halvex::Framework::Tween {

void ZTweenTarget::Apply(Engine::AudioSource& target, ZTweenActionType action, Engine::Vector3 v) {
  if (action == ZTweenActionType::AUDIO_VOLUME) target.SetVolume(v.x);
}

void ZTweenTarget::Apply(Engine::Transform& target, ZTweenActionType action, Engine::Vector3 v) {
  switch (action) {
    case ZTweenActionType::TRANSFORM_POSITION: target.SetPosition(v); break;
    case ZTweenActionType::TRANSFORM_POSITION_LOCAL: target.SetLocalPosition(v); break;
    case ZTweenActionType::TRANSFORM_ROTATION: target.SetEulerAngles(v); break;
    case ZTweenActionType::TRANSFORM_ROTATION_LOCAL: target.SetLocalEulerAngles(v); break;
    case ZTweenActionType::TRANSFORM_SCALE_LOCAL: target.SetLocalScale(v); break;
    default: break;
  }
}

void ZTweenTarget::Apply(Engine::SpriteRenderer& target, ZTweenActionType action, Engine::Vector3 v) {
  // The current colour is read at each write, so this line replaces alpha alone and the next one
  // replaces the colour channels but keeps alpha.
  if (action == ZTweenActionType::ALPHA_SPRITE) target.SetColor(target.color().WithAlpha(v.x));
  if (action == ZTweenActionType::COLOR_SPRITE) target.SetColor({v.x, v.y, v.z, target.color().a});
}

void ZTweenTarget::Apply(Engine::RectTransform& target, ZTweenActionType action, Engine::Vector3 v) {
  // The z part is dropped here; only the 3D action passes it on.
  if (action == ZTweenActionType::TRANSFORM_ANCHORED_POSITION) target.SetAnchoredPosition({v.x, v.y});
  if (action == ZTweenActionType::TRANSFORM_ANCHORED_POSITION_3D) target.SetAnchoredPosition3D(v);
}

void ZTweenTarget::Apply(Engine::Graphic& target, ZTweenActionType action, Engine::Vector3 v) {
  if (action == ZTweenActionType::ALPHA_UI) target.SetColor(target.color().WithAlpha(v.x));
  if (action == ZTweenActionType::COLOR_UI) target.SetColor({v.x, v.y, v.z, target.color().a});
}

}  // namespace Halvex::Framework::Tween
