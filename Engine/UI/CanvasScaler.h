#pragma once
// Sets a screen-space canvas's scale factor from the screen size, so that a layout made for a
// reference resolution fills any screen.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {

class CanvasScaler final : public Behaviour {
 public:
  enum class ScaleMode { ConstantScale, ScaleWithScreenSize };

  ScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode);
  /// The factor of ConstantScale; values that are not positive are ignored.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  /// With ScaleWithScreenSize: 0 scales by the width, 1 by the height, values between blend
  /// the two geometrically.
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value);

  /// The canvas scale for a screen of this size (1 for an empty screen or reference).
  float ComputeScaleFactor(float screenWidth, float screenHeight) const;

 protected:
  // The canvas's scale follows whether its scaler is on.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ScaleMode scaleMode_ = ScaleMode::ConstantScale;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  float matchWidthOrHeight_ = 0.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
