#pragma once
// A particle emitter simulated without drawing: while it plays it emits `rate` particles per
// second of scaled game time, each lives `lifetime` seconds, and at most `maxParticles` live at
// once (further emissions are dropped). Particle storage is reserved up front, so a running
// system never allocates.
#include <cstddef>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Engine {

class ParticleSystem final : public Behaviour {
 public:
  explicit ParticleSystem(float lifetime = 1.0f, float rate = 10.0f, int maxParticles = 100);

  /// Starts emitting (a system that plays goes on as it is).
  void Play();
  /// Stops emitting; live particles run out their lifetime unless `clear` is set.
  void Stop(bool clear = false);
  /// Removes every live particle.
  void Clear();
  /// Adds `count` particles at once, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  /// Particles alive now.
  int particleCount() const { return static_cast<int>(ages_.size()); }
  /// Playing, or still with live particles.
  bool IsAlive() const { return playing_ || !ages_.empty(); }

  float lifetime() const { return lifetime_; }
  void SetLifetime(float seconds) { lifetime_ = seconds > 0.0f ? seconds : 0.0f; }
  /// Particles per second while playing.
  float rate() const { return rate_; }
  void SetRate(float perSecond) { rate_ = perSecond > 0.0f ? perSecond : 0.0f; }
  int maxParticles() const { return maxParticles_; }
  /// Reserves room for `count`; live particles beyond it are removed, oldest first.
  void SetMaxParticles(int count);
  /// Whether the system starts playing when its object wakes; on by default.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  /// Runs the simulation `seconds` on; the frame step calls it with the frame's scaled time.
  void Simulate(float seconds);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Spawn(int count);

  std::vector<float> ages_;  // seconds lived, oldest first
  float lifetime_;
  float rate_;
  int maxParticles_;
  float pending_ = 0.0f;  // fraction of a particle owed by the emission rate
  bool playing_ = false;
  bool playOnAwake_ = true;
};

}  // namespace Engine
