/*
 * Declares scheduling calls that need no component or host object from the caller; each started
 * routine comes back as a handle that StopCoroutine takes.
 */
#pragma once
#include <functional>
#include <vector>

#include "Engine/Core/Routine.h"

namespace Halvex::Framework::Core {

/// Static front of the task host; creates the host on first use.
class GeneralCoroutine {
 public:
  static Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
  static void StopCoroutine(Engine::RoutineHandle routine);
  // Follows scaled game time unless isRealtime is set.
  static Engine::RoutineHandle WaitForSeconds(float time, std::function<void()> Callback, bool isRealtime = false);
  static Engine::RoutineHandle CallNextFrame(std::function<void()> Callback);
  static Engine::RoutineHandle AsyncProcess(std::vector<std::function<void()>> Process, std::function<void()> Callback);
  // The callback may be empty, but the predicate must be callable.
  static Engine::RoutineHandle WaitUntilReady(std::function<bool()> isReadyFunction, std::function<void()> Callback);
};

}  // namespace Halvex::Framework::Core
