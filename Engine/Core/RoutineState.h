#pragma once
// Scheduling record of one started routine (internal to the engine).
#include <coroutine>
#include <cstdint>
#include <functional>

#include "Engine/Core/Routine.h"

namespace Engine {

class Behaviour;

enum class RoutineWait { Running, NextFrame, EndOfFrame, ScaledTime, RealTime, Until, Finished };

struct RoutineState {
  std::uint64_t id = 0;
  Behaviour* owner = nullptr;            // null for routines run by the runtime itself
  Routine::Handle root;                  // the outermost coroutine, owned here
  std::coroutine_handle<> resumePoint;   // the innermost suspended coroutine
  RoutineWait wait = RoutineWait::Running;
  std::int64_t frame = 0;                // frame from which NextFrame / EndOfFrame / Until may resume
  double until = 0.0;                    // ScaledTime / RealTime deadline
  std::function<bool()> condition;       // moved out of the awaiter, so it cannot dangle
  bool stopped = false;
  bool running = false;
};

}  // namespace Engine
