/*
 * Makes the small functions through which a clip writes a curve's value into an object. The
 * setters capture nothing and receive their object on each call, so one setter can serve many
 * objects.
 */
#include "Engine/Render/ClipProperty.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Engine {

namespace {
// The axis is a template argument, a pointer to a Vector3 member, so one body serves x, y and z.
// The whole vector is read, changed and written back: 5 on x turns (1, 2, 3) into (5, 2, 3), which
// lets separate curves drive separate axes.
template <float Vector3::*Axis>
ClipSetter PositionAxis() {
  return [](GameObject& object, float value) {
    Vector3 p = object.transform().localPosition();
    p.*Axis = value;
    object.transform().SetLocalPosition(p);
  };
}
template <float Vector3::*Axis>
ClipSetter ScaleAxis() {
  return [](GameObject& object, float value) {
    Vector3 s = object.transform().localScale();
    s.*Axis = value;
    object.transform().SetLocalScale(s);
  };
}
}  // namespace

ClipSetter ClipProperty::LocalPositionX() { return PositionAxis<&Vector3::x>(); }
ClipSetter ClipProperty::LocalPositionY() { return PositionAxis<&Vector3::y>(); }
ClipSetter ClipProperty::LocalPositionZ() { return PositionAxis<&Vector3::z>(); }
ClipSetter ClipProperty::LocalScaleX() { return ScaleAxis<&Vector3::x>(); }
ClipSetter ClipProperty::LocalScaleY() { return ScaleAxis<&Vector3::y>(); }

ClipSetter ClipProperty::LocalScaleUniform() {
  // This overwrites all three axes, so when combined with a single-axis scale setter the one
  // applied last decides that axis.
  return [](GameObject& object, float value) { object.transform().SetLocalScale({value, value, value}); };
}

ClipSetter ClipProperty::LocalRotationZ() {
  return [](GameObject& object, float value) {
    Vector3 e = object.transform().localEulerAngles();
    e.z = value;
    object.transform().SetLocalEulerAngles(e);
  };
}

ClipSetter ClipProperty::SpriteAlpha() {
  return [](GameObject& object, float value) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->SetColor(sprite->color().WithAlpha(value));
  };
}

}  // namespace Engine
