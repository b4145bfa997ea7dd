/*
 * Turns a screen size into a canvas scale, either a fixed factor or one derived from a reference
 * resolution. Setters that affect the scale, and switching the component on or off, bump the
 * layout revision.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/LayoutRevision.h"

namespace Engine {

void CanvasScaler::Awake() { LayoutRevision::Bump(); }
void CanvasScaler::OnEnable() { LayoutRevision::Bump(); }
void CanvasScaler::OnDisable() { LayoutRevision::Bump(); }

void CanvasScaler::SetScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  LayoutRevision::Bump();
}

void CanvasScaler::SetScaleFactor(float factor) {
  if (factor <= 0.0f) return;
  scaleFactor_ = factor;
  LayoutRevision::Bump();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  LayoutRevision::Bump();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
  LayoutRevision::Bump();
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
  if (value > 0.0f) referencePixelsPerUnit_ = value;
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
  if (scaleMode_ == ScaleMode::ConstantScale) return scaleFactor_;
  // Written as a negated test so that NaN sizes also end up at 1; the logarithms below need
  // positive ratios.
  if (!(screenWidth > 0.0f && screenHeight > 0.0f && referenceResolution_.x > 0.0f && referenceResolution_.y > 0.0f)) {
    return 1.0f;
  }
  // Blending in log space keeps a 2x wider and 2x shorter screen at scale 1 when matching halfway.
  const float logWidth = std::log2(screenWidth / referenceResolution_.x);
  const float logHeight = std::log2(screenHeight / referenceResolution_.y);
  // For an 800x600 reference, a 1600x600 screen has logs 1 and 0; matching at 0.5 gives 2^0.5,
  // about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight_);
}

}  // namespace Engine
