/*
 * Forwards static time queries to the running Runtime, looked up anew on each call. With no
 * runtime the queries return zero, except the time scale, which reads 1, and setting a scale does
 * nothing.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

float Time::DeltaTime() {
  const Runtime* r = Runtime::TryCurrent();
  return r != nullptr ? r->deltaTime() : 0.0f;
}
float Time::UnscaledDeltaTime() {
  const Runtime* r = Runtime::TryCurrent();
  return r != nullptr ? r->unscaledDeltaTime() : 0.0f;
}
double Time::ScaledTime() {
  const Runtime* r = Runtime::TryCurrent();
  return r != nullptr ? r->scaledTime() : 0.0;
}
double Time::UnscaledTime() {
  const Runtime* r = Runtime::TryCurrent();
  return r != nullptr ? r->unscaledTime() : 0.0;
}
float Time::TimeScale() {
  const Runtime* r = Runtime::TryCurrent();
  return r != nullptr ? r->timeScale() : 1.0f;
}
// The runtime clamps negative scales, so -2 is stored as 0.
void Time::SetTimeScale(float scale) {
  if (Runtime* r = Runtime::TryCurrent()) r->SetTimeScale(scale);
}
// Reads the clock at the call, so two calls within one frame can differ.
double Time::RealtimeSinceStartup() {
  const Runtime* r = Runtime::TryCurrent();
  return r != nullptr ? r->realtimeSinceStartup() : 0.0;
}
std::int64_t Time::FrameCount() {
  const Runtime* r = Runtime::TryCurrent();
  return r != nullptr ? r->frameCount() : 0;
}

}  // namespace Engine
