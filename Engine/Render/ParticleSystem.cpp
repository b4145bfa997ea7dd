/*
 * Simulates particles as a list of ages. Each step ages the list, drops the expired and, while
 * playing, turns elapsed time into new particles. Both emission paths end in Spawn, which enforces
 * the maximum, and new ages go at the back, so the front stays oldest.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"

namespace Engine {

ParticleSystem::ParticleSystem(float lifetime, float rate, int maxParticles)
    : lifetime_(lifetime > 0.0f ? lifetime : 0.0f), rate_(rate > 0.0f ? rate : 0.0f), maxParticles_(0) {
  SetMaxParticles(maxParticles);
}

void ParticleSystem::SetMaxParticles(int count) {
  maxParticles_ = std::max(count, 0);
  const auto limit = static_cast<std::size_t>(maxParticles_);
  if (ages_.size() > limit) ages_.erase(ages_.begin(), ages_.begin() + static_cast<std::ptrdiff_t>(ages_.size() - limit));
  ages_.reserve(limit);
}

void ParticleSystem::Awake() {
  if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  pending_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  pending_ = 0.0f;
  if (clear) Clear();
}

void ParticleSystem::Clear() { ages_.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  // Room is measured once, before the loop grows the list; a negative count adds nothing.
  const int room = maxParticles_ - particleCount();
  for (int i = 0; i < std::min(count, room); ++i) ages_.push_back(0.0f);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  // Written as a negation so that NaN is refused along with zero and negative steps.
  if (!(seconds > 0.0f)) return;
  // Age and retire first, so that particles born in this step start at age 0.
  for (float& age : ages_) age += seconds;
  std::erase_if(ages_, [&](float age) { return age >= lifetime_; });
  if (!playing_) return;
  // The fraction carries over: at rate 10, a 0.25 s step owes 2.5 and spawns 2, and the next owes
  // 3.0 and spawns 3.
  pending_ += rate_ * seconds;
  const float whole = std::floor(pending_);
  pending_ -= whole;
  // The cap keeps a stalled frame from asking for more than the system can ever hold.
  Spawn(static_cast<int>(std::min(whole, static_cast<float>(maxParticles_))));
}

}  // namespace Engine
