#pragma once
// A package keeps the handler it is started with for the rest of the process, while a sample
// dies with its scene. So a sample hands its package a relay, one per sample class for the
// whole process, that forwards to the sample while it lives and drops the calls afterwards.
#include <utility>

#include "Engine/Core/Ref.h"

namespace Halvex::Framework::Core::Example {

template <class Sample>
class HandlerRelay {
 public:
  /// Points the relay at `sample` unless its package has already started: a package keeps only
  /// its first handler, so a later sample never becomes it.
  void AimAt(Sample* sample, bool packageStarted) {
    if (!packageStarted) target_ = sample;
  }

 protected:
  /// Calls `method` on the sample while it lives.
  template <class Method, class... Args>
  void Forward(Method method, Args&&... args) {
    Sample* sample = target_.Get();
    if (sample == nullptr) return;
    (sample->*method)(std::forward<Args>(args)...);
  }
  Sample* Target() const { return target_.Get(); }

 private:
  Engine::Ref<Sample> target_;
};

/// The one relay of type R of the process; it is never destroyed, as the package holding it is not.
template <class R>
R& ProcessRelay() {
  static R* relay = new R();
  return *relay;
}

}  // namespace Halvex::Framework::Core::Example
